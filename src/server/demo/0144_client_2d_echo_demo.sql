-- A 2-D echo waiting on the result worklist that a PERAN workstation enters on
-- the client 2-D echo form ("A" at PERAN; at NORBA the same letter opens the
-- 2-D echo form).
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) VALUES ('PE000001', 'P000016', 'O0000016', 'HS022', 3900, '0002', 'O', 'C000141H', '1001', 'A', 1, 'HS', 'X', '2026-12-27 09:30:00');
