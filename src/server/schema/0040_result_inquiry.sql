-- The free-text result of a request, one row per request (Cardio..spCardio_SaveResult).
CREATE TABLE Cardio..tbCardioResult (
  RequestNum KEYTEXT PRIMARY KEY,
  HospNum KEYTEXT,
  IdNum KEYTEXT,
  ItemID KEYTEXT,
  TransDate DATETIME,
  ResultDate DATETIME,
  DoctorID KEYTEXT,
  RadiologistID KEYTEXT,
  Interpretation TEXT,
  RoomID KEYTEXT,
  UserID KEYTEXT,
  FileNum KEYTEXT,
  ControlNum KEYTEXT,
  Examination VARCHAR(200),
  CoRadiologistID KEYTEXT,
  Remarks TEXT,
  RadioTitle VARCHAR(30)
);

-- The copy of a free-text result that CardioResult.rpt prints: one per user,
-- replaced by that user's next print.
CREATE TABLE Radiology..tbRadioResultPrint (
  UserID KEYTEXT PRIMARY KEY,
  PatientName VARCHAR(160),
  HospNum KEYTEXT,
  Doctor VARCHAR(160),
  Examination VARCHAR(200),
  CivilStatus VARCHAR(20),
  Age VARCHAR(10),
  Sex VARCHAR(10),
  IdNum KEYTEXT,
  RequestNum KEYTEXT,
  RoomID KEYTEXT,
  ResultDate DATETIME,
  Interpretation TEXT,
  Radiologist VARCHAR(200),
  Address VARCHAR(60),
  Telephone VARCHAR(30),
  FileNum KEYTEXT,
  ControlNum KEYTEXT,
  CoRadiologist VARCHAR(200),
  Remarks TEXT
);

-- Which echo form holds a request's echo result: "0" adult, "1" pediatric.
CREATE TABLE Cardio..tbhrtEchoFormat (
  RequestNum KEYTEXT PRIMARY KEY,
  EchoFormat VARCHAR(1),
  HospNum KEYTEXT,
  IdNum KEYTEXT
);

-- Results of the department's earlier system, kept for reprinting.
CREATE TABLE Cardio..tbHrtOldResults (
  RequestNum KEYTEXT PRIMARY KEY,
  HospNum KEYTEXT,
  IdNum KEYTEXT,
  LastName KEYTEXT,
  FirstName KEYTEXT,
  MiddleName VARCHAR(50),
  ExamName VARCHAR(100),
  ResultDate DATETIME,
  FormType VARCHAR(1),
  Doctor VARCHAR(100),
  Reader VARCHAR(100),
  Findings TEXT,
  Interpretation TEXT
);
CREATE INDEX ixHrtOldResultsName ON Cardio..tbHrtOldResults (LastName, FirstName);
CREATE INDEX ixHrtOldResultsVisit ON Cardio..tbHrtOldResults (IdNum);
CREATE INDEX ixHrtOldResultsPatient ON Cardio..tbHrtOldResults (HospNum);
CREATE INDEX ixCardioResultPatient ON Cardio..tbCardioResult (HospNum);
