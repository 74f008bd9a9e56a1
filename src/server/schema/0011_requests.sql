-- One row per charged item of a request; 'X' waits for a result, 'W' has one, 'R' was revoked.
-- Columns follow the 21 values of Cardio..sp_hrtaddrequest.
CREATE TABLE Cardio..tbHrtMaster (
  RequestNum KEYTEXT PRIMARY KEY,
  HospNum VARCHAR(20),
  IdNum VARCHAR(20),
  ItemID VARCHAR(20),
  Amount MONEY,
  DoctorID VARCHAR(20),
  PatientType VARCHAR(1),
  RefNum VARCHAR(20),
  UserID VARCHAR(20),
  NurseRequestNum VARCHAR(20),
  FormType VARCHAR(2),
  Quantity NUMERIC(19,4),
  ProfFeeFlag VARCHAR(1),
  ReaderCode VARCHAR(20),
  ReaderFee MONEY,
  OutsideDoctor VARCHAR(100),
  RoomID VARCHAR(20),
  RevenueID VARCHAR(5),
  RequestFlag VARCHAR(1),
  RequestStatus VARCHAR(1) NOT NULL DEFAULT 'X',
  TransDate DATETIME NOT NULL
);
CREATE INDEX ixHrtMasterStatus ON Cardio..tbHrtMaster (RequestStatus, PatientType);
CREATE INDEX ixHrtMasterVisit ON Cardio..tbHrtMaster (IdNum, ItemID);
CREATE INDEX ixHrtMasterSlip ON Cardio..tbHrtMaster (RefNum);
CREATE INDEX ixHrtMasterDate ON Cardio..tbHrtMaster (TransDate);
CREATE INDEX ixHrtMasterPatient ON Cardio..tbHrtMaster (HospNum);

-- The patient's bill lines, one per Cardio..sp_addbill; PackageID names the package a line came from.
CREATE TABLE Billing..tbBillCharges (
  LineID AUTOID,
  PatientType VARCHAR(1) NOT NULL,
  IdNum VARCHAR(20) NOT NULL,
  TransDate DATETIME NOT NULL,
  RefNum VARCHAR(20),
  ItemID VARCHAR(20),
  Amount MONEY,
  RevenueID VARCHAR(5),
  UserID VARCHAR(20),
  Quantity NUMERIC(19,4),
  DepartmentID VARCHAR(5),
  BillKind VARCHAR(1),
  DoctorID VARCHAR(20),
  OutsideDoctor VARCHAR(100),
  PackageID VARCHAR(20)
);
CREATE INDEX ixBillChargesSlip ON Billing..tbBillCharges (RefNum);
CREATE INDEX ixBillChargesVisit ON Billing..tbBillCharges (IdNum, RevenueID, ItemID);

-- Drugs and supplies requested with a charge, one per Cardio.dbo.spHrt_SaveRequestItems.
CREATE TABLE Cardio..tbHrtRequestItems (
  LineID AUTOID,
  RequestNum VARCHAR(20) NOT NULL,
  RevenueID VARCHAR(5),
  TransDate DATETIME,
  HospNum VARCHAR(20),
  IdNum VARCHAR(20),
  LocationID VARCHAR(5),
  ItemID VARCHAR(20),
  Quantity NUMERIC(19,4),
  Amount MONEY,
  RoomID VARCHAR(20),
  RefNum VARCHAR(20),
  NurseRequestNum VARCHAR(20),
  DoctorID VARCHAR(20)
);
CREATE INDEX ixHrtRequestItemsRequest ON Cardio..tbHrtRequestItems (RequestNum);
