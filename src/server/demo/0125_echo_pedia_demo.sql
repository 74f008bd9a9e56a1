-- The pediatric 2-D echo, whose form opens for "D" at ZUNA as "EchoPedia",
-- with a request waiting on the result worklist; kept when a database
-- already has them.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT 'HSEP1', '2-D ECHO PEDIATRIC', 'D', 2200, 2100, 'N', 0, 0
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSEP1');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'EP000001', 'P000018', 'O0000018', 'HSEP1', 2100, '0001', 'O', 'C000133H', '1001', 'D', 1, 'HS', 'X', '2026-12-26 11:30:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'EP000001');
