-- A peripheral vascular package whose arterial study of the legs ("D" inside a
-- package) opens from the package exam picker, with one such request waiting
-- on the result worklist; kept when a database already has them.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSAL1', 'ARTERIAL LOWER EXTREMITY', 'D', 3400, 3300, 'N', 0, 0
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSAL1');
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSPAL', 'PERIPHERAL ARTERIAL PACKAGE (LEGS)', NULL, 5000, 4800, 'N', 0, 1
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSPAL');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPAL', 'HS', 'HSAL1', 'ARTERIAL LOWER EXTREMITY', 1, 3400, 3400
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPAL' AND ItemID = 'HSAL1');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPAL', 'HS', 'HS009', 'ECG WITH RHYTHM STRIP', 1, 1600, 1600
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPAL' AND ItemID = 'HS009');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'AL000001', 'P000018', 'O0000018', 'HSPAL', 4800, '0003', 'O', 'C000140H', '1001', NULL, 1, 'HS', 'X', '2026-12-26 14:00:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'AL000001');
