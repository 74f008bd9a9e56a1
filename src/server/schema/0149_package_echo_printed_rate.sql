-- The adult heart rate a print shows travels with the lines the printing
-- workstation staged (Cardio..sp_Hrt_UpdateAdditionalInfo_EchoAdult with
-- type 1), never in a row of the request that every workstation shares.
ALTER TABLE Cardio..tbHrt_ExamEcho_Adult_Rep ADD PrintHR TEXT;
ALTER TABLE Cardio..tbHrt_ExamEcho_AdultInfo DROP COLUMN PrintHR;
