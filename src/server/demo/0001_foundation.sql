INSERT INTO Cardio..tbHospitalInfo (Company, Address1, MtsServerName, Title, Clientname, IsHMO, IsAllowWalkinEntry, IsMarkup, BuildHrtForm, IsVarsenne)
VALUES ('SAINT ELIAS MEDICAL CENTER', '1200 Riverside Avenue, Port Alder', 'MTS01', 'Department of Non-Invasive Cardiology', '', 1, 1, 1, 1, 0);
