-- The captions of the carotid, renal and lower arterial duplex grids, one
-- settings row per exam, and the carotid duplex study they head. RowNo
-- orders the rows, so that the row a form loads is the row its save changes.
-- The carotid Doppler grid's vessel rows and the B-mode grid's rows.
CREATE TABLE Cardio..tbHrt_Carotid_Normal (
  RowNo AUTOID,
  PSV1 VARCHAR(100),
  PSV2 VARCHAR(100),
  PSV3 VARCHAR(100),
  PSV4 VARCHAR(100),
  PSV5 VARCHAR(100),
  PSV6 VARCHAR(100),
  PSV7 VARCHAR(100),
  PSV8 VARCHAR(100),
  PSV9 VARCHAR(100),
  PSV10 VARCHAR(100),
  PSV11 VARCHAR(100),
  PSV12 VARCHAR(100),
  PSV13 VARCHAR(100),
  PSV14 VARCHAR(100),
  Mode1 VARCHAR(100),
  Mode2 VARCHAR(100),
  Mode3 VARCHAR(100),
  Mode4 VARCHAR(100),
  Mode5 VARCHAR(100),
  Mode6 VARCHAR(100)
);

-- The renal grids' measurement captions, segments, parenchyma and sizes.
CREATE TABLE Cardio..tbHrt_Renal_Normal (
  RowNo AUTOID,
  Dimension1 VARCHAR(100),
  Dimension2 VARCHAR(100),
  Dimension3 VARCHAR(100),
  Dimension4 VARCHAR(100),
  Artery1 VARCHAR(100),
  Artery2 VARCHAR(100),
  Artery3 VARCHAR(100),
  Artery4 VARCHAR(100),
  Paren1 VARCHAR(100),
  Paren2 VARCHAR(100),
  Paren3 VARCHAR(100),
  Size1 VARCHAR(100),
  Size2 VARCHAR(100),
  Size3 VARCHAR(100),
  Size4 VARCHAR(100)
);

-- The lower arterial grid's segment captions.
CREATE TABLE Cardio..tbHrt_ArterialLower_Normal (
  RowNo AUTOID,
  DopplerSignal1 VARCHAR(100),
  DopplerSignal2 VARCHAR(100),
  DopplerSignal3 VARCHAR(100),
  DopplerSignal4 VARCHAR(100),
  DopplerSignal5 VARCHAR(100),
  DopplerSignal6 VARCHAR(100),
  DopplerSignal7 VARCHAR(100),
  DopplerSignal8 VARCHAR(100),
  DopplerSignal9 VARCHAR(100),
  DopplerSignal10 VARCHAR(100),
  DopplerSignal11 VARCHAR(100),
  DopplerSignal12 VARCHAR(100),
  DopplerSignal13 VARCHAR(100),
  DopplerSignal14 VARCHAR(100),
  DopplerSignal15 VARCHAR(100),
  DopplerSignal16 VARCHAR(100),
  DopplerSignal17 VARCHAR(100),
  DopplerSignal18 VARCHAR(100),
  DopplerSignal19 VARCHAR(100),
  DopplerSignal20 VARCHAR(100),
  DopplerSignal21 VARCHAR(100),
  DopplerSignal22 VARCHAR(100)
);

