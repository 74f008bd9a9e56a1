-- Each bill line names the request it charges, so that a request's
-- cancellation and the ledger find its lines.
ALTER TABLE Billing..tbBillCharges ADD RequestNum KEYTEXT;
CREATE INDEX ixBillChargesRequest ON Billing..tbBillCharges (RequestNum);
