-- One row per account that received late charges after its billing.
CREATE TABLE Billing..tbReceivableOtherInfo (
  IdNum KEYTEXT PRIMARY KEY,
  Flag VARCHAR(1),
  LastLateCharge DATETIME
);
