-- A carotid duplex scan ("K") waiting on the result worklist, and the
-- carotid settings row that captions its grids; kept when a database
-- already has them.
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'CX000001', 'P000016', 'O0000016', 'HS011', 2250, '0002', 'O', 'C000151H', '1001', 'K', 1, 'HS', 'X', '2026-12-27 09:30:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'CX000001');
INSERT INTO Cardio..tbHrt_Carotid_Normal (PSV1, PSV2, PSV3, PSV4, PSV5, PSV6, PSV7, PSV8, PSV9, PSV10, PSV11, PSV12, PSV13, PSV14, Mode1, Mode2, Mode3, Mode4, Mode5, Mode6)
SELECT 'CCA proximal', 'CCA mid', 'CCA distal', 'Bulb', 'ICA proximal', 'ICA mid', 'ICA distal', 'ECA', 'Vertebral', 'Subclavian', 'ICA/CCA ratio', '', '', '',
       'Intima-media thickness (mm)', 'Plaque', 'Plaque surface', 'Plaque echogenicity', 'Vessel tortuosity', 'Other'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrt_Carotid_Normal);
