-- The status list walks assessments newest first and stops at its page:
-- the open lines (not charged, not revoked) have an index of their own, and
-- the lines of recent days are read through the date index in the same order.
DROP INDEX Cardio..ixHrtCashAssessDate;
CREATE INDEX ixHrtCashAssessDate ON Cardio..tbHrtCashAssessment (TransDate, AssessNum);
CREATE INDEX ixHrtCashAssessOpen ON Cardio..tbHrtCashAssessment (TransDate, AssessNum)
  WHERE PackageID IS NULL AND ChargedDate IS NULL AND RecordStatus = 'A';
