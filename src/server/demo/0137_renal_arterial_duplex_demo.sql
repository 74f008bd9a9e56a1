-- A renal duplex ("M"), an arterial duplex of the legs ("J") and a combined
-- venous and arterial study ("H") waiting on the result worklist, so that
-- their forms can be reached from a request; kept when a database already has them.
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'RX000001', 'P000017', 'O0000017', 'HS013', 2550, '0002', 'O', 'C000171H', '1001', 'M', 1, 'HS', 'X', '2026-12-26 13:00:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'RX000001');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'AX000001', 'P000018', 'O0000018', 'HS010', 2100, '0001', 'O', 'C000172H', '1001', 'J', 1, 'HS', 'X', '2026-12-26 13:10:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'AX000001');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'AX000002', 'P000016', 'O0000016', 'HS008', 1800, '0003', 'O', 'C000173H', '1001', 'H', 1, 'HS', 'X', '2026-12-26 13:20:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'AX000002');
