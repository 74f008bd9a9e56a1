-- An echo package whose adult ("A") and pediatric ("G") 2-D echoes open
-- from the package exam picker, two such requests waiting on the result
-- worklist (an adult's and a child's), and the technicians of the adult
-- page's list; kept when a database already has them.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSE2A', '2D ECHO ADULT (PACKAGE)', 'A', 2500, 2300, 'N', 0, 0
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSE2A');
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSE2G', '2D ECHO PEDIA (PACKAGE)', 'G', 2500, 2300, 'N', 0, 0
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSE2G');
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSPEC', 'ECHO HEART PACKAGE', NULL, 4800, 4500, 'N', 0, 1
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSPEC');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPEC', 'HS', 'HSE2A', '2D ECHO ADULT (PACKAGE)', 1, 2500, 2500
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPEC' AND ItemID = 'HSE2A');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount) SELECT 'HSPEC', 'HS', 'HSE2G', '2D ECHO PEDIA (PACKAGE)', 1, 2500, 2500
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtPackageItems WHERE PackageID = 'HSPEC' AND ItemID = 'HSE2G');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'PK000001', 'P000019', 'O0000019', 'HSPEC', 4500, '0004', 'O', 'C000149H', '1001', NULL, 1, 'HS', 'X', '2026-12-27 09:00:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'PK000001');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'PK000002', 'P000016', 'O0000016', 'HSPEC', 4500, '0002', 'O', 'C000150H', '1001', NULL, 1, 'HS', 'X', '2026-12-27 09:30:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'PK000002');
INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) SELECT 'T01', 'MARISSA', 'D', 'VILLANUEVA', 'RCS'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrt_Build_Technicians WHERE TechnicianID = 'T01');
INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) SELECT 'T02', 'JOEL', 'P', 'SORIANO', 'RDCS'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrt_Build_Technicians WHERE TechnicianID = 'T02');
