-- An empty access code signs nobody in: a row holding one grants nothing, and
-- none is stored from now on. An enciphered code opens with the cipher's
-- two-character start value, so one no longer than that is an empty code.
DELETE FROM Station..tbUserDepartmentAccess WHERE length(trim(AccessCode)) <= 2;
ALTER TABLE Station..tbUserDepartmentAccess ADD CONSTRAINT ckUserDepartmentAccessCode CHECK (length(trim(AccessCode)) > 2);
