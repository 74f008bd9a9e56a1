-- An admission under an executive check-up package, and a patient with an unpaid earlier account.
INSERT INTO Build_File..tbCoExecutivePackage (IdNum, Package) VALUES ('I0000002', 'EXECUTIVE CHECK-UP A');
INSERT INTO Patient_Data..tbOldAccounts (IdNum, HospNum, Balance) VALUES ('I0000903', 'P000003', 1250.50);
