-- The worklist finds the waiting requests of a patient, an admission or a
-- day without walking the resulted ones.
CREATE INDEX ixHrtMasterWaitingPatient ON Cardio..tbHrtMaster (RequestStatus, HospNum);
CREATE INDEX ixHrtMasterWaitingVisit ON Cardio..tbHrtMaster (RequestStatus, IdNum);
CREATE INDEX ixHrtMasterWaitingDate ON Cardio..tbHrtMaster (RequestStatus, TransDate);
-- A name search reads the hospital numbers of the name from the index alone.
CREATE INDEX ix_tbMaster_NameHospNum ON Patient_Data..tbMaster (LastName, FirstName, HospNum);
CREATE INDEX ix_tbCashPatient_NameHospNum ON Patient_Data..tbCashPatient (LastName, FirstName, HospNum);
