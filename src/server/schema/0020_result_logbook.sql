-- One row per resulted request, written by Cardio..sp_hrtaddlogbook. Tail13 to
-- Tail17 keep a form's tail as sent; the named columns hold what it decodes to.
CREATE TABLE Cardio..tbHrtLogBook (
  RequestNum KEYTEXT PRIMARY KEY,
  HospNum KEYTEXT,
  IdNum KEYTEXT,
  ItemID KEYTEXT,
  TransDate DATETIME,
  ResultDate DATETIME,
  PatientType VARCHAR(1),
  UserID KEYTEXT,
  DoctorID KEYTEXT,
  FormType VARCHAR(2),
  CardioID KEYTEXT,
  DoctorTitle VARCHAR(30),
  TailLetter VARCHAR(1),
  CardioFellowID KEYTEXT,
  Doctor2 VARCHAR(20),
  VerifiedBy KEYTEXT,
  Tail13 VARCHAR(50),
  Tail14 VARCHAR(50),
  Tail15 VARCHAR(50),
  Tail16 VARCHAR(50),
  Tail17 VARCHAR(50),
  SavedDate DATETIME
);
CREATE INDEX ixHrtLogBookPatient ON Cardio..tbHrtLogBook (HospNum);
CREATE INDEX ixHrtLogBookResult ON Cardio..tbHrtLogBook (ResultDate);

-- The cashier's official receipts of the day, by receipt number.
CREATE TABLE Billing..tbBillOpDailyOut (
  RefNum KEYTEXT PRIMARY KEY,
  HospNum KEYTEXT,
  TransDate DATETIME NOT NULL
);
