-- A treadmill stress echo waiting on the result worklist for its form ("S").
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) VALUES ('TE000001', 'P000015', 'O0000015', 'HS018', 4050, '0001', 'O', 'C000121H', '1001', 'S', 1, 'HS', 'X', '2026-12-27 09:30:00');
