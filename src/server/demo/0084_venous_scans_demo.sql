-- The venous scans charged in a package, so that the package picker reaches
-- the duplex scan of the legs (L) and the Doppler scan of the arms (K), and a
-- waiting request for that package; kept when a database already has them.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Outpatient, FixRate, IsSpecial, isPackage, ProfFeeA, ProfFeeB, ProfFeeC, ProfFeeD, ProfFeeE) SELECT 'HS083', 'VENOUS DUPLEX SCAN (LOWER EXTREMITY)', 'L', 2950, 3050, 3150, 3250, 3350, 3450, 3550, 3650, 2900, 'N', 0, 0, 330, 380, 430, 480, 530
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HS083');
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Outpatient, FixRate, IsSpecial, isPackage, ProfFeeA, ProfFeeB, ProfFeeC, ProfFeeD, ProfFeeE) SELECT 'HS084', 'VENOUS DOPPLER SCAN (UPPER EXTREMITY)', 'K', 2450, 2550, 2650, 2750, 2850, 2950, 3050, 3150, 2400, 'N', 0, 0, 300, 350, 400, 450, 500
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HS084');
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSP83', 'VENOUS SCAN PACKAGE', NULL, 4800, 4600, 'N', 0, 1
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSP83');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSP83', 'HS', 'HS083', 'VENOUS DUPLEX SCAN (LOWER EXTREMITY)', 1, 2600, 2600
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSP83');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSP83', 'HS', 'HS084', 'VENOUS DOPPLER SCAN (UPPER EXTREMITY)', 1, 2200, 2200
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSP83' AND ItemID = 'HS084');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'DR000083', 'P000016', 'O0000016', 'HSP83', 4600, '0002', 'O', 'C000183H', '1001', NULL, 1, 'HS', 'X', '2026-12-26 10:30:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'DR000083');
