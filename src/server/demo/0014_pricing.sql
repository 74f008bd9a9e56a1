INSERT INTO Build_File..tbCoAccountClass (AccountNum, Class) VALUES ('C001', 'C');
INSERT INTO Build_File..tbCoAccountClass (AccountNum, Class) VALUES ('C002', 'P');
INSERT INTO Build_File..tbCoAccountClass (AccountNum, Class) VALUES ('C003', 'C');
INSERT INTO Build_File..tbCoAccountClass (AccountNum, Class) VALUES ('C004', 'P');
