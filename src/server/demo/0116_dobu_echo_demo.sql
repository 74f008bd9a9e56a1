-- A dobutamine stress echo waiting on the result worklist for its form ("N").
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) VALUES ('SE000001', 'P000015', 'O0000015', 'HS014', 3900, '0001', 'O', 'C000121H', '1001', 'N', 1, 'HS', 'X', '2026-12-27 09:00:00');
