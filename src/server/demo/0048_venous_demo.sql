-- The venous duplex scan of the legs, so that every venous grid form can be
-- reached from a request; kept when a database already has it.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Outpatient, FixRate, IsSpecial, isPackage, ProfFeeA, ProfFeeB, ProfFeeC, ProfFeeD, ProfFeeE) SELECT 'HS034', 'VENOUS DUPLEX SCAN LOWER EXTREMITIES', 'V', 3650, 3750, 3850, 3950, 4050, 4150, 4250, 4350, 3600, 'N', 0, 0, 390, 440, 490, 540, 590
WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoHsExam WHERE HsExamID = 'HS034');
