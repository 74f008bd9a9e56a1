-- The renal duplex study, one row per request (sp_HrtRenalArtery): the 64
-- cells of its three grids in the form's order right after the request
-- number, then its named findings; the four Doppler boxes hold "X" or nothing.
CREATE TABLE Cardio..tbHrt_RenalArtery (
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
  Cell041 TEXT,
  Cell042 TEXT,
  Cell043 TEXT,
  Cell044 TEXT,
  Cell045 TEXT,
  Cell046 TEXT,
  Cell047 TEXT,
  Cell048 TEXT,
  Cell049 TEXT,
  Cell050 TEXT,
  Cell051 TEXT,
  Cell052 TEXT,
  Cell053 TEXT,
  Cell054 TEXT,
  Cell055 TEXT,
  Cell056 TEXT,
  Cell057 TEXT,
  Cell058 TEXT,
  Cell059 TEXT,
  Cell060 TEXT,
  Cell061 TEXT,
  Cell062 TEXT,
  Cell063 TEXT,
  Cell064 TEXT,
  ResultDate DATETIME,
  FileNum KEYTEXT,
  Indication TEXT,
  Summary TEXT,
  PSV TEXT,
  Comments TEXT,
  Interpretation TEXT,
  Technologist TEXT,
  Abdominal TEXT,
  Artery TEXT,
  RenalRight TEXT,
  RenalLeft TEXT
);

-- The arterial duplex study of both legs, one row per request
-- (sp_HrtArterialDuplexLower): the 88 cells of its grid, column by column,
-- right after the request number; then the ABI panel as typed, the
-- interpretation boxes as one check box string and the interpretation's text.
CREATE TABLE Cardio..tbHrt_ArterialDuplexLower (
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
  Cell041 TEXT,
  Cell042 TEXT,
  Cell043 TEXT,
  Cell044 TEXT,
  Cell045 TEXT,
  Cell046 TEXT,
  Cell047 TEXT,
  Cell048 TEXT,
  Cell049 TEXT,
  Cell050 TEXT,
  Cell051 TEXT,
  Cell052 TEXT,
  Cell053 TEXT,
  Cell054 TEXT,
  Cell055 TEXT,
  Cell056 TEXT,
  Cell057 TEXT,
  Cell058 TEXT,
  Cell059 TEXT,
  Cell060 TEXT,
  Cell061 TEXT,
  Cell062 TEXT,
  Cell063 TEXT,
  Cell064 TEXT,
  Cell065 TEXT,
  Cell066 TEXT,
  Cell067 TEXT,
  Cell068 TEXT,
  Cell069 TEXT,
  Cell070 TEXT,
  Cell071 TEXT,
  Cell072 TEXT,
  Cell073 TEXT,
  Cell074 TEXT,
  Cell075 TEXT,
  Cell076 TEXT,
  Cell077 TEXT,
  Cell078 TEXT,
  Cell079 TEXT,
  Cell080 TEXT,
  Cell081 TEXT,
  Cell082 TEXT,
  Cell083 TEXT,
  Cell084 TEXT,
  Cell085 TEXT,
  Cell086 TEXT,
  Cell087 TEXT,
  Cell088 TEXT,
  ResultDate DATETIME,
  FileNum KEYTEXT,
  Reason TEXT,
  Comments TEXT,
  Technologist TEXT,
  Pressure1 TEXT,
  Pressure2 TEXT,
  RightAnkle TEXT,
  LeftAnkle TEXT,
  HighArm1 TEXT,
  HighArm2 TEXT,
  ABI1 TEXT,
  ABI2 TEXT,
  Interpretation TEXT,
  Interpret TEXT
);

