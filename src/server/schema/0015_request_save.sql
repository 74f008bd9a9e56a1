-- The wards' nurse log book: one line per exam a ward asked for or the
-- department charged; 'X' once charged, 'W' once resulted, 'R' revoked.
CREATE TABLE Station..tbNurseLogBook (
  LineID AUTOID,
  HospNum VARCHAR(20),
  IdNum KEYTEXT NOT NULL,
  ItemID KEYTEXT NOT NULL,
  Description VARCHAR(200),
  Amount MONEY,
  Quantity NUMERIC(19,4),
  RequestBy VARCHAR(20),
  ProcessBy VARCHAR(20),
  ReferenceNum VARCHAR(20),
  RevenueID KEYTEXT NOT NULL,
  PatientType VARCHAR(1),
  RequestNum KEYTEXT NOT NULL,
  RecordStatus VARCHAR(1),
  RequestDate DATETIME,
  ProcessDate DATETIME,
  ResultDate DATETIME,
  ResultBy VARCHAR(20)
);
CREATE INDEX ixNurseLogBookRequest ON Station..tbNurseLogBook (RequestNum, IdNum, ItemID);

-- The items an exam package is made of, in the order they are charged.
CREATE TABLE Cardio..tbHrtPackageItems (
  LineID AUTOID,
  PackageID KEYTEXT NOT NULL,
  RevenueID VARCHAR(5) NOT NULL,
  ItemID VARCHAR(20) NOT NULL,
  ItemDesc VARCHAR(200),
  Quantity NUMERIC(19,4),
  Price MONEY,
  Amount MONEY,
  LocationID VARCHAR(10),
  InvCode VARCHAR(10),
  UserID VARCHAR(20)
);
CREATE INDEX ixHrtPackageItems ON Cardio..tbHrtPackageItems (PackageID);
