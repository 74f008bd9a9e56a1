-- The captions of the carotid, renal and lower arterial duplex grids, one
-- settings row per exam. RowNo orders the rows, so that the row a form
-- loads is the row its save changes.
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
