-- The hospital's admission numbers are digits (out-patient visits carry
-- letters), and the demo admissions follow it: I0000001 becomes 2026000001,
-- in every demo row that names one. Only in a database this program set up
-- whole, that is one whose first schema step went in with step 0071: an
-- embedded database set up before keeps its admissions' numbers, which its
-- own requests and charges name.
-- The test is made once, into a table of its own that the step drops again.
CREATE TABLE Cardio..tbDemoRenumbering (Whole INTEGER);
INSERT INTO Cardio..tbDemoRenumbering (Whole)
SELECT 1 FROM Cardio..tbSchemaSteps f JOIN Cardio..tbSchemaSteps n ON n.AppliedAt = f.AppliedAt
WHERE f.StepName = 'schema/0001_foundation.sql' AND n.StepName = 'schema/0071_assessment_revoker.sql';
UPDATE Patient_Data..tbPatient SET IdNum = '2026' || substr(IdNum, 3) WHERE IdNum LIKE 'I00000__' AND EXISTS (SELECT 1 FROM Cardio..tbDemoRenumbering);
UPDATE Patient_Data..tbPatientHistory SET IdNum = '2026' || substr(IdNum, 3) WHERE IdNum LIKE 'I00000__' AND EXISTS (SELECT 1 FROM Cardio..tbDemoRenumbering);
UPDATE Patient_Data..tbPatient2 SET IdNum = '2026' || substr(IdNum, 3) WHERE IdNum LIKE 'I00000__' AND EXISTS (SELECT 1 FROM Cardio..tbDemoRenumbering);
UPDATE Build_File..tbCoExecutivePackage SET IdNum = '2026' || substr(IdNum, 3) WHERE IdNum LIKE 'I00000__' AND EXISTS (SELECT 1 FROM Cardio..tbDemoRenumbering);
UPDATE Cardio..tbHrtMaster SET IdNum = '2026' || substr(IdNum, 3) WHERE IdNum LIKE 'I00000__' AND EXISTS (SELECT 1 FROM Cardio..tbDemoRenumbering);
UPDATE Cardio..tbHrtPrepaidRequest SET IdNum = '2026' || substr(IdNum, 3) WHERE IdNum LIKE 'I00000__' AND EXISTS (SELECT 1 FROM Cardio..tbDemoRenumbering);
UPDATE Station..tbNurseCommunicationFile SET IdNum = '2026' || substr(IdNum, 3) WHERE IdNum LIKE 'I00000__' AND EXISTS (SELECT 1 FROM Cardio..tbDemoRenumbering);
UPDATE Station..tbNurseLogBook SET IdNum = '2026' || substr(IdNum, 3) WHERE IdNum LIKE 'I00000__' AND EXISTS (SELECT 1 FROM Cardio..tbDemoRenumbering);
UPDATE Cardio..tbHrtDischargeNotice SET IdNum = '2026' || substr(IdNum, 3) WHERE IdNum LIKE 'I00000__' AND EXISTS (SELECT 1 FROM Cardio..tbDemoRenumbering);
DROP TABLE Cardio..tbDemoRenumbering;
