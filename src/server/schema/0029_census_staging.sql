-- The in-patients of one census run (RunKey), staged for the census report of that run.
CREATE TABLE Patient_Data..tbCensusStaging (
  LineID AUTOID,
  RunKey KEYTEXT NOT NULL,
  StagedAt DATETIME NOT NULL,
  StationID KEYTEXT,
  RoomID KEYTEXT,
  IdNum KEYTEXT NOT NULL,
  HospNum KEYTEXT NOT NULL,
  AdmDate DATETIME NOT NULL,
  AttendingDr1 KEYTEXT
);
CREATE INDEX ixCensusStagingRun ON Patient_Data..tbCensusStaging (RunKey);
CREATE INDEX ixCensusStagingStaged ON Patient_Data..tbCensusStaging (StagedAt);
