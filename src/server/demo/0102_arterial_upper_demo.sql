-- A peripheral vascular package whose arterial study of the arms ("E" inside a
-- package) opens from the package exam picker, with one such request waiting
-- on the result worklist; kept when a database already has them.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSAU1', 'ARTERIAL UPPER EXTREMITY', 'E', 3200, 3100, 'N', 0, 0
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSAU1');
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSPAV', 'PERIPHERAL ARTERIAL PACKAGE', NULL, 4800, 4600, 'N', 0, 1
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSPAV');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPAV', 'HS', 'HSAU1', 'ARTERIAL UPPER EXTREMITY', 1, 3200, 3200
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPAV' AND ItemID = 'HSAU1');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPAV', 'HS', 'HS009', 'ECG WITH RHYTHM STRIP', 1, 1600, 1600
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPAV' AND ItemID = 'HS009');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'AU000001', 'P000019', 'O0000019', 'HSPAV', 4600, '0003', 'O', 'C000131H', '1001', NULL, 1, 'HS', 'X', '2026-12-26 11:30:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'AU000001');
