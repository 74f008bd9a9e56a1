-- The cardiac event recording's result, one row per request
-- (Cardio..sp_hrtaddcard), read back through Cardio..sp_hrtsearchresult.
-- Every value is kept as the technician typed it.
CREATE TABLE Cardio..tbHrtCard (
  RequestNum KEYTEXT PRIMARY KEY,
  Indication TEXT,
  Medication TEXT,
  devices VARCHAR(1),
  Start TEXT,
  hook TEXT,
  recnum KEYTEXT,
  Interpret TEXT
);
-- What Cardio..sp_hrtaddcard_rep stages for card_rep.rpt, per workstation.
CREATE TABLE Cardio..tbHrtCard_Rep (
  WorkstationKey KEYTEXT NOT NULL,
  StagedAt DATETIME NOT NULL,
  Indication TEXT,
  Medication TEXT,
  Devices TEXT,
  StartTime TEXT,
  HookUp TEXT,
  RecNum KEYTEXT,
  Interpret TEXT,
  TransDate TEXT,
  PatientName TEXT,
  IdNum KEYTEXT,
  Age TEXT,
  Sex TEXT,
  Doctor TEXT,
  Reader TEXT,
  PrintedBy KEYTEXT,
  Devices2 TEXT
);
CREATE INDEX ixHrtCardRepWorkstation ON Cardio..tbHrtCard_Rep (WorkstationKey);
