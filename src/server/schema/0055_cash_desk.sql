-- When an assessment was revoked.
ALTER TABLE Cardio..tbHrtCashAssessment ADD COLUMN RevokedDate DATETIME;
-- The status list: newest first, and by the patient's name.
CREATE INDEX ixHrtCashAssessDate ON Cardio..tbHrtCashAssessment (TransDate);
CREATE INDEX ixHrtCashAssessName ON Cardio..tbHrtCashAssessment (PatientName);

-- The cash credit memo advices the cashier processes: one per credited line
-- of a paid assessment ('2' waiting at the cashier, '1' processed), so that
-- no paid line is credited twice.
CREATE TABLE Billing..tbCashCMAdvise (
  LineID AUTOID,
  CMNumber KEYTEXT NOT NULL,
  AssessLineNum KEYTEXT NOT NULL,
  ORNum KEYTEXT NOT NULL,
  PatientName VARCHAR(150),
  ItemID KEYTEXT NOT NULL,
  UnitPrice MONEY,
  Quantity NUMERIC(19,4),
  Amount MONEY,
  ValidatedBy KEYTEXT,
  CMDate DATETIME NOT NULL,
  Status VARCHAR(1) NOT NULL DEFAULT '2'
);
CREATE UNIQUE INDEX uxCashCMAdviseLine ON Billing..tbCashCMAdvise (ORNum, AssessLineNum, ItemID);
CREATE INDEX ixCashCMAdviseNumber ON Billing..tbCashCMAdvise (CMNumber);

-- Who may act for a department in a signed-in transaction, with the access
-- code as the hospital's user registry stores it (enciphered).
CREATE TABLE Station..tbUserDepartmentAccess (
  EmployeeID KEYTEXT NOT NULL,
  DepartmentID KEYTEXT NOT NULL,
  AccessCode KEYTEXT NOT NULL,
  Status VARCHAR(1) NOT NULL DEFAULT 'A',
  PRIMARY KEY (EmployeeID, DepartmentID)
);
