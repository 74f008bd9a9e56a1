/*
 * Seeds one database, over the caller's connection, with fixed rows whose ids, names, dates and
 * amounts the tests compare literally. People go into the master table first, and the admissions
 * and visits refer to them by hospital number; walk-ins have a table of their own, and the cash
 * assessments name either kind. Each lambda binds its values as parameters and turns a null
 * pointer or a false flag into SQL NULL. No transaction is opened here, and a changed row or date
 * shifts expected lists in both test files.
 */
#pragma once
// A few patients of every kind and some cash assessments, for the patient
// lists and Cash Link: open, billed and cash-basis admissions; company,
// personal, billed and foundation visits; walk-ins; paid, unpaid, charged
// and revoked assessments.
#include "platform/db/connection.h"

#include <QDateTime>

namespace support {

inline void addPatientListFixture(platform::db::Connection& c)
{
    // A null middle name is stored as NULL, not as an empty string. Everybody shares one birth
    // date, so searches can tell people apart by name and number only.
    const auto master = [&](const char* hosp, const char* last, const char* first, const char* middle) {
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate) VALUES (?, ?, ?, ?, ?)"),
                  {QString::fromUtf8(hosp), QString::fromUtf8(last), QString::fromUtf8(first), middle ? QVariant(QString::fromUtf8(middle)) : QVariant(),
                   QDateTime(QDate(1980, 6, 15), QTime(0, 0))});
    };
    // Three people share a last name and a fourth shares its first four letters, so a search for
    // SANT finds one more admission than a search for SANTOS.
    master("P001", "SANTOS", "MARIA", "REYES");
    master("P002", "SANTOS", "JOSE", nullptr);
    master("P003", "SANTIAGO", "ANA", "LIM");
    master("P004", "O'BRIEN", "PAT", nullptr);
    master("P005", "SANTOS", "MARIO", nullptr);

    const QDateTime admitted(QDate(2026, 3, 1), QTime(8, 30));
    // Writes two rows under the same IdNum. Dates count from the admission on 1 March 2026: a
    // billed one gets 3 March, a discharged one 4 March, and a false flag leaves the date NULL.
    const auto admission = [&](const char* id, const char* hosp, bool discharged, bool billed, int okey) {
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, DischargeDate, BillingDate, RoomID, AccountNum, "
                                 "AttendingDr1, Age) VALUES (?, ?, ?, ?, ?, '101', 'C001', 'D01', '45')"),
                  {QString::fromUtf8(id), QString::fromUtf8(hosp), admitted, discharged ? QVariant(admitted.addDays(3)) : QVariant(),
                   billed ? QVariant(admitted.addDays(2)) : QVariant()});
        // OkeyHS 1 is listed as "Okey" and 0 as "Not Okey", which is the cash basis mark.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient2 (IdNum, AdmissionTypeID, OkeyHS) VALUES (?, 'RG', ?)"), {QString::fromUtf8(id), okey});
    };
    admission("I001", "P001", false, false, 1);
    admission("I002", "P002", false, true, 0); // billed and under cash basis
    admission("I003", "P003", false, false, 0); // under cash basis
    admission("I004", "P004", true, true, 1);   // discharged
    admission("I005", "P005", false, false, 1);

    // All visits share one AdmDate, so that date alone cannot give the order O004 to O001 that the
    // tests expect. An account equal to the hospital number makes the visit personal; billing
    // falls on 2 March.
    const auto visit = [&](const char* id, const char* hosp, const char* account, bool billed, int foundation) {
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum, Varsenne, AttendingDr1, BillingDate) "
                                 "VALUES (?, ?, ?, ?, ?, 'D01', ?)"),
                  {QString::fromUtf8(id), QString::fromUtf8(hosp), admitted, QString::fromUtf8(account), foundation,
                   billed ? QVariant(admitted.addDays(1)) : QVariant()});
    };
    visit("O001", "P001", "C001", false, 0);
    visit("O002", "P002", "P002", false, 0); // on the patient's own account
    visit("O003", "P003", "C001", true, 0);  // billed
    visit("O004", "P004", "P004", true, 1);  // foundation patient, billed and personal
    c.execute(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D01', 'REYES', 'JOSE', 'CRUZ')"));

    // Walk-ins carry a typed age and no birth date, and no master row.
    const auto walkIn = [&](const char* hosp, const char* last, const char* first, const char* middle) {
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName, Age, Sex) VALUES (?, ?, ?, ?, '40', 'M')"),
                  {QString::fromUtf8(hosp), QString::fromUtf8(last), QString::fromUtf8(first), middle ? QVariant(QString::fromUtf8(middle)) : QVariant()});
    };
    walkIn("W001", "LOPEZ", "RAFAEL", "GO");
    walkIn("W002", "TAN", "GRACE", nullptr);

    c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('HS001', '2D ECHO', 'A')"));
    // The id is bound twice, as IdNum and as HospNum. ORDate is filled only together with a
    // receipt number.
    const auto line = [&](const char* assess, const char* request, const char* id, const char* name, const char* item, const char* revenue,
                          const char* amount, const char* package, const char* orNum, bool charged, const char* status) {
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtCashAssessment (AssessNum, RequestNum, IdNum, HospNum, PatientName, TransDate, ItemID, "
                                 "RevenueID, DepartmentID, Quantity, Amount, UserID, DoctorID, PackageID, RecordStatus, ORNum, ORDate, ChargedDate) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'HS', 1, ?, '1001', 'D01', ?, ?, ?, ?, ?)"),
                  {QString::fromUtf8(assess), QString::fromUtf8(request), QString::fromUtf8(id), QString::fromUtf8(id), QString::fromUtf8(name),
                   admitted, QString::fromUtf8(item), QString::fromUtf8(revenue), QString::fromUtf8(amount),
                   package ? QVariant(QString::fromUtf8(package)) : QVariant(), QString::fromUtf8(status),
                   orNum ? QVariant(QString::fromUtf8(orNum)) : QVariant(), orNum ? QVariant(admitted) : QVariant(),
                   charged ? QVariant(admitted.addDays(1)) : QVariant()});
    };
    // Paid, waiting: an exam, a reader's fee and a package item (inside its package line).
    line("HS1", "HS11", "W001", "LOPEZ, RAFAEL GO", "HS001", "HS", "800.50", nullptr, "OR1001", false, "A");
    // Under revenue MD the item is a doctor's number, not an exam. With the line above, the
    // receipt comes to 800.50 + 200 = 1000.50.
    line("HS1", "HS12", "W001", "LOPEZ, RAFAEL GO", "D01", "MD", "200", nullptr, "OR1001", false, "A");
    // Its PackageID keeps these 99 out of the total, which stays 1000.50 and not 1099.50.
    line("HS1", "HS12", "W001", "LOPEZ, RAFAEL GO", "HS001", "HS", "99", "PK01", "OR1001", false, "A");
    // Not paid yet.
    line("HS2", "HS21", "W002", "TAN, GRACE ", "HS001", "HS", "800", nullptr, nullptr, false, "A");
    // Paid and already charged.
    line("HS3", "HS31", "W002", "TAN, GRACE ", "HS001", "HS", "800", nullptr, "OR1002", true, "A");
    // Paid, then revoked.
    line("HS4", "HS41", "W002", "TAN, GRACE ", "HS001", "HS", "800", nullptr, "OR1003", false, "R");
    // Paid, waiting, a patient whose name holds a comma after the last name only.
    line("HS5", "HS51", "P001", "SANTOS, MARIA REYES", "HS001", "HS", "750", nullptr, "OR1004", false, "A");
}

} // namespace support
