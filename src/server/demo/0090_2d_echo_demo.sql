-- The echo normal values of the catalogue ("A", adult and pediatric) with the
-- findings each type starts from, the reader whose 2-D echoes carry the right
-- atrium and the Doppler page, and a 2-D echo waiting on the result worklist
-- for the 2-D echo form ("A" at NORBA).
INSERT INTO Build_File..tbCoHsProtocol (FormCode, LVIDed_A, LVIDed_P, LVIDes_A, LVIDes_P, LVvolEd_A, LVvolEd_P, LVvolEs_A, LVvolEs_P,
  FS_A, FS_P, EF_A, EF_P, Cardiac_A, Cardiac_P, Output_A, Output_P, AortaEd_A, AortaEd_P, LaEs_A, LaEs_P, RVIDed_A, RVIDed_P,
  IVSTed_A, IVSTed_P, IVSTes_A, IVSTes_P, PLWTed_A, PLWTed_P, PLWTes_A, PLWTes_P, EPSS_A, EPSS_P, FindingsAdult, FindingsPedia)
VALUES ('A', '3.5 - 5.6', '2.4 - 3.8', '2.0 - 4.0', '1.5 - 2.6', '70 - 150 ml', '20 - 60 ml', '25 - 60 ml', '7 - 25 ml',
  '28 - 44 %', '28 - 44 %', '55 - 75 %', '56 - 78 %', '4 - 8 L/min', '2 - 5 L/min', '60 - 100 ml', '20 - 50 ml',
  '2.0 - 3.7', '1.3 - 2.2', '1.9 - 4.0', '1.5 - 2.5', '0.7 - 2.3', '0.5 - 1.5', '0.6 - 1.1', '0.4 - 0.8', '0.9 - 1.4', '0.6 - 1.1',
  '0.6 - 1.1', '0.4 - 0.8', '0.9 - 1.4', '0.6 - 1.1', '< 1.0', '< 0.8',
  'Normal left ventricular dimensions and wall thickness with good systolic function. Normal valves. No pericardial effusion.',
  'Normal cardiac chambers for age. Intact interatrial and interventricular septa. Normal valves. No patent ductus arteriosus.');
UPDATE Cardio..tbHospitalInfo SET DopplerReaderCode = '0002';
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) VALUES ('DE000001', 'P000015', 'O0000015', 'HS022', 3900, '0001', 'O', 'C000121H', '1001', 'A', 1, 'HS', 'X', '2026-12-27 08:30:00');
