-- Cash assessments: one row per assessed line (Cardio..sp_addcashasses). The
-- cashier, outside this system, stamps the official receipt on the lines it
-- collects; the cash request save then marks each exam it turned into a
-- request (Cardio..sp_updatecash sets ChargedDate), so a paid line is charged once.
CREATE TABLE Cardio..tbHrtCashAssessment (
  LineID AUTOID,
  AssessNum KEYTEXT NOT NULL,
  -- Line number; the items of a package line share the package line's number.
  RequestNum KEYTEXT NOT NULL,
  -- The walk-in's hospital number, or the visit or admission number.
  IdNum KEYTEXT,
  HospNum KEYTEXT,
  PatientName KEYTEXT NOT NULL,
  TransDate DATETIME NOT NULL,
  ItemID KEYTEXT NOT NULL,
  RevenueID KEYTEXT,
  DepartmentID VARCHAR(5),
  Quantity NUMERIC(19,4),
  Amount MONEY,
  UserID VARCHAR(20),
  DoctorID VARCHAR(20),
  -- The package an item line was expanded from; empty on the assessed lines.
  PackageID VARCHAR(20),
  -- 'A' active, 'R' revoked.
  RecordStatus VARCHAR(1) NOT NULL DEFAULT 'A',
  ORNum KEYTEXT,
  ORDate DATETIME,
  ChargedDate DATETIME
);
CREATE INDEX ixHrtCashAssessAssessNum ON Cardio..tbHrtCashAssessment (AssessNum);
CREATE INDEX ixHrtCashAssessOR ON Cardio..tbHrtCashAssessment (ORNum, ItemID);
-- Lines still waiting for their request, by patient name (the Cash Link list).
CREATE INDEX ixHrtCashAssessWaiting ON Cardio..tbHrtCashAssessment (ChargedDate, PatientName);
CREATE INDEX ixHrtCashAssessPatient ON Cardio..tbHrtCashAssessment (IdNum);

-- An out-patient visit's doctor, and the date its account was billed (closed).
ALTER TABLE Patient_Data..tbOutPatient ADD COLUMN AttendingDr1 KEYTEXT;
ALTER TABLE Patient_Data..tbOutPatient ADD COLUMN BillingDate DATETIME;
