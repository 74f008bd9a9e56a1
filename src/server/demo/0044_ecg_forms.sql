-- Resting ECGs waiting on the result worklist for each ECG form: the client
-- form ("O", at every client), its KELD edition ("G" at KELD) and the
-- examination form ("D" at NORBA), an exam of its own.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) VALUES ('HSE01', 'ECG EXAMINATION', 'D', 650, 600, 'N', 0, 0);
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) VALUES ('EC000001', 'P000015', 'O0000015', 'HS015', 500, '0002', 'O', 'C000111H', '1001', 'O', 1, 'HS', 'X', '2026-12-26 10:00:00');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) VALUES ('EC000002', 'P000016', 'O0000016', 'HS007', 1650, '0001', 'O', 'C000112H', '1001', 'G', 1, 'HS', 'X', '2026-12-26 10:10:00');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) VALUES ('EC000003', 'P000017', 'O0000017', 'HSE01', 600, '0002', 'O', 'C000113H', '1001', 'D', 1, 'HS', 'X', '2026-12-26 10:20:00');
