-- Cash Link walks the waiting lines in name and receipt order and stops at
-- its limit; an index of the waiting lines alone keeps that order.
DROP INDEX Cardio..ixHrtCashAssessWaiting;
CREATE INDEX ixHrtCashAssessWaiting ON Cardio..tbHrtCashAssessment (PatientName, ORNum) WHERE ChargedDate IS NULL;
