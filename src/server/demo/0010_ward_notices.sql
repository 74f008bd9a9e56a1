-- Ward requests waiting for the department and discharge notices, on the demo patients.
-- The first start's ward request and notice go to demo admissions, so that they open.
UPDATE Station..tbNurseCommunicationFile
SET IdNum = 'I0000001', ItemID = 'HS007', PatientType = 'I', Quantity = 1, StationID = 'ST1', DoctorID = '0001',
    RequestedBy = 'SANTOS, LIZA', Remarks = 'PRE-OPERATIVE CLEARANCE'
WHERE RequestNum = 'NR000001';
UPDATE Cardio..tbHrtDischargeNotice
SET IdNum = 'I0000009', PatientName = 'FLORES, JOSE DE LEON', RoomID = 'WARD2', OrderedDate = '2024-03-04 08:00:00'
WHERE IdNum = '2024000101';

INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, RequestDate, RecordStatus, Printed, PatientType, Quantity, Amount, StationID, DoctorID, RequestedBy, Remarks)
VALUES ('NR000101', 'I0000002', 'HS', 'HS007', '2026-01-20 07:45:00', 'W', NULL, 'I', 1, NULL, 'ST1', '0002', 'DIMAANO, ROSE ANN', 'CHEST PAIN, RULE OUT ACUTE CORONARY SYNDROME');
INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, RequestDate, RecordStatus, Printed, PatientType, Quantity, Amount, StationID, DoctorID, RequestedBy, Remarks)
VALUES ('NR000102', 'I0000002', 'HS', 'HS001', '2026-01-20 07:46:00', 'W', NULL, 'I', 1, NULL, 'ST1', '0002', 'DIMAANO, ROSE ANN', 'ASSESS LEFT VENTRICULAR FUNCTION');
INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, RequestDate, RecordStatus, Printed, PatientType, Quantity, Amount, StationID, DoctorID, RequestedBy, Remarks)
VALUES ('NR000103', 'I0000005', 'HS', 'HS030', '2026-01-20 09:10:00', 'W', 'P', 'I', 1, NULL, 'ST3', '0005', 'LUCERO, JOANNA', 'PALPITATIONS, FOR 24-HOUR MONITORING');
INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, RequestDate, RecordStatus, Printed, PatientType, Quantity, Amount, StationID, DoctorID, RequestedBy, Remarks)
VALUES ('NR000104', 'O0000013', 'HS', 'HS005', '2026-01-20 10:30:00', 'W', NULL, 'O', 1, 1350, 'OPD', '0004', 'BALMES, CRISTINA', 'EXERTIONAL DYSPNEA');
INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, RequestDate, RecordStatus, Printed, PatientType, Quantity, Amount, StationID, DoctorID, RequestedBy, Remarks)
VALUES ('NR000105', 'O0000016', 'HS', 'HS007', '2026-01-20 11:05:00', 'W', NULL, 'O', 1, 1650, 'OPD', '0006', 'BALMES, CRISTINA', NULL);

INSERT INTO Cardio..tbHrtDischargeNotice (IdNum, PatientName, RoomID, DischargeNurse, NoticeDate, OrderedDate, Remarks)
VALUES ('I0000002', 'REYES, ANA DE LEON', '102', 'DIMAANO, ROSE ANN', '2026-01-21 08:20:00', '2026-01-21 07:30:00', 'MAY GO HOME, FOLLOW-UP AT OPD IN ONE WEEK');
INSERT INTO Cardio..tbHrtDischargeNotice (IdNum, PatientName, RoomID, DischargeNurse, NoticeDate, OrderedDate, Remarks)
VALUES ('I0000006', 'GARCIA, LUZ DE LEON', '302', 'LUCERO, JOANNA', '2026-01-21 09:05:00', '2026-01-21 08:45:00', NULL);
INSERT INTO Cardio..tbHrtDischargeNotice (IdNum, PatientName, RoomID, DischargeNurse, NoticeDate, OrderedDate, Remarks, ClearDate, ClearedBy, ClearRemarks)
VALUES ('I0000007', 'MENDOZA, MARIO', '401', 'LUCERO, JOANNA', '2026-01-20 14:00:00', '2026-01-20 13:30:00', 'HOME MEDICATIONS EXPLAINED', '2026-01-20 15:10:00', '1000', 'NO PENDING EXAMS; RESULTS RELEASED TO WARD');
