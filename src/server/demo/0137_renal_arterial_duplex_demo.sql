-- A renal duplex ("M"), an arterial duplex of the legs ("J") and a combined
-- venous and arterial study ("H") waiting on the result worklist, so that
-- their forms can be reached from a request; and captions for the grids of
-- the renal and arterial forms where their settings rows are still empty.
-- Kept when a database already has them.
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'RX000001', 'P000017', 'O0000017', 'HS013', 2550, '0002', 'O', 'C000171H', '1001', 'M', 1, 'HS', 'X', '2026-12-26 13:00:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'RX000001');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'AX000001', 'P000018', 'O0000018', 'HS010', 2100, '0001', 'O', 'C000172H', '1001', 'J', 1, 'HS', 'X', '2026-12-26 13:10:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'AX000001');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) SELECT 'AX000002', 'P000016', 'O0000016', 'HS008', 1800, '0003', 'O', 'C000173H', '1001', 'H', 1, 'HS', 'X', '2026-12-26 13:20:00'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster WHERE RequestNum = 'AX000002');
INSERT INTO Cardio..tbHrt_Renal_Normal (Dimension1, Dimension2, Dimension3, Dimension4, Artery1, Artery2, Artery3, Artery4, Paren1, Paren2, Paren3, Size1, Size2, Size3, Size4) SELECT 'PSV (cm/s)', 'EDV (cm/s)', 'RI', 'AT (ms)', 'Origin', 'Proximal', 'Mid', 'Distal', 'Upper Pole', 'Mid Pole', 'Lower Pole', 'Length (cm)', 'Width (cm)', 'Cortex (cm)', 'Volume (ml)'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrt_Renal_Normal);
INSERT INTO Cardio..tbHrt_ArterialLower_Normal (DopplerSignal1, DopplerSignal2, DopplerSignal3, DopplerSignal4, DopplerSignal5, DopplerSignal6, DopplerSignal7, DopplerSignal8, DopplerSignal9, DopplerSignal10, DopplerSignal11, DopplerSignal12, DopplerSignal13, DopplerSignal14, DopplerSignal15, DopplerSignal16, DopplerSignal17, DopplerSignal18, DopplerSignal19, DopplerSignal20, DopplerSignal21, DopplerSignal22) SELECT 'Common Iliac', 'External Iliac', 'Common Femoral', 'Profunda Femoris', 'Prox. SFA', 'Mid SFA', 'Distal SFA', 'Above-knee Popliteal', 'Below-knee Popliteal', 'Tibioperoneal Trunk', 'Prox. Ant. Tibial', 'Mid Ant. Tibial', 'Distal Ant. Tibial', 'Prox. Post. Tibial', 'Mid Post. Tibial', 'Distal Post. Tibial', 'Prox. Peroneal', 'Mid Peroneal', 'Distal Peroneal', 'Dorsalis Pedis', 'Plantar Arch', 'Distal Aorta'
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrt_ArterialLower_Normal);
