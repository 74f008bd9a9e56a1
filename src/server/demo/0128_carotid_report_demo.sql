-- A carotid package whose carotid reports ("C" and "F" inside a package)
-- open from the package exam picker, with one such request waiting on the
-- result worklist; kept when a database already has them.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSCR1', 'CAROTID DUPLEX REPORT', 'C', 3800, 3500, 'N', 0, 0
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSCR1');
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSCR2', 'CAROTID DOPPLER REPORT', 'F', 3600, 3300, 'N', 0, 0
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSCR2');
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSPCR', 'CAROTID PACKAGE', NULL, 5200, 5000, 'N', 0, 1
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSPCR');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPCR', 'HS', 'HSCR1', 'CAROTID DUPLEX REPORT', 1, 3800, 3800
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPCR' AND ItemID = 'HSCR1');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPCR', 'HS', 'HSCR2', 'CAROTID DOPPLER REPORT', 1, 3600, 3600
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPCR' AND ItemID = 'HSCR2');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'CR000001', 'P000020', 'O0000020', 'HSPCR', 5000, '0002', 'O', 'C000122H', '1001', NULL, 1, 'HS', 'X', '2026-12-26 11:40:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'CR000001');
