-- The 24-hour blood pressure monitor's result, one row per request
-- (Cardio..sp_hrtHolter), read back through Cardio..sp_hrtsearchresult.
CREATE TABLE Cardio..tbHrtHolter (
  RequestNum KEYTEXT PRIMARY KEY,
  indications TEXT,
  Medications TEXT,
  Interpretation TEXT,
  Duration VARCHAR(30),
  TapeNum KEYTEXT,
  HookDate DATETIME
);
