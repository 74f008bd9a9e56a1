// Procedures of the result worklist: the charged requests that wait for their
// result, all of them or found by the patient's name or number, and the same
// lists for cancelling a request. Every search narrows by an index (a prefix
// range on the patient's name or on the request's admission or hospital
// number) before anything is joined, and typed wildcards mean themselves.
// Also the keeping of the coded interpretations that result forms pick from.
#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/text_match.h"

namespace server {
namespace {

using namespace platform::db;

// The grid's headings; the worklist reads the request number at 5, the
// hospital and admission numbers at 7 and 8, the reference at 9 (cancel
// lists: the exam code at 9, the reference at 10, the revenue at 11).
const QStringList kWaitingColumns{QStringLiteral("Last Name"),   QStringLiteral("First Name"),   QStringLiteral("Middle Name"),
                                  QStringLiteral("Exam"),        QStringLiteral("Trans. Date"),  QStringLiteral("Request No."),
                                  QStringLiteral("Type"),        QStringLiteral("Hospital No."), QStringLiteral("Admission No."),
                                  QStringLiteral("Reference")};
const QStringList kCancelColumns = QStringList(kWaitingColumns.mid(0, 9))
                                   << QStringLiteral("Exam Code") << QStringLiteral("Reference") << QStringLiteral("Revenue");
constexpr int kTransDate = 4;

enum class List { Waiting, Cancel };

// A cash patient's name is read only for the few requests that have no
// patient-master row, one key look-up each, never by joining every cash patient.
QString patientName(const char* column)
{
    return QStringLiteral("COALESCE(p.%1, (SELECT c.%1 FROM Patient_Data..tbCashPatient c WHERE c.HospNum = r.HospNum))")
        .arg(QLatin1String(column));
}

QString selectList(List list)
{
    const QString tail = list == List::Waiting ? QStringLiteral("r.RefNum") : QStringLiteral("r.ItemID, r.RefNum, r.RevenueID");
    return QStringLiteral("SELECT %1, %2, %3, COALESCE(e.HSExam, r.ItemID), r.TransDate, r.RequestNum, r.PatientType, r.HospNum, r.IdNum, %4 "
                          "FROM Cardio..tbHrtMaster r "
                          "LEFT JOIN Patient_Data..tbMaster p ON p.HospNum = r.HospNum "
                          "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = r.ItemID "
                          "WHERE r.RequestStatus = 'X' ")
        .arg(patientName("LastName"), patientName("FirstName"), patientName("MiddleName"), tail);
}

Rows listed(Connection& c, List list, const QString& where, const QVariantList& params)
{
    const Rows rows = c.query(selectList(list) + where + QStringLiteral(" ORDER BY r.TransDate, r.RequestNum"), params);
    const QStringList& names = list == List::Waiting ? kWaitingColumns : kCancelColumns;
    Rows out(names, {});
    for (int r = 0; r < rows.size(); ++r) {
        QVector<QVariant> cells(names.size());
        for (int col = 0; col < names.size(); ++col)
            cells[col] = rows.value(r, col);
        if (!cells[kTransDate].isNull())
            cells[kTransDate] = platform::fromDatabase(cells[kTransDate]);
        out.append(std::move(cells));
    }
    return out;
}

QVariantList bounds(const QString& typed) { return prefixRange(typed.trimmed()); }

// How many patients, on file and paid in cash, a name narrows to, counted up to `cap`.
int patientsOfName(Connection& c, const QVariantList& last, int cap)
{
    const QString count = QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM %1 WHERE LastName >= ? AND LastName < ? LIMIT %2) n");
    int found = 0;
    for (const char* table : {"Patient_Data..tbMaster", "Patient_Data..tbCashPatient"})
        found += c.query(count.arg(QLatin1String(table)).arg(cap), last).first().text(0).toInt();
    return found;
}

// The patients of the name, on file or paid in cash: the last name by the
// name index; a first name, which the worklist sends without blanks, matches
// the stored one with its blanks taken out. A short name of many patients
// would have PostgreSQL gather them all first; there each waiting request
// then looks its own patient up instead, so that no name search costs more
// than the whole list.
Rows byName(Connection& c, List list, const QString& last, const std::optional<QString>& first)
{
    constexpr int kManyPatients = 500;
    QString patients = QStringLiteral("SELECT HospNum FROM %1 n WHERE LastName >= ? AND LastName < ?");
    QVariantList one = bounds(last);
    if (first) {
        patients += QStringLiteral(" AND replace(lower(COALESCE(FirstName, '')), ' ', '') LIKE ? ESCAPE '\\'");
        one << escapeLike(first->trimmed().toLower()) + '%';
    }
    const QString master = patients.arg(QStringLiteral("Patient_Data..tbMaster"));
    const QString cash = patients.arg(QStringLiteral("Patient_Data..tbCashPatient"));
    if (c.backend() == Backend::PostgreSQL && patientsOfName(c, bounds(last), kManyPatients) >= kManyPatients) {
        // OFFSET 0 keeps each look-up with its request rather than joined up front.
        const QString own = QStringLiteral("EXISTS (%1 AND n.HospNum = r.HospNum OFFSET 0)");
        return listed(c, list, QStringLiteral("AND (") + own.arg(master) + QStringLiteral(" OR ") + own.arg(cash) + QStringLiteral(")"),
                      one + one);
    }
    return listed(c, list, QStringLiteral("AND r.HospNum IN (") + master + QStringLiteral(" UNION ALL ") + cash + QStringLiteral(")"), one + one);
}

Rows byColumn(Connection& c, List list, const char* column, const QString& typed)
{
    return listed(c, list, QStringLiteral("AND r.%1 >= ? AND r.%1 < ?").arg(QLatin1String(column)), bounds(typed));
}

template <List list>
Rows all(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("worklist"), args, {0});
    return listed(c, list, QString(), {});
}