-- The carotid duplex study, one row per request: its forty grid cells first,
-- column by column of the B-mode grid and then of the Doppler grid, each
-- column's rows in turn; then the interpretation boxes as one check box string.
CREATE TABLE Cardio..tbHrt_CarotidDuplexExam (
  RequestNum KEYTEXT PRIMARY KEY,
  Cell001 TEXT,
  Cell002 TEXT,
  Cell003 TEXT,
  Cell004 TEXT,
  Cell005 TEXT,
  Cell006 TEXT,
  Cell007 TEXT,
  Cell008 TEXT,
  Cell009 TEXT,
  Cell010 TEXT,
  Cell011 TEXT,
  Cell012 TEXT,
  Cell013 TEXT,
  Cell014 TEXT,
  Cell015 TEXT,
  Cell016 TEXT,
  Cell017 TEXT,
  Cell018 TEXT,
  Cell019 TEXT,
  Cell020 TEXT,
  Cell021 TEXT,
  Cell022 TEXT,
  Cell023 TEXT,
  Cell024 TEXT,
  Cell025 TEXT,
  Cell026 TEXT,
  Cell027 TEXT,
  Cell028 TEXT,
  Cell029 TEXT,
  Cell030 TEXT,
  Cell031 TEXT,
  Cell032 TEXT,
  Cell033 TEXT,
  Cell034 TEXT,
  Cell035 TEXT,
  Cell036 TEXT,
  Cell037 TEXT,
  Cell038 TEXT,
  Cell039 TEXT,
  Cell040 TEXT,
  Interpretation TEXT,
  ResultDate DATETIME,
  FileNum KEYTEXT,
  Reason TEXT,
  Comments TEXT,
  Technologist VARCHAR(100)
);

