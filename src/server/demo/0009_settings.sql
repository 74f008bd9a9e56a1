-- Markup: 30% stat, 20% on a holiday, a Sunday or after 5 P.M., 50% for both.
INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('1', 30);
INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('2', 20);
INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('3', 50);
-- The grid duplex exams and the settings window of each.
INSERT INTO Cardio..tbcohrtexam (hsexamid, FormType) VALUES ('HS021', 'A');
INSERT INTO Cardio..tbcohrtexam (hsexamid, FormType) VALUES ('HS002', 'A');
INSERT INTO Cardio..tbcohrtexam (hsexamid, FormType) VALUES ('HS011', 'B');
INSERT INTO Cardio..tbcohrtexam (hsexamid, FormType) VALUES ('HS013', 'C');
INSERT INTO Cardio..tbcohrtexam (hsexamid, FormType) VALUES ('HS010', 'D');
INSERT INTO Cardio..tbcohrtexam (hsexamid, FormType) VALUES ('HS004', 'D');
-- A program access entry that is no longer offered.
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES ('13', 'Receivable Entry', 'I');
