-- Prepaid (industrial and package) requests waiting for the department: two
-- exams of one in-patient under one slip, and an out-patient's package exam.
INSERT INTO Cardio..tbHrtPrepaidRequest (RequestNum, RevenueID, IdNum, RecordStatus, HospNum, PatientType, RefNum, ItemID, Quantity, Amount, RequestDate)
VALUES ('PR000001', 'HS', 'I0000003', 'W', 'P000003', 'I', 'C900001H', 'HS007', 1, 1900, '2026-01-21 08:10:00');
INSERT INTO Cardio..tbHrtPrepaidRequest (RequestNum, RevenueID, IdNum, RecordStatus, HospNum, PatientType, RefNum, ItemID, Quantity, Amount, RequestDate)
VALUES ('PR000002', 'HS', 'I0000003', 'W', 'P000003', 'I', 'C900001H', 'HS001', 1, 1000, '2026-01-21 08:10:00');
INSERT INTO Cardio..tbHrtPrepaidRequest (RequestNum, RevenueID, IdNum, RecordStatus, HospNum, PatientType, RefNum, ItemID, Quantity, Amount, RequestDate)
VALUES ('PR000003', 'HS', 'O0000013', 'W', 'P000013', 'O', 'C900002H', 'HS005', 1, 1350, '2026-01-21 09:40:00');