-- The carotid grids as the reports print them, one row per grid row with the
-- captions of the settings row: the B-mode grid's two columns, and the
-- Doppler grid's two blocks of vessel, right and left.
CREATE VIEW Cardio..vwHrt_CarotidDuplexExam_BMode AS
  SELECT RequestNum, 1 AS RowNo, COALESCE((SELECT Mode1 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell001, '') AS C01, COALESCE(Cell007, '') AS C02 FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 2 AS RowNo, COALESCE((SELECT Mode2 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell002, '') AS C01, COALESCE(Cell008, '') AS C02 FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 3 AS RowNo, COALESCE((SELECT Mode3 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell003, '') AS C01, COALESCE(Cell009, '') AS C02 FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 4 AS RowNo, COALESCE((SELECT Mode4 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell004, '') AS C01, COALESCE(Cell010, '') AS C02 FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 5 AS RowNo, COALESCE((SELECT Mode5 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell005, '') AS C01, COALESCE(Cell011, '') AS C02 FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 6 AS RowNo, COALESCE((SELECT Mode6 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell006, '') AS C01, COALESCE(Cell012, '') AS C02 FROM Cardio..tbHrt_CarotidDuplexExam;

CREATE VIEW Cardio..vwHrt_CarotidDuplexExam_Doppler AS
  SELECT RequestNum, 1 AS RowNo, COALESCE((SELECT PSV1 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell013, '') AS C01, COALESCE(Cell020, '') AS C02, COALESCE((SELECT PSV8 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption2, COALESCE(Cell027, '') AS C03, COALESCE(Cell034, '') AS C04 FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 2 AS RowNo, COALESCE((SELECT PSV2 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell014, '') AS C01, COALESCE(Cell021, '') AS C02, COALESCE((SELECT PSV9 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption2, COALESCE(Cell028, '') AS C03, COALESCE(Cell035, '') AS C04 FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 3 AS RowNo, COALESCE((SELECT PSV3 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell015, '') AS C01, COALESCE(Cell022, '') AS C02, COALESCE((SELECT PSV10 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption2, COALESCE(Cell029, '') AS C03, COALESCE(Cell036, '') AS C04 FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 4 AS RowNo, COALESCE((SELECT PSV4 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell016, '') AS C01, COALESCE(Cell023, '') AS C02, COALESCE((SELECT PSV11 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption2, COALESCE(Cell030, '') AS C03, COALESCE(Cell037, '') AS C04 FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 5 AS RowNo, COALESCE((SELECT PSV5 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell017, '') AS C01, COALESCE(Cell024, '') AS C02, COALESCE((SELECT PSV12 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption2, COALESCE(Cell031, '') AS C03, COALESCE(Cell038, '') AS C04 FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 6 AS RowNo, COALESCE((SELECT PSV6 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell018, '') AS C01, COALESCE(Cell025, '') AS C02, COALESCE((SELECT PSV13 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption2, COALESCE(Cell032, '') AS C03, COALESCE(Cell039, '') AS C04 FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 7 AS RowNo, COALESCE((SELECT PSV7 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell019, '') AS C01, COALESCE(Cell026, '') AS C02, COALESCE((SELECT PSV14 FROM Cardio..tbHrt_Carotid_Normal ORDER BY RowNo LIMIT 1), '') AS Caption2, COALESCE(Cell033, '') AS C03, COALESCE(Cell040, '') AS C04 FROM Cardio..tbHrt_CarotidDuplexExam;
-- The carotid interpretation boxes as the reports print them: one row per
-- line of findings, an "X" for each ticked box of the line, its finding
-- boxes first and then its right and left boxes.
CREATE VIEW Cardio..vwHrt_CarotidDuplexExam_Inter AS
  SELECT RequestNum, 1 AS RowNo, '' AS Heading, 'Normal carotid duplex scan' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 1, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 19, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 21, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 2 AS RowNo, 'ICA' AS Heading, '<50 % stenosis' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 3, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 23, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 25, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 3 AS RowNo, 'ICA' AS Heading, 'approx 1-15 % stenosis' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 5, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 27, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 29, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 4 AS RowNo, 'ICA' AS Heading, 'approx 16-49 % stenosis' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 7, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 31, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 33, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 5 AS RowNo, 'ICA' AS Heading, '>50 % stenosis' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 9, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 35, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 37, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 6 AS RowNo, 'ICA' AS Heading, '50-69 % stenosis' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 11, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 39, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 41, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 7 AS RowNo, 'ICA' AS Heading, '70-99 % stenosis' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 13, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 43, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 45, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 8 AS RowNo, 'ICA' AS Heading, 'Near total occlusion' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 15, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 47, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 49, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 9 AS RowNo, 'ICA' AS Heading, 'Total occlusion' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 17, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 51, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 53, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 10 AS RowNo, 'ICA' AS Heading, '>50 %' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 55, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '<50 %' AS Finding2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 57, 2) = '1|' THEN 'X' ELSE '' END AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 71, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 73, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 11 AS RowNo, 'ECA' AS Heading, '>50 %' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 59, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '<50 %' AS Finding2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 61, 2) = '1|' THEN 'X' ELSE '' END AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 75, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 77, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 12 AS RowNo, '' AS Heading, 'Normal antegrade flow, vertebral' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 63, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 79, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 81, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 13 AS RowNo, '' AS Heading, 'Significant stenosis, vertebral' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 65, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 83, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 85, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 14 AS RowNo, '' AS Heading, 'Near total occlusion, vertebral' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 67, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 87, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 89, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 15 AS RowNo, '' AS Heading, 'Total occlusion, vertebral' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 69, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 91, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 93, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 16 AS RowNo, '' AS Heading, 'Hypoplastic, vertebral artery' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 95, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 113, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 115, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 17 AS RowNo, '' AS Heading, 'Subclavian steal phenomenon' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 97, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 117, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 119, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 18 AS RowNo, 'Subclavian steal' AS Heading, 'partial' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 99, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, 'complete' AS Finding2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 101, 2) = '1|' THEN 'X' ELSE '' END AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 121, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 123, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 19 AS RowNo, '' AS Heading, '>=50 % stenosis, subclavian' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 103, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 125, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 127, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 20 AS RowNo, '' AS Heading, 'Total occlusion subclavian' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 105, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 129, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 131, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 21 AS RowNo, '' AS Heading, 'Carotid dissection' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 107, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 133, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 135, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 22 AS RowNo, '' AS Heading, 'Normal CCA IMT' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 109, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 137, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 139, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam
UNION ALL
  SELECT RequestNum, 23 AS RowNo, '' AS Heading, 'Increased CCA IMT' AS Finding1, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 111, 2) = '1|' THEN 'X' ELSE '' END AS Mark1, '' AS Finding2, '' AS Mark2, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 141, 2) = '1|' THEN 'X' ELSE '' END AS R, CASE WHEN SUBSTR(COALESCE(Interpretation, ''), 143, 2) = '1|' THEN 'X' ELSE '' END AS L FROM Cardio..tbHrt_CarotidDuplexExam;
