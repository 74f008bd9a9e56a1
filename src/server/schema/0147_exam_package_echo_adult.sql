-- The 2-D echo of a package in its adult layout, one row per request
-- (Cardio..sp_HrtExamEcho_AdultNew): the 78 measurements of its four screens,
-- the vital signs of the details, the interpretation and the technician.
CREATE TABLE Cardio..tbHrt_ExamEcho_Adult (
  RequestNum KEYTEXT PRIMARY KEY,
  Value01 TEXT,
  Value02 TEXT,
  Value03 TEXT,
  Value04 TEXT,
  Value05 TEXT,
  Value06 TEXT,
  Value07 TEXT,
  Value08 TEXT,
  Value09 TEXT,
  Value10 TEXT,
  Value11 TEXT,
  Value12 TEXT,
  Value13 TEXT,
  Value14 TEXT,
  Value15 TEXT,
  Value16 TEXT,
  Value17 TEXT,
  Value18 TEXT,
  Value19 TEXT,
  Value20 TEXT,
  Value21 TEXT,
  Value22 TEXT,
  Value23 TEXT,
  Value24 TEXT,
  Value25 TEXT,
  Value26 TEXT,
  Value27 TEXT,
  Value28 TEXT,
  Value29 TEXT,
  Value30 TEXT,
  Value31 TEXT,
  Value32 TEXT,
  Value33 TEXT,
  Value34 TEXT,
  Value35 TEXT,
  Value36 TEXT,
  Value37 TEXT,
  Value38 TEXT,
  Value39 TEXT,
  Value40 TEXT,
  Value41 TEXT,
  Value42 TEXT,
  Value43 TEXT,
  Value44 TEXT,
  Value45 TEXT,
  Value46 TEXT,
  Value47 TEXT,
  Value48 TEXT,
  Value49 TEXT,
  Value50 TEXT,
  Value51 TEXT,
  Value52 TEXT,
  Value53 TEXT,
  Value54 TEXT,
  Value55 TEXT,
  Value56 TEXT,
  Value57 TEXT,
  Value58 TEXT,
  Value59 TEXT,
  Value60 TEXT,
  Value61 TEXT,
  Value62 TEXT,
  Value63 TEXT,
  Value64 TEXT,
  Value65 TEXT,
  Value66 TEXT,
  Value67 TEXT,
  Value68 TEXT,
  Value69 TEXT,
  Value70 TEXT,
  Value71 TEXT,
  Value72 TEXT,
  Value73 TEXT,
  Value74 TEXT,
  Value75 TEXT,
  Value76 TEXT,
  Value77 TEXT,
  Value78 TEXT,
  ResultDate DATETIME,
  Height TEXT,
  Weight TEXT,
  BP TEXT,
  CaseNum KEYTEXT,
  CassetteNum KEYTEXT,
  Diagnosis TEXT,
  EchoIndex TEXT,
  EchoType TEXT,
  Technician TEXT
);

-- The adult heart rate beside its row (Cardio..sp_Hrt_UpdateAdditionalInfo_EchoAdult):
-- the one a save kept and the one the last print showed.
CREATE TABLE Cardio..tbHrt_ExamEcho_AdultInfo (
  RequestNum KEYTEXT PRIMARY KEY,
  ResultHR TEXT,
  PrintHR TEXT
);

