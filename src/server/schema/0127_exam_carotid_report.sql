-- The carotid report, one row per request, written by
-- Cardio..sp_HrtExamCarotidDuplexScan.
CREATE TABLE Cardio..tbHrt_ExamCarotidDuplexScan (
  RequestNum KEYTEXT PRIMARY KEY,
  FileNum KEYTEXT,
  ResultDate DATETIME,
  CarotidNum KEYTEXT,
  ReasonForExam VARCHAR(150),
  RTBMode TEXT,
  LftBMode TEXT,
  StenosisAnalysis TEXT,
  StenosisAnalysis2 TEXT,
  Impression TEXT,
  Interpretation TEXT
);
