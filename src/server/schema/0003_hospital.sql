-- The hospital system's files behind its outside objects: catalogues (Build_File),
-- patients and admissions (Patient_Data), items and stock cards (Inventory).
-- Every search a person waits on runs on a key or an index below.

-- Exams of the department, with their rates, reader's fees and result-form letter.
CREATE TABLE Build_File..tbCoHsExam (
  HsExamID KEYTEXT PRIMARY KEY,
  HSExam KEYTEXT NOT NULL,
  FormType VARCHAR(1),
  RateA MONEY, RateB MONEY, RateC MONEY, RateD MONEY,
  RateE MONEY, RateF MONEY, RateG MONEY, RateH MONEY,
  Outpatient MONEY,
  FixRate VARCHAR(1),
  IsSpecial FLAG NOT NULL DEFAULT 0,
  isPackage FLAG NOT NULL DEFAULT 0,
  ProfFeeA MONEY, ProfFeeB MONEY, ProfFeeC MONEY, ProfFeeD MONEY, ProfFeeE MONEY
);
CREATE INDEX ix_tbCoHsExam_HSExam ON Build_File..tbCoHsExam (HSExam);

CREATE TABLE Build_File..tbCoDoctor (
  DoctorID KEYTEXT PRIMARY KEY,
  LastName KEYTEXT NOT NULL,
  FirstName KEYTEXT,
  MiddleName VARCHAR(50),
  Title VARCHAR(30)
);
CREATE INDEX ix_tbCoDoctor_Name ON Build_File..tbCoDoctor (LastName, FirstName);

CREATE TABLE Build_File..tbCoZipCode (
  ZipCode KEYTEXT PRIMARY KEY,
  Town KEYTEXT NOT NULL,
  Province VARCHAR(60)
);
CREATE INDEX ix_tbCoZipCode_Town ON Build_File..tbCoZipCode (Town);

CREATE TABLE Build_File..tbCoCivilStatus (
  CivilStatusID KEYTEXT PRIMARY KEY,
  CivilStatus KEYTEXT NOT NULL
);
CREATE INDEX ix_tbCoCivilStatus_Name ON Build_File..tbCoCivilStatus (CivilStatus);

-- Dosage codes; Frequency is the number of doses a day the code stands for.
CREATE TABLE Build_File..tbCoDosage (
  DosageID KEYTEXT PRIMARY KEY,
  Dosage KEYTEXT NOT NULL,
  Frequency VARCHAR(10)
);
CREATE INDEX ix_tbCoDosage_Name ON Build_File..tbCoDosage (Dosage);

-- The revenue codes of the hospital's departments; items of a code that
-- draw on stock name the location they draw from.
CREATE TABLE Build_File..tbCoRevenueCode (
  RevenueID KEYTEXT PRIMARY KEY,
  ItemName VARCHAR(60) NOT NULL,
  HSActive VARCHAR(1),
  RecordStatus VARCHAR(1) NOT NULL DEFAULT 'A',
  WithItems FLAG NOT NULL DEFAULT 0,
  SearchInventory FLAG NOT NULL DEFAULT 0,
  LocationID VARCHAR(10),
  InvCode VARCHAR(10)
);

-- Priced items of the other revenue codes (mode 21 of the code search).
CREATE TABLE Build_File..tbCoOtherRevenue (
  RevenueID KEYTEXT NOT NULL,
  OtherRevenueID KEYTEXT NOT NULL,
  OtherRevenue KEYTEXT NOT NULL,
  RateA MONEY,
  PRIMARY KEY (RevenueID, OtherRevenueID)
);
CREATE INDEX ix_tbCoOtherRevenue_Name ON Build_File..tbCoOtherRevenue (RevenueID, OtherRevenue);

CREATE TABLE Build_File..tbCoRoom (
  RoomID KEYTEXT PRIMARY KEY,
  RoomClassID VARCHAR(1),
  StationID VARCHAR(10)
);

CREATE TABLE Build_File..tbCoCompany (
  AccountNum KEYTEXT PRIMARY KEY,
  Company VARCHAR(100) NOT NULL
);

-- The department's coded interpretations (section search list 201).
CREATE TABLE Build_File..tbcoHSNormalValues (
  Code KEYTEXT PRIMARY KEY,
  Description KEYTEXT NOT NULL,
  Interpretation TEXT
);
CREATE INDEX ix_tbcoHSNormalValues_Description ON Build_File..tbcoHSNormalValues (Description);

-- The patient master.
CREATE TABLE Patient_Data..tbMaster (
  HospNum KEYTEXT PRIMARY KEY,
  LastName KEYTEXT NOT NULL,
  FirstName KEYTEXT,
  MiddleName VARCHAR(50),
  BirthDate DATETIME,
  Sex VARCHAR(1),
  CivilStatus VARCHAR(1),
  TelNumber VARCHAR(30),
  Occupation VARCHAR(60),
  HouseStreet VARCHAR(100),
  Barangay VARCHAR(60),
  Town VARCHAR(60),
  ZipCode VARCHAR(10),
  Province VARCHAR(60),
  SeniorCitizen FLAG NOT NULL DEFAULT 0
);
CREATE INDEX ix_tbMaster_Name ON Patient_Data..tbMaster (LastName, FirstName);

