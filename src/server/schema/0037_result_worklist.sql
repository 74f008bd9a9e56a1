-- The worklist finds the waiting requests of a patient, an admission or a
-- day without walking the resulted ones.
CREATE INDEX ixHrtMasterWaitingPatient ON Cardio..tbHrtMaster (RequestStatus, HospNum);
CREATE INDEX ixHrtMasterWaitingVisit ON Cardio..tbHrtMaster (RequestStatus, IdNum);
CREATE INDEX ixHrtMasterWaitingDate ON Cardio..tbHrtMaster (RequestStatus, TransDate);