-- For the reports, each grid of the two studies as one row per grid row:
-- its caption from the study's settings row of today, then its cells from
-- left to right (the right kidney's or leg's columns before the left's).
CREATE VIEW Cardio..vwHrt_RenalArterySegmentGrid AS
  SELECT RequestNum, 1 AS RowNo, COALESCE((SELECT Artery1 FROM Cardio..tbHrt_Renal_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell001, '') AS C01, COALESCE(Cell005, '') AS C02, COALESCE(Cell009, '') AS C03, COALESCE(Cell013, '') AS C04, COALESCE(Cell017, '') AS C05, COALESCE(Cell021, '') AS C06, COALESCE(Cell025, '') AS C07, COALESCE(Cell029, '') AS C08 FROM Cardio..tbHrt_RenalArtery
UNION ALL
  SELECT RequestNum, 2 AS RowNo, COALESCE((SELECT Artery2 FROM Cardio..tbHrt_Renal_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell002, '') AS C01, COALESCE(Cell006, '') AS C02, COALESCE(Cell010, '') AS C03, COALESCE(Cell014, '') AS C04, COALESCE(Cell018, '') AS C05, COALESCE(Cell022, '') AS C06, COALESCE(Cell026, '') AS C07, COALESCE(Cell030, '') AS C08 FROM Cardio..tbHrt_RenalArtery
UNION ALL
  SELECT RequestNum, 3 AS RowNo, COALESCE((SELECT Artery3 FROM Cardio..tbHrt_Renal_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell003, '') AS C01, COALESCE(Cell007, '') AS C02, COALESCE(Cell011, '') AS C03, COALESCE(Cell015, '') AS C04, COALESCE(Cell019, '') AS C05, COALESCE(Cell023, '') AS C06, COALESCE(Cell027, '') AS C07, COALESCE(Cell031, '') AS C08 FROM Cardio..tbHrt_RenalArtery
UNION ALL
  SELECT RequestNum, 4 AS RowNo, COALESCE((SELECT Artery4 FROM Cardio..tbHrt_Renal_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell004, '') AS C01, COALESCE(Cell008, '') AS C02, COALESCE(Cell012, '') AS C03, COALESCE(Cell016, '') AS C04, COALESCE(Cell020, '') AS C05, COALESCE(Cell024, '') AS C06, COALESCE(Cell028, '') AS C07, COALESCE(Cell032, '') AS C08 FROM Cardio..tbHrt_RenalArtery;

CREATE VIEW Cardio..vwHrt_RenalArteryParenchymaGrid AS
  SELECT RequestNum, 1 AS RowNo, COALESCE((SELECT Paren1 FROM Cardio..tbHrt_Renal_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell033, '') AS C01, COALESCE(Cell036, '') AS C02, COALESCE(Cell039, '') AS C03, COALESCE(Cell042, '') AS C04, COALESCE(Cell045, '') AS C05, COALESCE(Cell048, '') AS C06, COALESCE(Cell051, '') AS C07, COALESCE(Cell054, '') AS C08 FROM Cardio..tbHrt_RenalArtery
UNION ALL
  SELECT RequestNum, 2 AS RowNo, COALESCE((SELECT Paren2 FROM Cardio..tbHrt_Renal_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell034, '') AS C01, COALESCE(Cell037, '') AS C02, COALESCE(Cell040, '') AS C03, COALESCE(Cell043, '') AS C04, COALESCE(Cell046, '') AS C05, COALESCE(Cell049, '') AS C06, COALESCE(Cell052, '') AS C07, COALESCE(Cell055, '') AS C08 FROM Cardio..tbHrt_RenalArtery
UNION ALL
  SELECT RequestNum, 3 AS RowNo, COALESCE((SELECT Paren3 FROM Cardio..tbHrt_Renal_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell035, '') AS C01, COALESCE(Cell038, '') AS C02, COALESCE(Cell041, '') AS C03, COALESCE(Cell044, '') AS C04, COALESCE(Cell047, '') AS C05, COALESCE(Cell050, '') AS C06, COALESCE(Cell053, '') AS C07, COALESCE(Cell056, '') AS C08 FROM Cardio..tbHrt_RenalArtery;

CREATE VIEW Cardio..vwHrt_RenalArterySizeGrid AS
  SELECT RequestNum, 1 AS RowNo, COALESCE((SELECT Size1 FROM Cardio..tbHrt_Renal_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell057, '') AS C01, COALESCE(Cell061, '') AS C02 FROM Cardio..tbHrt_RenalArtery
UNION ALL
  SELECT RequestNum, 2 AS RowNo, COALESCE((SELECT Size2 FROM Cardio..tbHrt_Renal_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell058, '') AS C01, COALESCE(Cell062, '') AS C02 FROM Cardio..tbHrt_RenalArtery
UNION ALL
  SELECT RequestNum, 3 AS RowNo, COALESCE((SELECT Size3 FROM Cardio..tbHrt_Renal_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell059, '') AS C01, COALESCE(Cell063, '') AS C02 FROM Cardio..tbHrt_RenalArtery
UNION ALL
  SELECT RequestNum, 4 AS RowNo, COALESCE((SELECT Size4 FROM Cardio..tbHrt_Renal_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell060, '') AS C01, COALESCE(Cell064, '') AS C02 FROM Cardio..tbHrt_RenalArtery;

CREATE VIEW Cardio..vwHrt_ArterialDuplexLowerGrid AS
  SELECT RequestNum, 1 AS RowNo, COALESCE((SELECT DopplerSignal1 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell001, '') AS C01, COALESCE(Cell023, '') AS C02, COALESCE(Cell045, '') AS C03, COALESCE(Cell067, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 2 AS RowNo, COALESCE((SELECT DopplerSignal2 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell002, '') AS C01, COALESCE(Cell024, '') AS C02, COALESCE(Cell046, '') AS C03, COALESCE(Cell068, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 3 AS RowNo, COALESCE((SELECT DopplerSignal3 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell003, '') AS C01, COALESCE(Cell025, '') AS C02, COALESCE(Cell047, '') AS C03, COALESCE(Cell069, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 4 AS RowNo, COALESCE((SELECT DopplerSignal4 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell004, '') AS C01, COALESCE(Cell026, '') AS C02, COALESCE(Cell048, '') AS C03, COALESCE(Cell070, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 5 AS RowNo, COALESCE((SELECT DopplerSignal5 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell005, '') AS C01, COALESCE(Cell027, '') AS C02, COALESCE(Cell049, '') AS C03, COALESCE(Cell071, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 6 AS RowNo, COALESCE((SELECT DopplerSignal6 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell006, '') AS C01, COALESCE(Cell028, '') AS C02, COALESCE(Cell050, '') AS C03, COALESCE(Cell072, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 7 AS RowNo, COALESCE((SELECT DopplerSignal7 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell007, '') AS C01, COALESCE(Cell029, '') AS C02, COALESCE(Cell051, '') AS C03, COALESCE(Cell073, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 8 AS RowNo, COALESCE((SELECT DopplerSignal8 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell008, '') AS C01, COALESCE(Cell030, '') AS C02, COALESCE(Cell052, '') AS C03, COALESCE(Cell074, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 9 AS RowNo, COALESCE((SELECT DopplerSignal9 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell009, '') AS C01, COALESCE(Cell031, '') AS C02, COALESCE(Cell053, '') AS C03, COALESCE(Cell075, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 10 AS RowNo, COALESCE((SELECT DopplerSignal10 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell010, '') AS C01, COALESCE(Cell032, '') AS C02, COALESCE(Cell054, '') AS C03, COALESCE(Cell076, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 11 AS RowNo, COALESCE((SELECT DopplerSignal11 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell011, '') AS C01, COALESCE(Cell033, '') AS C02, COALESCE(Cell055, '') AS C03, COALESCE(Cell077, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 12 AS RowNo, COALESCE((SELECT DopplerSignal12 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell012, '') AS C01, COALESCE(Cell034, '') AS C02, COALESCE(Cell056, '') AS C03, COALESCE(Cell078, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 13 AS RowNo, COALESCE((SELECT DopplerSignal13 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell013, '') AS C01, COALESCE(Cell035, '') AS C02, COALESCE(Cell057, '') AS C03, COALESCE(Cell079, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 14 AS RowNo, COALESCE((SELECT DopplerSignal14 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell014, '') AS C01, COALESCE(Cell036, '') AS C02, COALESCE(Cell058, '') AS C03, COALESCE(Cell080, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 15 AS RowNo, COALESCE((SELECT DopplerSignal15 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell015, '') AS C01, COALESCE(Cell037, '') AS C02, COALESCE(Cell059, '') AS C03, COALESCE(Cell081, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 16 AS RowNo, COALESCE((SELECT DopplerSignal16 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell016, '') AS C01, COALESCE(Cell038, '') AS C02, COALESCE(Cell060, '') AS C03, COALESCE(Cell082, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 17 AS RowNo, COALESCE((SELECT DopplerSignal17 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell017, '') AS C01, COALESCE(Cell039, '') AS C02, COALESCE(Cell061, '') AS C03, COALESCE(Cell083, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 18 AS RowNo, COALESCE((SELECT DopplerSignal18 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell018, '') AS C01, COALESCE(Cell040, '') AS C02, COALESCE(Cell062, '') AS C03, COALESCE(Cell084, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 19 AS RowNo, COALESCE((SELECT DopplerSignal19 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell019, '') AS C01, COALESCE(Cell041, '') AS C02, COALESCE(Cell063, '') AS C03, COALESCE(Cell085, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 20 AS RowNo, COALESCE((SELECT DopplerSignal20 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell020, '') AS C01, COALESCE(Cell042, '') AS C02, COALESCE(Cell064, '') AS C03, COALESCE(Cell086, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 21 AS RowNo, COALESCE((SELECT DopplerSignal21 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell021, '') AS C01, COALESCE(Cell043, '') AS C02, COALESCE(Cell065, '') AS C03, COALESCE(Cell087, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower
UNION ALL
  SELECT RequestNum, 22 AS RowNo, COALESCE((SELECT DopplerSignal22 FROM Cardio..tbHrt_ArterialLower_Normal ORDER BY RowNo LIMIT 1), '') AS Caption, COALESCE(Cell022, '') AS C01, COALESCE(Cell044, '') AS C02, COALESCE(Cell066, '') AS C03, COALESCE(Cell088, '') AS C04 FROM Cardio..tbHrt_ArterialDuplexLower;

-- The arterial study's interpretation boxes, "X" for each ticked one, read
-- from its check box string (one digit and a bar per box).
CREATE VIEW Cardio..vwHrt_ArterialDuplexLowerBoxes AS
SELECT RequestNum,
  CASE SUBSTR(COALESCE(Interpretation, ''), 1, 1) WHEN '1' THEN 'X' ELSE '' END AS Box00,
  CASE SUBSTR(COALESCE(Interpretation, ''), 3, 1) WHEN '1' THEN 'X' ELSE '' END AS Box01,
  CASE SUBSTR(COALESCE(Interpretation, ''), 5, 1) WHEN '1' THEN 'X' ELSE '' END AS Box02,
  CASE SUBSTR(COALESCE(Interpretation, ''), 7, 1) WHEN '1' THEN 'X' ELSE '' END AS Box03,
  CASE SUBSTR(COALESCE(Interpretation, ''), 9, 1) WHEN '1' THEN 'X' ELSE '' END AS Box04,
  CASE SUBSTR(COALESCE(Interpretation, ''), 11, 1) WHEN '1' THEN 'X' ELSE '' END AS Box05,
  CASE SUBSTR(COALESCE(Interpretation, ''), 13, 1) WHEN '1' THEN 'X' ELSE '' END AS Box06,
  CASE SUBSTR(COALESCE(Interpretation, ''), 15, 1) WHEN '1' THEN 'X' ELSE '' END AS Box07,
  CASE SUBSTR(COALESCE(Interpretation, ''), 17, 1) WHEN '1' THEN 'X' ELSE '' END AS Box08,
  CASE SUBSTR(COALESCE(Interpretation, ''), 19, 1) WHEN '1' THEN 'X' ELSE '' END AS Box09,
  CASE SUBSTR(COALESCE(Interpretation, ''), 21, 1) WHEN '1' THEN 'X' ELSE '' END AS Box10,
  CASE SUBSTR(COALESCE(Interpretation, ''), 23, 1) WHEN '1' THEN 'X' ELSE '' END AS Box11,
  CASE SUBSTR(COALESCE(Interpretation, ''), 25, 1) WHEN '1' THEN 'X' ELSE '' END AS Box12,
  CASE SUBSTR(COALESCE(Interpretation, ''), 27, 1) WHEN '1' THEN 'X' ELSE '' END AS Box13,
  CASE SUBSTR(COALESCE(Interpretation, ''), 29, 1) WHEN '1' THEN 'X' ELSE '' END AS Box14,
  CASE SUBSTR(COALESCE(Interpretation, ''), 31, 1) WHEN '1' THEN 'X' ELSE '' END AS Box15,
  CASE SUBSTR(COALESCE(Interpretation, ''), 33, 1) WHEN '1' THEN 'X' ELSE '' END AS Box16,
  CASE SUBSTR(COALESCE(Interpretation, ''), 35, 1) WHEN '1' THEN 'X' ELSE '' END AS Box17,
  CASE SUBSTR(COALESCE(Interpretation, ''), 37, 1) WHEN '1' THEN 'X' ELSE '' END AS Box18,
  CASE SUBSTR(COALESCE(Interpretation, ''), 39, 1) WHEN '1' THEN 'X' ELSE '' END AS Box19,
  CASE SUBSTR(COALESCE(Interpretation, ''), 41, 1) WHEN '1' THEN 'X' ELSE '' END AS Box20,
  CASE SUBSTR(COALESCE(Interpretation, ''), 43, 1) WHEN '1' THEN 'X' ELSE '' END AS Box21,
  CASE SUBSTR(COALESCE(Interpretation, ''), 45, 1) WHEN '1' THEN 'X' ELSE '' END AS Box22,
  CASE SUBSTR(COALESCE(Interpretation, ''), 47, 1) WHEN '1' THEN 'X' ELSE '' END AS Box23,
  CASE SUBSTR(COALESCE(Interpretation, ''), 49, 1) WHEN '1' THEN 'X' ELSE '' END AS Box24,
  CASE SUBSTR(COALESCE(Interpretation, ''), 51, 1) WHEN '1' THEN 'X' ELSE '' END AS Box25,
  CASE SUBSTR(COALESCE(Interpretation, ''), 53, 1) WHEN '1' THEN 'X' ELSE '' END AS Box26,
  CASE SUBSTR(COALESCE(Interpretation, ''), 55, 1) WHEN '1' THEN 'X' ELSE '' END AS Box27
FROM Cardio..tbHrt_ArterialDuplexLower;
