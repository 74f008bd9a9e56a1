-- The 2-D echo of a package in its pediatric layout, one row per request
-- (Cardio..sp_HrtExamEcho_Pedia): the 43 values of its three grids and three
-- texts, the vital signs of the details and the layout's index and name.
CREATE TABLE Cardio..tbHrt_ExamEcho_Pedia (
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
  ResultDate DATETIME,
  Height TEXT,
  Weight TEXT,
  HR TEXT,
  BP TEXT,
  CaseNum KEYTEXT,
  CassetteNum KEYTEXT,
  EchoIndex TEXT,
  echotype TEXT
);

-- What its print stages for Exam_2DEcho_Pedia.rpt (Cardio..sp_HrtExamEcho_Pedia_Rep):
-- the values of the pediatric row as the form showed them, keyed by workstation.
CREATE TABLE Cardio..tbHrt_ExamEcho_Pedia_Rep (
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
  ResultDate TEXT,
  Height TEXT,
  Weight TEXT,
  HR TEXT,
  BP TEXT,
  CaseNum KEYTEXT,
  CassetteNum KEYTEXT
);
CREATE INDEX ix_tbHrt_ExamEcho_Pedia_Rep_Station ON Cardio..tbHrt_ExamEcho_Pedia_Rep (WorkstationKey);

-- The staged grids one grid row a row (Block: the grid), in the form's order: the two
-- anatomic grids (patient and normal) and the physiological one.
CREATE VIEW Cardio..vwHrt_ExamEcho_Pedia_RepGrid AS
  SELECT WorkstationKey, 1 AS Block, 1 AS RowNo, 'AO' AS Caption, Value01 AS Patient, Value06 AS Normal, '' AS Gradient, '' AS Diameter, '' AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep
  UNION ALL
  SELECT WorkstationKey, 1 AS Block, 2 AS RowNo, 'LA' AS Caption, Value02 AS Patient, Value07 AS Normal, '' AS Gradient, '' AS Diameter, '' AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep
  UNION ALL
  SELECT WorkstationKey, 1 AS Block, 3 AS RowNo, 'LVEDD' AS Caption, Value03 AS Patient, Value08 AS Normal, '' AS Gradient, '' AS Diameter, '' AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep
  UNION ALL
  SELECT WorkstationKey, 1 AS Block, 4 AS RowNo, 'LVESD' AS Caption, Value04 AS Patient, Value09 AS Normal, '' AS Gradient, '' AS Diameter, '' AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep
  UNION ALL
  SELECT WorkstationKey, 1 AS Block, 5 AS RowNo, 'RV' AS Caption, Value05 AS Patient, Value10 AS Normal, '' AS Gradient, '' AS Diameter, '' AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep
  UNION ALL
  SELECT WorkstationKey, 2 AS Block, 6 AS RowNo, 'IVS' AS Caption, Value11 AS Patient, Value16 AS Normal, '' AS Gradient, '' AS Diameter, '' AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep
  UNION ALL
  SELECT WorkstationKey, 2 AS Block, 7 AS RowNo, 'PLVW' AS Caption, Value12 AS Patient, Value17 AS Normal, '' AS Gradient, '' AS Diameter, '' AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep
  UNION ALL
  SELECT WorkstationKey, 2 AS Block, 8 AS RowNo, 'EF (%)' AS Caption, Value13 AS Patient, Value18 AS Normal, '' AS Gradient, '' AS Diameter, '' AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep
  UNION ALL
  SELECT WorkstationKey, 2 AS Block, 9 AS RowNo, 'FS (%)' AS Caption, Value14 AS Patient, Value19 AS Normal, '' AS Gradient, '' AS Diameter, '' AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep
  UNION ALL
  SELECT WorkstationKey, 2 AS Block, 10 AS RowNo, 'Others' AS Caption, Value15 AS Patient, Value20 AS Normal, '' AS Gradient, '' AS Diameter, '' AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep
  UNION ALL
  SELECT WorkstationKey, 3 AS Block, 11 AS RowNo, 'PA' AS Caption, Value21 AS Patient, Value25 AS Normal, Value29 AS Gradient, Value33 AS Diameter, Value37 AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep
  UNION ALL
  SELECT WorkstationKey, 3 AS Block, 12 AS RowNo, 'TV' AS Caption, Value22 AS Patient, Value26 AS Normal, Value30 AS Gradient, Value34 AS Diameter, Value38 AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep
  UNION ALL
  SELECT WorkstationKey, 3 AS Block, 13 AS RowNo, 'MV' AS Caption, Value23 AS Patient, Value27 AS Normal, Value31 AS Gradient, Value35 AS Diameter, Value39 AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep
  UNION ALL
  SELECT WorkstationKey, 3 AS Block, 14 AS RowNo, 'AO' AS Caption, Value24 AS Patient, Value28 AS Normal, Value32 AS Gradient, Value36 AS Diameter, Value40 AS Regurgitant FROM Cardio..tbHrt_ExamEcho_Pedia_Rep;
