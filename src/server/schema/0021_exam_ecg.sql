-- The resting ECG's result, one row per request (Cardio..sp_HrtExamECG).
CREATE TABLE Cardio..tbHrt_ExamECG (
  RequestNum KEYTEXT PRIMARY KEY,
  FileNum KEYTEXT,
  ResultDate DATETIME,
  Interpretation TEXT,
  StudyNum KEYTEXT,
  Result1 VARCHAR(100),
  Result2 VARCHAR(100),
  Result3 VARCHAR(100),
  Result4 VARCHAR(100),
  Result5 VARCHAR(100),
  Result6 VARCHAR(100),
  Result7 VARCHAR(100),
  Result8 VARCHAR(100),
  Result9 VARCHAR(400),
  ResultTime VARCHAR(20),
  Resident VARCHAR(100),
  UserInitial VARCHAR(10),
  Remarks VARCHAR(400)
);
