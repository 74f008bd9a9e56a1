-- One row per package whose item list was saved: the row a save locks first,
-- so that two saves of one package follow each other.
CREATE TABLE Cardio..tbHrtPackages (
  PackageID KEYTEXT PRIMARY KEY,
  Version INTEGER NOT NULL DEFAULT 0,
  UpdatedBy KEYTEXT,
  UpdatedDate DATETIME
);

-- The exams a package exam is made of.
CREATE TABLE Cardio..tbHrtPackageExams (
  PackageID KEYTEXT NOT NULL,
  ExamID KEYTEXT NOT NULL,
  PRIMARY KEY (PackageID, ExamID)
);
