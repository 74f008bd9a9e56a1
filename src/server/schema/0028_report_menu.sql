-- The date-range reports read the bill lines by their transaction date.
CREATE INDEX ixBillChargesDate ON Billing..tbBillCharges (TransDate);
