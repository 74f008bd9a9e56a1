-- A cardiac catheterisation package whose hemodynamic study ("J" inside a
-- package) opens from the package exam picker, with one such request waiting
-- on the result worklist; kept when a database already has them.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSHD1', 'HEMODYNAMIC STUDY', 'J', 9500, 9000, 'N', 0, 0
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSHD1');
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSPCL', 'CARDIAC CATH LABORATORY PACKAGE', NULL, 11500, 11000, 'N', 0, 1
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSPCL');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPCL', 'HS', 'HSHD1', 'HEMODYNAMIC STUDY', 1, 9500, 9500
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPCL');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPCL', 'HS', 'HS001', '2D ECHO WITH DOPPLER', 1, 2000, 2000
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPCL' AND ItemID = 'HS001');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'HD000001', 'P000018', 'O0000018', 'HSPCL', 11000, '0004', 'O', 'C000121H', '1001', NULL, 1, 'HS', 'X', '2026-12-26 11:00:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'HD000001');
