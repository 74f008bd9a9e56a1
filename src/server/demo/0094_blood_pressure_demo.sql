-- A 24-hour blood pressure monitoring waiting on the result worklist: its
-- form opens for "G" at NORBA (elsewhere the letter is another client's form).
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Outpatient, FixRate, IsSpecial, isPackage, ProfFeeA, ProfFeeB, ProfFeeC, ProfFeeD, ProfFeeE) SELECT 'HSBP1', '24-HOUR BLOOD PRESSURE MONITORING', 'G', 3150, 3250, 3350, 3450, 3550, 3650, 3750, 3850, 3100, 'N', 0, 0, 340, 390, 440, 490, 540
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HSBP1');
INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, DoctorID, PatientType, RefNum, UserID, FormType, Quantity, RevenueID, RequestStatus, TransDate) VALUES ('BP000001', 'P000018', 'O0000018', 'HSBP1', 3100, '0001', 'O', 'C000114H', '1001', 'G', 1, 'HS', 'X', '2026-12-26 10:30:00');
