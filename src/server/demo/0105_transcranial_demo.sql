-- A cerebrovascular package whose transcranial scan ("M" inside a package)
-- opens from the package exam picker, with one such request waiting on the
-- result worklist; kept when a database already has them.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSTC1', 'TRANSCRANIAL DOPPLER SCAN', 'M', 4500, 4200, 'N', 0, 0
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSTC1');
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSPCV', 'CEREBROVASCULAR PACKAGE', NULL, 6500, 6200, 'N', 0, 1
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSPCV');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPCV', 'HS', 'HSTC1', 'TRANSCRANIAL DOPPLER SCAN', 1, 4500, 4500
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPCV');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'TC000001', 'P000019', 'O0000019', 'HSPCV', 6200, '0002', 'O', 'C000122H', '1001', NULL, 1, 'HS', 'X', '2026-12-26 11:30:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'TC000001');
