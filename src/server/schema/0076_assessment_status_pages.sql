-- The status list walks assessments newest first and stops at its page:
-- the open lines (not charged, not revoked) have an index of their own, and
-- the lines of recent days are read through the date index in the same
-- order; both carry the patient, whom the page then looks up by number.
DROP INDEX Cardio..ixHrtCashAssessDate;
CREATE INDEX ixHrtCashAssessDate ON Cardio..tbHrtCashAssessment (TransDate, AssessNum, HospNum);
CREATE INDEX ixHrtCashAssessOpen ON Cardio..tbHrtCashAssessment (TransDate, AssessNum, HospNum)
  WHERE PackageID IS NULL AND ChargedDate IS NULL AND RecordStatus = 'A';
