-- What a ward request carries besides its exam: the patient's kind, the
-- quantity and price the ward entered, where it came from and who asked,
-- and how the department handled it (charged on a slip, or revoked, by whom and when).
ALTER TABLE Station..tbNurseCommunicationFile ADD PatientType VARCHAR(1);
ALTER TABLE Station..tbNurseCommunicationFile ADD Quantity NUMERIC(19,4);
ALTER TABLE Station..tbNurseCommunicationFile ADD Amount MONEY;
ALTER TABLE Station..tbNurseCommunicationFile ADD StationID VARCHAR(10);
ALTER TABLE Station..tbNurseCommunicationFile ADD DoctorID VARCHAR(20);
ALTER TABLE Station..tbNurseCommunicationFile ADD RequestedBy VARCHAR(100);
ALTER TABLE Station..tbNurseCommunicationFile ADD Remarks VARCHAR(400);
ALTER TABLE Station..tbNurseCommunicationFile ADD ReferenceNum VARCHAR(20);
ALTER TABLE Station..tbNurseCommunicationFile ADD ProcessBy VARCHAR(20);
ALTER TABLE Station..tbNurseCommunicationFile ADD ProcessDate DATETIME;
-- A patient's waiting requests, asked before the patient is cleared for discharge.
CREATE INDEX ixNurseCommPatient ON Station..tbNurseCommunicationFile (IdNum, RevenueID, RecordStatus);

-- When the doctor ordered the discharge, and the department's remarks on clearing the patient.
ALTER TABLE Cardio..tbHrtDischargeNotice ADD OrderedDate DATETIME;
ALTER TABLE Cardio..tbHrtDischargeNotice ADD ClearRemarks VARCHAR(400);
