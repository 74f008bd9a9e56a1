-- An empty access code signs nobody in: a row holding one grants nothing, and
-- none is stored from now on.
DELETE FROM Station..tbUserDepartmentAccess WHERE trim(AccessCode) = '';
ALTER TABLE Station..tbUserDepartmentAccess ADD CONSTRAINT ckUserDepartmentAccessCode CHECK (trim(AccessCode) <> '');
