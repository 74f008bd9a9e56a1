-- The rights catalogue: what an administrator can grant. IDs are one or two digits.
CREATE TABLE Cardio..tbHeartUserSettings (
  itemid KEYTEXT PRIMARY KEY,
  Description VARCHAR(100),
  Status VARCHAR(1) NOT NULL DEFAULT 'A'
);

-- Each employee's granted rights as "|1|2|10".
CREATE TABLE Cardio..tbHeartUserRights (
  EmployeeID KEYTEXT PRIMARY KEY,
  EmployeeRights VARCHAR(400) NOT NULL DEFAULT '',
  UpdatedBy VARCHAR(20),
  UpdatedAt DATETIME
);

-- One line per change made in user administration.
CREATE TABLE Build_File..tbBuildUserLog (
  LogID AUTOID,
  EmployeeID VARCHAR(20) NOT NULL,
  ModuleName VARCHAR(50),
  Description VARCHAR(200),
  LogDate DATETIME NOT NULL
);

-- The employee's position, shown when an administrator searches for users.
ALTER TABLE Password..tbPasswordMain ADD Position VARCHAR(50);

-- Ward requests sent to a department; 'W' while they wait for it.
CREATE TABLE Station..tbNurseCommunicationFile (
  RequestNum KEYTEXT PRIMARY KEY,
  IdNum VARCHAR(20),
  RevenueID VARCHAR(5) NOT NULL,
  ItemID VARCHAR(20),
  RequestDate DATETIME,
  RecordStatus VARCHAR(1) NOT NULL DEFAULT 'W',
  Printed VARCHAR(1)
);
CREATE INDEX ixNurseCommWaiting ON Station..tbNurseCommunicationFile (RevenueID, RecordStatus);

-- Discharge notices of in-patients, open until the department clears the patient.
CREATE TABLE Cardio..tbHrtDischargeNotice (
  IdNum KEYTEXT PRIMARY KEY,
  PatientName VARCHAR(100),
  RoomID VARCHAR(20),
  DischargeNurse VARCHAR(100),
  NoticeDate DATETIME,
  ClearDate DATETIME,
  ClearedBy VARCHAR(20),
  Remarks VARCHAR(400)
);
CREATE INDEX ixDischargeNoticeOpen ON Cardio..tbHrtDischargeNotice (ClearDate);

-- Requests paid in advance (client KELD), 'W' until the department takes them.
CREATE TABLE Cardio..tbHrtPrepaidRequest (
  RequestNum KEYTEXT PRIMARY KEY,
  RevenueID VARCHAR(5) NOT NULL,
  IdNum VARCHAR(20),
  RecordStatus VARCHAR(1) NOT NULL DEFAULT 'W'
);
CREATE INDEX ixPrepaidWaiting ON Cardio..tbHrtPrepaidRequest (RevenueID, RecordStatus);

-- The rights an administrator can grant; the program asks 1 to 12, 14 and 18.
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('1', 'Assessment Entry', 'A');
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('2', 'Out-Patient Charge Entry', 'A');
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('3', 'In-Patient Request Entry', 'A');
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('4', 'Discharge Notices', 'A');
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('5', 'Pharmacy Request', 'A');
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('6', 'Result Entry', 'A');
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('7', 'Result Inquiry', 'A');
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('8', 'Request Cancellation', 'A');
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('9', 'Re-Print Chargeslip', 'A');
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('10', 'Patient''s Ledger', 'A');
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('11', 'Census by Station', 'A');
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('12', 'All Patient Census', 'A');
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('14', 'Audit Report', 'A');
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('18', 'Assessment Status', 'A');