template <List list>
Rows lastName(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("worklist by last name"), args, {1});
    return byName(c, list, argText(args, 0), std::nullopt);
}

template <List list>
Rows firstName(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("worklist by first name"), args, {2});
    return byName(c, list, argText(args, 0), argText(args, 1));
}

template <List list>
Rows idNum(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("worklist by admission"), args, {1});
    return byColumn(c, list, "IdNum", argText(args, 0));
}

template <List list>
Rows hospNum(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("worklist by hospital number"), args, {1});
    return byColumn(c, list, "HospNum", argText(args, 0));
}

// Code "NEW" adds an entry under the next free code ("006" after "005");
// any other code replaces that entry's texts, and a code no entry has is
// refused rather than saving nothing.
Rows saveNormalValues(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_SaveNormalValues"), args, {3});
    QString code = argTrimmed(args, 0);
    const QString description = argTrimmed(args, 1);
    const QString interpretation = argText(args, 2);
    if (code != QLatin1String("NEW")) {
        if (c.execute(QStringLiteral("UPDATE Build_File..tbcoHSNormalValues SET Description = ?, Interpretation = ? WHERE Code = ?"),
                      {description, interpretation, code}) == 0)
            throw DbError(QStringLiteral("spHrt_SaveNormalValues: no coded interpretation has the code '%1'.").arg(code));
        return {};
    }
    // Drawn from a counter, so that two workstations adding at once get two codes.
    do
        code = QStringLiteral("%1").arg(c.nextCounter(QStringLiteral("NormalValuesCode")), 3, 10, QLatin1Char('0'));
    while (!c.query(QStringLiteral("SELECT Code FROM Build_File..tbcoHSNormalValues WHERE Code = ?"), {code}).empty());
    c.execute(QStringLiteral("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES (?, ?, ?)"),
              {code, description, interpretation});
    return {};
}

Rows deleteNormalValues(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_DeleteNormalValues"), args, {1});
    c.execute(QStringLiteral("DELETE FROM Build_File..tbcoHSNormalValues WHERE Code = ?"), {argTrimmed(args, 0)});
    return {};
}

} // namespace

QUELLIX_PROCEDURE("Build_File..spHrt_SaveNormalValues", saveNormalValues);
QUELLIX_PROCEDURE("Build_File..spHrt_DeleteNormalValues", deleteNormalValues);
QUELLIX_PROCEDURE("Cardio..sp_hrtgetresultsentry", all<List::Waiting>);
QUELLIX_PROCEDURE("Cardio..sp_hrtgetpatientbylastname", lastName<List::Waiting>);
QUELLIX_PROCEDURE("Cardio..sp_hrtgetpatientbyfirstname", firstName<List::Waiting>);
QUELLIX_PROCEDURE("Cardio..sp_hrtgetpatientbyidnum", idNum<List::Waiting>);
QUELLIX_PROCEDURE("Cardio..sp_hrtgetpatientbyhospnum", hospNum<List::Waiting>);
QUELLIX_PROCEDURE("Cardio..sp_hrtgetcancelrequest", all<List::Cancel>);
QUELLIX_PROCEDURE("Cardio..sp_hrtgetcancelbylastname", lastName<List::Cancel>);
QUELLIX_PROCEDURE("Cardio..sp_hrtgetcancelbyfirstname", firstName<List::Cancel>);
QUELLIX_PROCEDURE("Cardio..sp_hrtgetcancelbyidnum", idNum<List::Cancel>);
QUELLIX_PROCEDURE("Cardio..sp_hrtgetcancelbyhospnum", hospNum<List::Cancel>);

} // namespace server
