-- The hemodynamic study of a package, one row per request
-- (Cardio..sp_HrtExamHemodynamic); read back through Cardio..sp_hrtsearchresult.
CREATE TABLE Cardio..tbHrt_ExamHemodynamic (
  RequestNum KEYTEXT PRIMARY KEY,
  HospNum KEYTEXT,
  IdNum KEYTEXT,
  ResultDate DATETIME,
  Interpretation TEXT
);
