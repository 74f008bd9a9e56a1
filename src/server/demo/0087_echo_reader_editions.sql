-- The cardiosonogram's reading cardiologists: five read on the measurement
-- page, one on the two-dimensional and wall-motion page with the Doppler page.
INSERT INTO Cardio..tbHrtEchoReaderFormat (FormName, ReaderCode, Format) SELECT 'frmEchoCardiosonogram', '0002', 1
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtEchoReaderFormat WHERE FormName = 'frmEchoCardiosonogram' AND ReaderCode = '0002');
INSERT INTO Cardio..tbHrtEchoReaderFormat (FormName, ReaderCode, Format) SELECT 'frmEchoCardiosonogram', '0004', 1
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtEchoReaderFormat WHERE FormName = 'frmEchoCardiosonogram' AND ReaderCode = '0004');
INSERT INTO Cardio..tbHrtEchoReaderFormat (FormName, ReaderCode, Format) SELECT 'frmEchoCardiosonogram', '0006', 1
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtEchoReaderFormat WHERE FormName = 'frmEchoCardiosonogram' AND ReaderCode = '0006');
INSERT INTO Cardio..tbHrtEchoReaderFormat (FormName, ReaderCode, Format) SELECT 'frmEchoCardiosonogram', '0008', 1
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtEchoReaderFormat WHERE FormName = 'frmEchoCardiosonogram' AND ReaderCode = '0008');
INSERT INTO Cardio..tbHrtEchoReaderFormat (FormName, ReaderCode, Format) SELECT 'frmEchoCardiosonogram', '0009', 1
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtEchoReaderFormat WHERE FormName = 'frmEchoCardiosonogram' AND ReaderCode = '0009');
INSERT INTO Cardio..tbHrtEchoReaderFormat (FormName, ReaderCode, Format) SELECT 'frmEchoCardiosonogram', '0010', 2
WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrtEchoReaderFormat WHERE FormName = 'frmEchoCardiosonogram' AND ReaderCode = '0010');
