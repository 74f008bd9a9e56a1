-- The echo cardiosonogram's two exams, the plain 2-D echo ("1") and the 2-D
-- echo with Doppler ("2"), whose form opens for "D" at ZUNA as "EchoAdult",
-- with a request of each waiting on the result worklist; kept when a
-- database already has them.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT '1', '2-D ECHO PLAIN', 'D', 1800, 1700, 'N', 0, 0
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = '1');
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, Outpatient, FixRate, IsSpecial, isPackage) SELECT '2', '2-D ECHO WITH DOPPLER', 'D', 2600, 2500, 'N', 0, 0
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = '2');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'CS000001', 'P000019', 'O0000019', '1', 1700, '0001', 'O', 'C000131H', '1001', 'D', 1, 'HS', 'X', '2026-12-26 11:10:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'CS000001');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'CS000002', 'P000020', 'O0000020', '2', 2500, '0003', 'O', 'C000132H', '1001', 'D', 1, 'HS', 'X', '2026-12-26 11:20:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'CS000002');
