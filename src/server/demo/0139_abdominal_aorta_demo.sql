-- An abdominal aorta package whose examination ("B" inside a package) opens
-- from the package exam picker, with one such request waiting on the result
-- worklist; kept when a database already has them.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSPAA', 'ABDOMINAL AORTA PACKAGE', NULL, 5100, 4900, 'N', 0, 1
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSPAA');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPAA', 'HS', 'HS028', 'ABDOMINAL AORTA DUPLEX', 1, 4850, 4850
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPAA' AND ItemID = 'HS028');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'AA000001', 'P000017', 'O0000017', 'HSPAA', 4900, '0003', 'O', 'C000139H', '1001', NULL, 1, 'HS', 'X', '2026-12-26 11:50:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'AA000001');
