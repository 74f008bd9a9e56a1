-- Who revoked an assessment, beside when.
ALTER TABLE Cardio..tbHrtCashAssessment ADD COLUMN RevokedBy KEYTEXT;
