-- What the two demo packages are made of: exams, a reader's fee, other
-- revenues, and drugs and supplies drawn from the department's stock.
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount, LocationID, InvCode) VALUES ('PK01', 'HS', 'HS001', '2D ECHO WITH DOPPLER', 1, 2400, 2400, NULL, NULL);
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount, LocationID, InvCode) VALUES ('PK01', 'HS', 'HS007', 'ECG 12 LEADS', 1, 600, 600, NULL, NULL);
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount, LocationID, InvCode) VALUES ('PK01', 'MD', '0002', 'REYES,JOSE DELA PAZ', 1, 500, 500, NULL, NULL);
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount, LocationID, InvCode) VALUES ('PK01', 'LB', 'LB01', 'LIPID PROFILE', 1, 650, 650, NULL, NULL);
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount, LocationID, InvCode) VALUES ('PK01', 'XR', 'XR01', 'CHEST X-RAY PA', 1, 140, 140, NULL, NULL);
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount, LocationID, InvCode) VALUES ('PK01', 'HM', '100001', 'ASPIRIN 80MG TABLET', 10, 17.5, 175, '160', 'PH');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount, LocationID, InvCode) VALUES ('PK01', 'HP', '200001', 'ECG ELECTRODES (PACK OF 10)', 2, 17.5, 35, '159', 'CS');
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount, LocationID, InvCode) VALUES ('PK02', 'HS', 'HS007', 'ECG 12 LEADS', 1, 700, 700, NULL, NULL);
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount, LocationID, InvCode) VALUES ('PK02', 'HS', 'HS005', 'TREADMILL EXERCISE TEST', 1, 900, 900, NULL, NULL);
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount, LocationID, InvCode) VALUES ('PK02', 'MD', 'MD02', 'CARDIOLOGY CONSULTATION', 1, 152.5, 152.5, NULL, NULL);
INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount, LocationID, InvCode) VALUES ('PK02', 'HP', '200005', 'ECG PAPER ROLL', 1, 47.5, 47.5, '159', 'CS');

-- The wards keep a log-book line beside each exam they asked the department for.
INSERT INTO Station..tbNurseLogBook (HospNum, IdNum, ItemID, Description, Amount, Quantity, RevenueID, PatientType, RequestNum, RecordStatus, RequestDate)
SELECT COALESCE(p.HospNum, o.HospNum), n.IdNum, n.ItemID, e.HSExam, n.Amount, n.Quantity, n.RevenueID, n.PatientType, n.RequestNum, n.RecordStatus, n.RequestDate
FROM Station..tbNurseCommunicationFile n
LEFT JOIN Patient_Data..tbPatient p ON p.IdNum = n.IdNum
LEFT JOIN Patient_Data..tbOutPatient o ON o.IdNum = n.IdNum
LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = n.ItemID
WHERE n.RevenueID = 'HS'
ORDER BY n.RequestDate, n.RequestNum;
