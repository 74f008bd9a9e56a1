-- The patient database's own settings row; only the first row counts.
-- OPDPassword is the out-patient department's access code, kept by the hospital system.
CREATE TABLE Patient_Data..tbHospitalInfo (
  HospitalInfoID AUTOID,
  OPDPassword VARCHAR(50)
);

-- The executive check-up package an admission is enrolled in.
CREATE TABLE Build_File..tbCoExecutivePackage (
  IdNum KEYTEXT PRIMARY KEY,
  Package VARCHAR(100) NOT NULL
);

-- Unpaid balances of a patient's earlier accounts, kept by the hospital's cashier.
CREATE TABLE Patient_Data..tbOldAccounts (
  IdNum KEYTEXT PRIMARY KEY,
  HospNum KEYTEXT NOT NULL,
  Balance MONEY NOT NULL DEFAULT 0
);
CREATE INDEX ix_tbOldAccounts_HospNum ON Patient_Data..tbOldAccounts (HospNum);
