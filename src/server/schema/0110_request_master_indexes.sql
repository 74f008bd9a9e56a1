-- Every request row a charge writes is kept by each index of the table, so
-- the table keeps only the indexes its look-ups need: a status with its
-- patient type is never looked up, and a patient's or an admission's waiting
-- requests are read through the patient and visit indexes, a patient's own
-- requests being few, where the status is then checked row by row.
DROP INDEX Cardio..ixHrtMasterStatus;
DROP INDEX Cardio..ixHrtMasterWaitingPatient;
DROP INDEX Cardio..ixHrtMasterWaitingVisit;
