-- A ward request waiting for the department, and a discharge notice not cleared yet.
INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, RequestDate, RecordStatus)
VALUES ('NR000001', '2024000101', 'HS', 'ECG01', '2024-03-04 08:15:00', 'W');
INSERT INTO Cardio..tbHrtDischargeNotice (IdNum, PatientName, RoomID, DischargeNurse, NoticeDate)
VALUES ('2024000101', 'REYES, MARIA L', '312-A', 'SANTOS, LIZA', '2024-03-04 09:30:00');
