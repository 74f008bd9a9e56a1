-- An ankle/brachial index waiting on the result worklist, so that its form
-- ("F") can be reached from a request; kept when a database already has it.
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'AB000001', 'P000019', 'O0000019', 'HS006', 1500, '0001', 'O', 'C000191H', '1001', 'F', 1, 'HS', 'X', '2026-12-26 11:00:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'AB000001');
