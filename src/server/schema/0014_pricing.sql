-- The guarantor class of each account: 'P' marks an HMO, whose members the
-- hospital's HMO check reports for their admissions and visits.
CREATE TABLE Build_File..tbCoAccountClass (
  AccountNum KEYTEXT PRIMARY KEY,
  Class VARCHAR(1) NOT NULL
);
