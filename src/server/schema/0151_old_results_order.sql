-- The previous-results list is read a page at a time from the last row
-- read, along its order; an index in that order starts each page where the
-- last one ended.
DROP INDEX Cardio..ixHrtOldResultsName;
CREATE INDEX ixHrtOldResultsOrder ON Cardio..tbHrtOldResults (LastName, FirstName, ResultDate, RequestNum);
