/*
 * Fills the tables that the result tests start from and offers two short readers for checking what
 * a save wrote. seedRequest links patient H1, visit V1, exam ECG01, doctors D1 and R1 and request
 * Q1 by fixed IDs, which the tests repeat as literals.
 */
#pragma once
// One charged ECG request of a patient on file, with its ward copies waiting.
#include "support/workstation.h"

#include <QDateTime>

namespace results_test {

// The status goes to the master row alone; the ward rows are X whatever is passed. The ward log
// book gets two identical rows for N1, so an update by that number has to reach both.
inline void seedRequest(platform::db::Connection& db, const QString& status = QStringLiteral("X"))
{
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('ECG01', 'RESTING ECG', 'I')");
    db.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title) VALUES "
               "('D1', 'REYES', 'JOSE', 'MARIA', 'FPCP'), ('R1', 'SANTOS', 'ANA', '', 'M.D.')");
    db.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) "
               "VALUES ('H1', 'CRUZ', 'PEDRO', 'LIM', ?, 'M')",
               {QDateTime(QDate(1980, 5, 2), QTime(0, 0))});
    db.execute("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate) VALUES ('V1', 'H1', ?)",
               {QDateTime(QDate(2026, 12, 1), QTime(8, 0))});
    db.execute("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, DoctorID, PatientType, RefNum, NurseRequestNum, "
               "FormType, RequestStatus, TransDate) VALUES ('Q1', 'H1', 'V1', 'ECG01', 'D1', 'O', 'C1H', 'N1', 'I', ?, ?)",
               {status, QDateTime(QDate(2026, 12, 20), QTime(9, 0))});
    db.execute("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, RecordStatus) "
               "VALUES ('N1', 'V1', 'HS', 'ECG01', 'X')");
    db.execute("INSERT INTO Station..tbNurseLogBook (IdNum, ItemID, RevenueID, RequestNum, RecordStatus) VALUES "
               "('V1', 'ECG01', 'HS', 'N1', 'X'), ('V1', 'ECG01', 'HS', 'N1', 'X')");
}

inline QString one(platform::db::Connection& db, const QString& sql)
{
    const auto rows = db.query(sql);
    return rows.empty() ? QStringLiteral("<none>") : rows.first().text(0);
}

inline int count(platform::db::Connection& db, const QString& table)
{
    // COUNT(*) yields a row even for an empty table, so first() needs no check.
    return db.query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).first().text(0).toInt();
}

} // namespace results_test