-- What its print stages for Exam_2DEcho_Adult.rpt (Cardio..sp_HrtExamEcho_Adult_RepNew):
-- the values of the adult row as the form showed them, keyed by workstation.
CREATE TABLE Cardio..tbHrt_ExamEcho_Adult_Rep (
  WorkstationKey KEYTEXT NOT NULL,
  StagedAt DATETIME NOT NULL,
  RequestNum KEYTEXT,
  Value01 TEXT,
  Value02 TEXT,
  Value03 TEXT,
  Value04 TEXT,
  Value05 TEXT,
  Value06 TEXT,
  Value07 TEXT,
  Value08 TEXT,
  Value09 TEXT,
  Value10 TEXT,
  Value11 TEXT,
  Value12 TEXT,
  Value13 TEXT,
  Value14 TEXT,
  Value15 TEXT,
  Value16 TEXT,
  Value17 TEXT,
  Value18 TEXT,
  Value19 TEXT,
  Value20 TEXT,
  Value21 TEXT,
  Value22 TEXT,
  Value23 TEXT,
  Value24 TEXT,
  Value25 TEXT,
  Value26 TEXT,
  Value27 TEXT,
  Value28 TEXT,
  Value29 TEXT,
  Value30 TEXT,
  Value31 TEXT,
  Value32 TEXT,
  Value33 TEXT,
  Value34 TEXT,
  Value35 TEXT,
  Value36 TEXT,
  Value37 TEXT,
  Value38 TEXT,
  Value39 TEXT,
  Value40 TEXT,
  Value41 TEXT,
  Value42 TEXT,
  Value43 TEXT,
  Value44 TEXT,
  Value45 TEXT,
  Value46 TEXT,
  Value47 TEXT,
  Value48 TEXT,
  Value49 TEXT,
  Value50 TEXT,
  Value51 TEXT,
  Value52 TEXT,
  Value53 TEXT,
  Value54 TEXT,
  Value55 TEXT,
  Value56 TEXT,
  Value57 TEXT,
  Value58 TEXT,
  Value59 TEXT,
  Value60 TEXT,
  Value61 TEXT,
  Value62 TEXT,
  Value63 TEXT,
  Value64 TEXT,
  Value65 TEXT,
  Value66 TEXT,
  Value67 TEXT,
  Value68 TEXT,
  Value69 TEXT,
  Value70 TEXT,
  Value71 TEXT,
  Value72 TEXT,
  Value73 TEXT,
  Value74 TEXT,
  Value75 TEXT,
  Value76 TEXT,
  Value77 TEXT,
  Value78 TEXT,
  ResultDate TEXT,
  Height TEXT,
  Weight TEXT,
  BP TEXT,
  CaseNum KEYTEXT,
  CassetteNum KEYTEXT,
  Diagnosis TEXT,
  EchoIndex TEXT,
  EchoType TEXT,
  Technician TEXT
);
CREATE INDEX ix_tbHrt_ExamEcho_Adult_Rep_Station ON Cardio..tbHrt_ExamEcho_Adult_Rep (WorkstationKey);

