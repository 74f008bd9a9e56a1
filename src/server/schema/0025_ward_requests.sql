-- What a ward's drug or supply request line carries beyond the exam lines:
-- the dose, the quantity as the clerk typed it, remarks, the requesting
-- section and department, the admission's doctor and the generic mark.
ALTER TABLE Station..tbNurseLogBook ADD COLUMN Frequency VARCHAR(10);
ALTER TABLE Station..tbNurseLogBook ADD COLUMN RequestedQuantity VARCHAR(10);
ALTER TABLE Station..tbNurseLogBook ADD COLUMN Remarks VARCHAR(200);
ALTER TABLE Station..tbNurseLogBook ADD COLUMN SectionID KEYTEXT;
ALTER TABLE Station..tbNurseLogBook ADD COLUMN DepartmentID KEYTEXT;
ALTER TABLE Station..tbNurseLogBook ADD COLUMN AttendingDr1 KEYTEXT;
ALTER TABLE Station..tbNurseLogBook ADD COLUMN GenericMark VARCHAR(1);
-- The item checks of every Code Enter look by admission, item and section.
CREATE INDEX ixNurseLogBookItem ON Station..tbNurseLogBook (IdNum, ItemID, RevenueID);

-- The holds on an account that the wards' requests respect: cash basis (1), and closed for pharmacy (OkeyPH 0).
ALTER TABLE Patient_Data..tbPatient2 ADD COLUMN Askcashbasis INTEGER;
ALTER TABLE Patient_Data..tbPatient2 ADD COLUMN OkeyPH INTEGER;

-- An out-patient registration: 'R' once revoked; discharged when DcrDate is set.
ALTER TABLE Patient_Data..tbOutPatient ADD COLUMN OPDStatus VARCHAR(1);
ALTER TABLE Patient_Data..tbOutPatient ADD COLUMN DcrDate DATETIME;
