-- A reversing line names the line it reverses, so that no line is reversed twice.
ALTER TABLE Billing..tbBillCharges ADD ReversesLine INTEGER;
CREATE INDEX ixBillChargesReverses ON Billing..tbBillCharges (ReversesLine);
ALTER TABLE Inventory..tbInvStockCard ADD ReversesCard INTEGER;
CREATE INDEX ix_tbInvStockCard_Reverses ON Inventory..tbInvStockCard (ReversesCard);
CREATE INDEX ix_tbInvStockCard_Request ON Inventory..tbInvStockCard (RequestNum);

-- One row per cancelled request: who cancelled it, when and why.
CREATE TABLE Cardio..tbHrtCancelLog (
  LineID AUTOID,
  RequestNum KEYTEXT NOT NULL,
  RefNum KEYTEXT,
  IdNum KEYTEXT,
  RevenueID KEYTEXT,
  CashFlag VARCHAR(1),
  Reason VARCHAR(500),
  UserID KEYTEXT,
  CancelDate DATETIME NOT NULL
);
CREATE INDEX ixHrtCancelLogRequest ON Cardio..tbHrtCancelLog (RequestNum);

-- Accounts that billing has opened again for cancellations after billing them.
CREATE TABLE Billing..tbCancelBilledAccounts (
  IdNum KEYTEXT PRIMARY KEY,
  GrantedBy KEYTEXT,
  GrantedDate DATETIME
);