-- The staged measurements one a row, in the form's order, with the screen,
-- the heading of the group a measurement opens and its caption and unit.
CREATE VIEW Cardio..vwHrt_ExamEcho_Adult_RepValues AS
  SELECT WorkstationKey, 1 AS RowNo, 1 AS Screen, 'Left Ventricle' AS Heading, 'End Diastolic Diameter' AS Caption, 'mm (45-50)' AS Unit, Value01 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 2 AS RowNo, 1 AS Screen, '' AS Heading, 'End Systolic Diameter' AS Caption, 'mm' AS Unit, Value02 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 3 AS RowNo, 1 AS Screen, 'Septal thickness' AS Heading, 'Diastolic' AS Caption, 'mm (8-11)' AS Unit, Value03 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 4 AS RowNo, 1 AS Screen, '' AS Heading, 'Systolic' AS Caption, 'mm' AS Unit, Value04 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 5 AS RowNo, 1 AS Screen, '' AS Heading, 'Amplitude' AS Caption, 'mm (3-8)' AS Unit, Value05 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 6 AS RowNo, 1 AS Screen, 'PW Thickness' AS Heading, 'Diastolic' AS Caption, 'mm (8-11)' AS Unit, Value06 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 7 AS RowNo, 1 AS Screen, '' AS Heading, 'Systolic' AS Caption, 'mm' AS Unit, Value07 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 8 AS RowNo, 1 AS Screen, '' AS Heading, 'Amplitude' AS Caption, 'mm (3-8)' AS Unit, Value08 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 9 AS RowNo, 1 AS Screen, '' AS Heading, 'End Diastolic Volume' AS Caption, 'cc' AS Unit, Value09 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 10 AS RowNo, 1 AS Screen, '' AS Heading, 'End Systolic Volume' AS Caption, 'cc' AS Unit, Value10 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 11 AS RowNo, 1 AS Screen, '' AS Heading, 'Stroke Volume' AS Caption, 'cc/beat' AS Unit, Value11 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 12 AS RowNo, 1 AS Screen, '' AS Heading, 'Cardiac Output' AS Caption, 'L/min.' AS Unit, Value12 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 13 AS RowNo, 1 AS Screen, '' AS Heading, 'Ejection Fraction' AS Caption, '% (55-77)' AS Unit, Value13 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 14 AS RowNo, 1 AS Screen, '' AS Heading, 'Fractional Shortening' AS Caption, '% (28-42)' AS Unit, Value14 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 15 AS RowNo, 1 AS Screen, '' AS Heading, 'Vcf' AS Caption, 'cir/sec.' AS Unit, Value15 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 16 AS RowNo, 1 AS Screen, '' AS Heading, 'EPSS' AS Caption, 'mm (<10)' AS Unit, Value16 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 17 AS RowNo, 1 AS Screen, '' AS Heading, 'Others' AS Caption, '' AS Unit, Value17 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 18 AS RowNo, 2 AS Screen, 'LEFT ATRIUM' AS Heading, 'A-P diameter' AS Caption, 'mm (30-35)' AS Unit, Value18 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 19 AS RowNo, 2 AS Screen, '' AS Heading, 'S-I diameter' AS Caption, 'mm (<50)' AS Unit, Value19 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 20 AS RowNo, 2 AS Screen, '' AS Heading, 'R-L diameter' AS Caption, 'mm (<40)' AS Unit, Value20 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 21 AS RowNo, 2 AS Screen, '' AS Heading, 'Others' AS Caption, '' AS Unit, Value21 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 22 AS RowNo, 2 AS Screen, 'RIGHT VENTRICLE' AS Heading, 'Max diast. diameter' AS Caption, 'mm (22-40)' AS Unit, Value22 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 23 AS RowNo, 2 AS Screen, '' AS Heading, 'Free wall thickness' AS Caption, 'mm (=< 7)' AS Unit, Value23 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 24 AS RowNo, 2 AS Screen, '' AS Heading, 'Others' AS Caption, '' AS Unit, Value24 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 25 AS RowNo, 2 AS Screen, 'RIGHT ATRIUM' AS Heading, 'R-L diameter' AS Caption, 'mm (30-35)' AS Unit, Value25 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 26 AS RowNo, 2 AS Screen, '' AS Heading, 'S-I diameter' AS Caption, 'mm (35-50)' AS Unit, Value26 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 27 AS RowNo, 2 AS Screen, '' AS Heading, 'Others' AS Caption, '' AS Unit, Value27 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 28 AS RowNo, 2 AS Screen, 'MITRAL VALVE' AS Heading, 'Leaflets' AS Caption, '' AS Unit, Value28 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 29 AS RowNo, 2 AS Screen, '' AS Heading, 'EF slope' AS Caption, 'mm/sec (80-120)' AS Unit, Value29 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 30 AS RowNo, 2 AS Screen, '' AS Heading, 'DE excursion' AS Caption, 'mm (17-28)' AS Unit, Value30 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 31 AS RowNo, 2 AS Screen, '' AS Heading, 'Valve area' AS Caption, 'cm2 (4-6)' AS Unit, Value31 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 32 AS RowNo, 2 AS Screen, '' AS Heading, 'Annulus' AS Caption, '' AS Unit, Value32 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 33 AS RowNo, 2 AS Screen, '' AS Heading, 'Others' AS Caption, '' AS Unit, Value33 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 34 AS RowNo, 2 AS Screen, 'TRICUSPID VALVE' AS Heading, 'Leaflets' AS Caption, '' AS Unit, Value34 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 35 AS RowNo, 2 AS Screen, 'AORTIC VALVE' AS Heading, 'Leaflets' AS Caption, '' AS Unit, Value35 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 36 AS RowNo, 2 AS Screen, '' AS Heading, 'Leaflet opening' AS Caption, 'mm (15-20)' AS Unit, Value36 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 37 AS RowNo, 2 AS Screen, '' AS Heading, 'Annulus' AS Caption, '' AS Unit, Value37 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 38 AS RowNo, 2 AS Screen, '' AS Heading, 'Others' AS Caption, '' AS Unit, Value38 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 39 AS RowNo, 2 AS Screen, 'PULMONIC VALVE' AS Heading, 'Leaflets' AS Caption, '' AS Unit, Value39 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 40 AS RowNo, 2 AS Screen, '' AS Heading, 'Others' AS Caption, '' AS Unit, Value40 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 41 AS RowNo, 3 AS Screen, 'AORTA' AS Heading, 'Diameter' AS Caption, 'mm (<40)' AS Unit, Value41 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 42 AS RowNo, 3 AS Screen, '' AS Heading, 'Others' AS Caption, '' AS Unit, Value42 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 43 AS RowNo, 3 AS Screen, 'PULMONARY ARTERY' AS Heading, 'Diameter' AS Caption, 'mm (30-38)' AS Unit, Value43 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 44 AS RowNo, 3 AS Screen, '' AS Heading, 'Others' AS Caption, '' AS Unit, Value44 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 45 AS RowNo, 3 AS Screen, 'PERICARDIUM' AS Heading, 'Calcification' AS Caption, '' AS Unit, Value45 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 46 AS RowNo, 3 AS Screen, '' AS Heading, 'Effusion, anterior' AS Caption, 'mm' AS Unit, Value46 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 47 AS RowNo, 3 AS Screen, '' AS Heading, 'Effusion, posterior' AS Caption, 'mm' AS Unit, Value47 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 48 AS RowNo, 3 AS Screen, '' AS Heading, 'Others' AS Caption, '' AS Unit, Value48 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 49 AS RowNo, 3 AS Screen, 'MITRAL VALVE (Doppler)' AS Heading, 'Systolic velocity (m/sec)' AS Caption, '' AS Unit, Value49 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 50 AS RowNo, 3 AS Screen, '' AS Heading, 'Gradient (mmHg)' AS Caption, '' AS Unit, Value50 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 51 AS RowNo, 3 AS Screen, '' AS Heading, 'Valve area (cm2), planimetry' AS Caption, '' AS Unit, Value51 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 52 AS RowNo, 3 AS Screen, '' AS Heading, 'Valve area (cm2), AV pressure half time' AS Caption, '' AS Unit, Value52 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 53 AS RowNo, 3 AS Screen, '' AS Heading, 'Diastolic velocity (m/sec): E velocity' AS Caption, '' AS Unit, Value53 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 54 AS RowNo, 3 AS Screen, '' AS Heading, 'Diastolic velocity (m/sec): A velocity' AS Caption, '' AS Unit, Value54 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 55 AS RowNo, 3 AS Screen, '' AS Heading, 'Diastolic velocity (m/sec): E/A ratio' AS Caption, '' AS Unit, Value55 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 56 AS RowNo, 3 AS Screen, 'TRICUSPID VALVE (Doppler)' AS Heading, 'Systolic velocity (m/sec)' AS Caption, '' AS Unit, Value56 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 57 AS RowNo, 3 AS Screen, '' AS Heading, 'Gradient (mmHg)' AS Caption, '' AS Unit, Value57 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 58 AS RowNo, 3 AS Screen, '' AS Heading, 'Valve area (cm2), planimetry' AS Caption, '' AS Unit, Value58 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 59 AS RowNo, 3 AS Screen, '' AS Heading, 'Valve area (cm2), AV pressure half time' AS Caption, '' AS Unit, Value59 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 60 AS RowNo, 3 AS Screen, '' AS Heading, 'Diastolic velocity (m/sec): E velocity' AS Caption, '' AS Unit, Value60 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 61 AS RowNo, 3 AS Screen, '' AS Heading, 'Diastolic velocity (m/sec): A velocity' AS Caption, '' AS Unit, Value61 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 62 AS RowNo, 3 AS Screen, '' AS Heading, 'Diastolic velocity (m/sec): E/A ratio' AS Caption, '' AS Unit, Value62 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 63 AS RowNo, 4 AS Screen, 'AORTIC VALVE (Doppler)' AS Heading, 'Systolic velocity (m/sec)' AS Caption, '' AS Unit, Value63 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 64 AS RowNo, 4 AS Screen, '' AS Heading, 'Diastolic velocity (m/sec)' AS Caption, '' AS Unit, Value64 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 65 AS RowNo, 4 AS Screen, '' AS Heading, 'Valve area (cm2)' AS Caption, '' AS Unit, Value65 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 66 AS RowNo, 4 AS Screen, '' AS Heading, 'Gradient (mmHG)' AS Caption, '' AS Unit, Value66 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 67 AS RowNo, 4 AS Screen, '' AS Heading, 'Regurgitation' AS Caption, '' AS Unit, Value67 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 68 AS RowNo, 4 AS Screen, '' AS Heading, 'Pulmonic acceleration time' AS Caption, '' AS Unit, Value68 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 69 AS RowNo, 4 AS Screen, '' AS Heading, 'Pulmonary artery pressure' AS Caption, '' AS Unit, Value69 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 70 AS RowNo, 4 AS Screen, '' AS Heading, 'QP/QS' AS Caption, '' AS Unit, Value70 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 71 AS RowNo, 4 AS Screen, 'PULMONIC VALVE (Doppler)' AS Heading, 'Systolic velocity (m/sec)' AS Caption, '' AS Unit, Value71 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 72 AS RowNo, 4 AS Screen, '' AS Heading, 'Diastolic velocity (m/sec)' AS Caption, '' AS Unit, Value72 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 73 AS RowNo, 4 AS Screen, '' AS Heading, 'Valve area (cm2)' AS Caption, '' AS Unit, Value73 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 74 AS RowNo, 4 AS Screen, '' AS Heading, 'Gradient (mmHG)' AS Caption, '' AS Unit, Value74 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 75 AS RowNo, 4 AS Screen, '' AS Heading, 'Regurgitation' AS Caption, '' AS Unit, Value75 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 76 AS RowNo, 4 AS Screen, '' AS Heading, 'Pulmonic acceleration time' AS Caption, '' AS Unit, Value76 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 77 AS RowNo, 4 AS Screen, '' AS Heading, 'Pulmonary artery pressure' AS Caption, '' AS Unit, Value77 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep
  UNION ALL
  SELECT WorkstationKey, 78 AS RowNo, 4 AS Screen, '' AS Heading, 'QP/QS' AS Caption, '' AS Unit, Value78 AS Value FROM Cardio..tbHrt_ExamEcho_Adult_Rep;

-- The technicians the package echo's list offers, in the table's order.
CREATE TABLE Cardio..tbHrt_Build_Technicians (
  TechnicianID KEYTEXT,
  FirstName TEXT,
  MiddleName TEXT,
  LastName TEXT,
  Title TEXT
);
