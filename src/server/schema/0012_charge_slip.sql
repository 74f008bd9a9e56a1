-- The lines of the charge slips being printed. Each print stages its lines
-- under a key of its own, its template reads only that key, and the print
-- removes its rows when it is done, so prints at two workstations never mix.
CREATE TABLE Cardio..tbCardioChargeSlip (
  LineID AUTOID,
  PrintKey VARCHAR(40) NOT NULL,
  Code VARCHAR(20),
  Examination VARCHAR(200),
  Quantity NUMERIC(19,4),
  Amount MONEY
);
CREATE INDEX ixCardioChargeSlipPrint ON Cardio..tbCardioChargeSlip (PrintKey, LineID);

-- What a prepaid request charges and for whom; its request form printed sets
-- RecordStatus 'P' and the time of the last print.
ALTER TABLE Cardio..tbHrtPrepaidRequest ADD HospNum VARCHAR(20);
ALTER TABLE Cardio..tbHrtPrepaidRequest ADD PatientType VARCHAR(1);
ALTER TABLE Cardio..tbHrtPrepaidRequest ADD RefNum VARCHAR(20);
ALTER TABLE Cardio..tbHrtPrepaidRequest ADD ItemID VARCHAR(20);
ALTER TABLE Cardio..tbHrtPrepaidRequest ADD Quantity NUMERIC(19,4);
ALTER TABLE Cardio..tbHrtPrepaidRequest ADD Amount MONEY;
ALTER TABLE Cardio..tbHrtPrepaidRequest ADD RequestDate DATETIME;
ALTER TABLE Cardio..tbHrtPrepaidRequest ADD PrintDate DATETIME;
CREATE INDEX ixPrepaidSlip ON Cardio..tbHrtPrepaidRequest (RefNum);
CREATE INDEX ixPrepaidVisit ON Cardio..tbHrtPrepaidRequest (IdNum, RevenueID);
