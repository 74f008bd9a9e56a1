-- A dobutamine stress test package whose test ("N" inside a package) opens
-- from the package exam picker, with one such request waiting on the result
-- worklist; kept when a database already has them.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSDS1', 'DOBUTAMINE STRESS TEST', 'N', 6500, 6000, 'N', 0, 0
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSDS1');
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSPDS', 'DOBUTAMINE STRESS TEST PACKAGE', NULL, 8000, 7500, 'N', 0, 1
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSPDS');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPDS', 'HS', 'HSDS1', 'DOBUTAMINE STRESS TEST', 1, 6500, 6500
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPDS' AND ItemID = 'HSDS1');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPDS', 'HS', 'HS001', '2D ECHO WITH DOPPLER', 1, 2000, 2000
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPDS' AND ItemID = 'HS001');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'DS000001', 'P000017', 'O0000017', 'HSPDS', 7500, '0004', 'O', 'C000122H', '1001', NULL, 1, 'HS', 'X', '2026-12-26 14:00:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'DS000001');
