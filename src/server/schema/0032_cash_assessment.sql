-- The name typed for a doctor from outside the hospital (doctor code "0").
ALTER TABLE Cardio..tbHrtCashAssessment ADD COLUMN OutsideDoctor VARCHAR(100);
