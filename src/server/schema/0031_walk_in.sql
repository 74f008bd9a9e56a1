-- The hospital's walk-in counter: the last walk-in hospital number given out
-- (a letter and a number) and its number alone. Every registration desk of
-- the hospital draws from this one row.
CREATE TABLE Patient_Data..tbLastWalkInNum (
  lastopd VARCHAR(20) NOT NULL,
  transnum KEYTEXT
);
INSERT INTO Patient_Data..tbLastWalkInNum (lastopd, transnum) VALUES ('W0', '0');
