-- The ECG examination's result, one row per request (Cardio..sp_HrtECG). The
-- readings stay in the fourth to fifteenth columns: a stored result is read
-- back by those positions.
CREATE TABLE Cardio..tbHrtECG (
  RequestNum KEYTEXT PRIMARY KEY,
  ClinicalImpression TEXT,
  infoDesired TEXT,
  Pwave VARCHAR(50),
  PR VARCHAR(50),
  QRS VARCHAR(50),
  QT VARCHAR(50),
  QTC VARCHAR(50),
  ATrialRate VARCHAR(50),
  VentricularRate VARCHAR(50),
  Rhythm VARCHAR(100),
  PwaveMorphology VARCHAR(100),
  QRSComplex VARCHAR(100),
  STSegment VARCHAR(100),
  TUWave VARCHAR(100),
  Interpretation TEXT,
  BP VARCHAR(30),
  Height VARCHAR(30),
  Weight VARCHAR(30),
  EcgNum KEYTEXT,
  FormNum KEYTEXT,
  J VARCHAR(50),
  QRSFrontal VARCHAR(30),
  QRSHor VARCHAR(30),
  TFrontal VARCHAR(30),
  THor VARCHAR(30)
);

-- The client ECG result of a single interpretation (Cardio..sp_HrtExamECG_ZUNA).
CREATE TABLE Cardio..tbhrt_ExamECG_ZUNA (
  RequestNum KEYTEXT PRIMARY KEY,
  ResultDate DATETIME,
  Interpretation TEXT
);

-- Its KELD edition, with the rates, rhythm, intervals and axis (Cardio..sp_HrtExamECG_KELD).
CREATE TABLE Cardio..tbhrt_ExamECG_KELD (
  RequestNum KEYTEXT PRIMARY KEY,
  ResultDate DATETIME,
  Interpretation TEXT,
  ECG VARCHAR(50),
  Clinical TEXT,
  Ventrical VARCHAR(50),
  Atrial VARCHAR(50),
  Rhythm VARCHAR(100),
  PR VARCHAR(50),
  QRS VARCHAR(50),
  QT VARCHAR(50),
  ORS VARCHAR(50)
);
