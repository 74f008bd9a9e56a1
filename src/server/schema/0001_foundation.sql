-- Counters drawn by read-and-advance (request, charge slip, assessment, walk-in, credit memo numbers).
CREATE TABLE Cardio..tbCounters (
  CounterName KEYTEXT PRIMARY KEY,
  CounterValue BIGINT NOT NULL
);

-- The hospital settings row read at start-up; only the first row counts.
CREATE TABLE Cardio..tbHospitalInfo (
  HospitalInfoID AUTOID,
  Company VARCHAR(100),
  Address1 VARCHAR(200),
  MtsServerName VARCHAR(50),
  Title VARCHAR(100),
  Clientname VARCHAR(20),
  IsHMO FLAG,
  IsAllowWalkinEntry FLAG,
  IsMarkup FLAG,
  BuildHrtForm FLAG,
  IsVarsenne FLAG
);

-- The hospital's employee file; passwords only as Argon2id hashes.
CREATE TABLE Password..tbPasswordMain (
  EmployeeID KEYTEXT PRIMARY KEY,
  LastName VARCHAR(50),
  FirstName VARCHAR(50),
  MiddleName VARCHAR(50),
  Initial VARCHAR(10),
  PasswordHash VARCHAR(200),
  IsUserAdmin FLAG NOT NULL DEFAULT 0,
  Status VARCHAR(1) NOT NULL DEFAULT 'A'
);
