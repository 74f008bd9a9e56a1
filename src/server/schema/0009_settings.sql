-- The markup percentages request entry adds to an exam's price: MarkupID '1'
-- stat, '2' holiday, Sunday or after 5 P.M., '3' both (10 means ten per cent).
CREATE TABLE Cardio..tbhrtMarkup (
  MarkupID KEYTEXT PRIMARY KEY,
  Markup INTEGER
);

-- The exams whose grid result form has a settings window, by settings letter:
-- 'A' venous lower, 'B' carotid, 'C' renal, 'D' arterial lower. These letters
-- are not the result-form letters of the exam catalogue.
CREATE TABLE Cardio..tbcohrtexam (
  hsexamid KEYTEXT PRIMARY KEY,
  FormType VARCHAR(1)
);