-- In-patient admissions; an admission is open until discharged, its account until billed.
CREATE TABLE Patient_Data..tbPatient (
  IdNum KEYTEXT PRIMARY KEY,
  HospNum KEYTEXT NOT NULL,
  AdmDate DATETIME NOT NULL,
  DischargeDate DATETIME,
  BillingDate DATETIME,
  RoomID KEYTEXT,
  AccountNum KEYTEXT,
  AttendingDr1 KEYTEXT,
  Age VARCHAR(10),
  Latecharges FLAG
);
CREATE INDEX ix_tbPatient_HospNum ON Patient_Data..tbPatient (HospNum);
CREATE INDEX ix_tbPatient_Open ON Patient_Data..tbPatient (DischargeDate, HospNum);

CREATE TABLE Patient_Data..tbPatient2 (
  IdNum KEYTEXT PRIMARY KEY,
  AdmissionTypeID VARCHAR(10),
  OkeyHS FLAG NOT NULL DEFAULT 0
);

CREATE TABLE Patient_Data..tbPatientHistory (
  IdNum KEYTEXT PRIMARY KEY,
  AdmDiagnosis VARCHAR(200),
  Weight VARCHAR(10),
  Height VARCHAR(10)
);

-- Out-patient visits.
CREATE TABLE Patient_Data..tbOutPatient (
  IdNum KEYTEXT PRIMARY KEY,
  HospNum KEYTEXT NOT NULL,
  AdmDate DATETIME NOT NULL,
  AccountNum KEYTEXT,
  Varsenne FLAG,
  Latecharges FLAG
);
CREATE INDEX ix_tbOutPatient_HospNum ON Patient_Data..tbOutPatient (HospNum);

-- Walk-in (cash) patients, who have no patient-master row.
CREATE TABLE Patient_Data..tbCashPatient (
  HospNum KEYTEXT PRIMARY KEY,
  LastName KEYTEXT NOT NULL,
  FirstName KEYTEXT,
  MiddleName VARCHAR(50),
  BirthDate DATETIME,
  Age VARCHAR(10),
  Sex VARCHAR(1),
  CivilStatus VARCHAR(1),
  HouseStreet VARCHAR(100),
  Barangay VARCHAR(60),
  Town VARCHAR(60),
  ZipCode VARCHAR(10)
);
CREATE INDEX ix_tbCashPatient_Name ON Patient_Data..tbCashPatient (LastName, FirstName);

-- Patients' film file numbers with the last control number used on each.
CREATE TABLE Patient_Data..tbPatientFileNum (
  FileNum KEYTEXT PRIMARY KEY,
  HospNum KEYTEXT NOT NULL,
  ControlNum VARCHAR(10)
);
CREATE INDEX ix_tbPatientFileNum_HospNum ON Patient_Data..tbPatientFileNum (HospNum);

-- Drugs and supplies.
CREATE TABLE Inventory..tbInvMaster (
  ItemID KEYTEXT PRIMARY KEY,
  ItemName KEYTEXT NOT NULL,
  IsDrug FLAG NOT NULL DEFAULT 0,
  Inactive FLAG NOT NULL DEFAULT 0
);
CREATE INDEX ix_tbInvMaster_Name ON Inventory..tbInvMaster (ItemName);

-- What each stock location holds, at its prices.
CREATE TABLE Inventory..tbInvLocation (
  LocationID KEYTEXT NOT NULL,
  ItemID KEYTEXT NOT NULL,
  SellingPriceIn MONEY,
  SellingPriceOut MONEY,
  OnHand NUMERIC(19,4) NOT NULL DEFAULT 0,
  PRIMARY KEY (LocationID, ItemID)
);
CREATE INDEX ix_tbInvLocation_Item ON Inventory..tbInvLocation (ItemID);

-- Stock-card lines: one per issue of an item to a patient.
CREATE TABLE Inventory..tbInvStockCard (
  StockCardID AUTOID,
  HospNum KEYTEXT,
  IdNum KEYTEXT,
  ItemID KEYTEXT NOT NULL,
  TransDate DATETIME,
  RefNum KEYTEXT,
  Quantity NUMERIC(19,4),
  QtyReturned INTEGER,
  Amount MONEY,
  UserID KEYTEXT,
  Frequency VARCHAR(10),
  RequestedByID KEYTEXT,
  LocationID KEYTEXT,
  Remarks VARCHAR(200),
  RoomID KEYTEXT,
  Discount INTEGER,
  RevenueID KEYTEXT,
  PostedRevenueID KEYTEXT,
  DepartmentID KEYTEXT,
  BatchNo VARCHAR(30),
  ExpiryDate VARCHAR(30),
  RequestNum KEYTEXT,
  PackageID KEYTEXT
);
CREATE INDEX ix_tbInvStockCard_Ref ON Inventory..tbInvStockCard (RefNum, ItemID);
CREATE INDEX ix_tbInvStockCard_Patient ON Inventory..tbInvStockCard (IdNum);
