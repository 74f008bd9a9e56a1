-- A walk-in patient's occupation, which the arterial and ECG forms show.
ALTER TABLE Patient_Data..tbCashPatient ADD Occupation VARCHAR(60);
