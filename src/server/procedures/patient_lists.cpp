// Procedures of the patient lists of request entry and of Cash Link: the
// patients a clerk may charge, the paid cash assessments waiting for their
// requests, and the previous-patient search. Every search runs on an index
// (a prefix range on a name or number, or the few open admissions) and lists
// every match, which the grid reads as it shows them. Results are shaped here, so both
// backends answer with the same column names and value types.
#include "platform/core/age.h"
#include "platform/core/date_text.h"
#include "platform/core/person_name.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "platform/db/text_match.h"

#include <QSet>
#include <algorithm>

namespace server {
namespace {

using platform::Money;
using namespace platform::db;

enum class Kind { Text, Date, Money, Quantity };

struct Column {
    const char* name;
    Kind kind = Kind::Text;
};

QVariant shapedValue(const QVariant& v, Kind kind)
{
    if (v.isNull())
        return {};
    switch (kind) {
    case Kind::Text: return v.toString();
    case Kind::Date: {
        const QDateTime moment = platform::fromDatabase(v);
        return moment.isValid() ? QVariant(moment) : QVariant();
    }
    case Kind::Money: return Money::fromText(v.toString()).format0_00();
    case Kind::Quantity: return quantityText(v);
    }
    return {};
}

// The query's columns, by position, under the names and types given.
Rows shaped(const Rows& in, const QList<Column>& columns)
{
    QStringList names;
    for (const Column& c : columns)
        names << QString::fromLatin1(c.name);
    Rows out(names, {});
    for (int r = 0; r < in.size(); ++r) {
        QVector<QVariant> row(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row[i] = shapedValue(in.value(r, i), columns[i].kind);
        out.append(std::move(row));
    }
    return out;
}

// The bounds of every text beginning with the typed text, trimmed; an empty
// text still binds as text (a null bound would match nothing).
QVariantList prefixBounds(const QString& typed)
{
    const QString t = typed.trimmed();
    return platform::db::prefixRange(t.isEmpty() ? QStringLiteral("") : t);
}

struct Filter {
    QString where;
    QVariantList params;
};

// The typed name: the last name narrows by the name index; a first name
// (and middle name) typed after a comma filters what is left. Where the rows
// come from a small set already (the open admissions), `indexed` is False:
// the name then only filters, so that no plan walks the name index of every
// patient the hospital ever had.
Filter nameFilter(const QString& alias, const QString& last, const std::optional<QString>& first, bool indexed = true)
{
    Filter f;
    if (indexed)
        f = {QStringLiteral("%1.LastName >= ? AND %1.LastName < ?").arg(alias), prefixBounds(last)};
    else
        f = {QStringLiteral("lower(%1.LastName) >= lower(?) AND lower(%1.LastName) < lower(?)").arg(alias), prefixBounds(last)};
    if (first) {
        // The first word bounds the first name inside the name index; the
        // whole text then filters first and middle name together.
        const QString typed = first->trimmed();
        if (indexed) {
            f.where += QStringLiteral(" AND %1.FirstName >= ? AND %1.FirstName < ?").arg(alias);
            f.params << prefixBounds(typed.section(' ', 0, 0));
        }
        f.where += QStringLiteral(" AND lower(COALESCE(%1.FirstName, '') || ' ' || COALESCE(%1.MiddleName, '')) LIKE lower(?) ESCAPE '\\'").arg(alias);
        f.params << platform::db::escapeLike(typed) + '%';
    }
    return f;
}

Filter prefixFilter(const QString& column, const QString& typed)
{
    return {QStringLiteral("%1 >= ? AND %1 < ?").arg(column), prefixBounds(typed)};
}

// ---- The patient lists of charging (type letter first) -------------------

enum class SearchBy { All, Name, AdmissionNo, HospitalNo };

struct Search {
    SearchBy by = SearchBy::All;
    QString text;                // the name's last part, or the number
    std::optional<QString> first; // the name after the comma
};

struct PatientKind {
    QString select;   // ends in a WHERE clause, or "WHERE 1 = 1"
    QString nameAlias;
    // How the name condition (%1) enters the WHERE clause.
    QString nameCondition;
    bool nameIndexed;
    QString idColumn;
    QString hospColumn;
    QString nameOrder;
    QString allOrder;
    QString idOrder;
    QString hospOrder;
    QList<Column> columns;
};

// The master's columns of an admission, one index probe per admission: the
// open admissions are few (the hospital's beds), so every in-patient list
// starts from them, whatever a planner would guess of a typed name.
const QString kAdmittedName = QStringLiteral("(SELECT %1 FROM Patient_Data..tbMaster m WHERE m.HospNum = a.HospNum)");
const QString kHeartStatus = QStringLiteral("CASE WHEN (SELECT p2.OkeyHS FROM Patient_Data..tbPatient2 p2 WHERE p2.IdNum = %1.IdNum) = 0 "
                                            "THEN 'Not Okey' ELSE 'Okey' END");

const PatientKind* patientKind(const QString& letter)
{
    // In-patients: open admissions; a billed date closes the account, and an
    // admission that credit and collection have not cleared for the
    // department is under cash basis ("Not Okey").
    static const PatientKind inPatient{
        QStringLiteral("SELECT a.HospNum, a.IdNum, %1, a.BillingDate, a.AccountNum, %2, a.RoomID "
                       "FROM Patient_Data..tbPatient a WHERE a.DischargeDate IS NULL")
            .arg(kAdmittedName.arg(platform::personNameSql(u"m")), kHeartStatus.arg(QLatin1Char('a'))),
        QStringLiteral("m"), kAdmittedName.arg(QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END")) + QStringLiteral(" = 1"), false,
        QStringLiteral("a.IdNum"), QStringLiteral("a.HospNum"), QStringLiteral("3, a.IdNum"), QStringLiteral("3, a.IdNum"),
        QStringLiteral("a.IdNum"), QStringLiteral("a.HospNum, a.IdNum"),
        {{"HospNum"}, {"IdNum"}, {"PatientName"}, {"BilledDate", Kind::Date}, {"AccountNum"}, {"HeartStatus"}, {"RoomID"}}};
    // Out-patients: every visit; by name in the order of the name index, so
    // that a list stops as soon as it is full; the whole list newest first.
    static const PatientKind outPatient{
        QStringLiteral("SELECT o.HospNum, o.IdNum, %1, o.AdmDate, %2, o.BillingDate, o.AccountNum "
                       "FROM Patient_Data..tbOutPatient o JOIN Patient_Data..tbMaster m ON m.HospNum = o.HospNum WHERE 1 = 1")
            .arg(platform::personNameSql(u"m"), kHeartStatus.arg(QLatin1Char('o'))),
        QStringLiteral("m"), QStringLiteral("%1"), true, QStringLiteral("o.IdNum"), QStringLiteral("o.HospNum"),
        QStringLiteral("m.LastName, m.FirstName"), QStringLiteral("o.IdNum DESC"), QStringLiteral("o.IdNum"), QStringLiteral("o.HospNum"),
        {{"HospNum"}, {"IdNum"}, {"PatientName"}, {"VisitDate", Kind::Date}, {"HeartStatus"}, {"BilledDate", Kind::Date}, {"AccountNum"}}};
    // Walk-ins carry no admission: their number is their hospital number,
    // and their admission number reads "CASH".
    static const PatientKind walkIn{
        QStringLiteral("SELECT c.HospNum, 'CASH', %1, c.BirthDate, c.Age, c.Sex, c.Town FROM Patient_Data..tbCashPatient c WHERE 1 = 1")
            .arg(platform::personNameSql(u"c")),
        QStringLiteral("c"), QStringLiteral("%1"), true, QStringLiteral("c.HospNum"), QStringLiteral("c.HospNum"),
        QStringLiteral("c.LastName, c.FirstName"), QStringLiteral("c.LastName, c.FirstName"), QStringLiteral("c.HospNum"),
        QStringLiteral("c.HospNum"),
        {{"HospNum"}, {"IdNum"}, {"PatientName"}, {"BirthDate", Kind::Date}, {"Age"}, {"Sex"}, {"Town"}}};
    const QString l = letter.trimmed().toUpper();
    if (l == QLatin1String("I"))
        return &inPatient;
    if (l == QLatin1String("O"))
        return &outPatient;
    if (l == QLatin1String("W"))
        return &walkIn;
    return nullptr;
}

Rows searchPatients(Connection& c, const QString& letter, const Search& s)
{
    const PatientKind* kind = patientKind(letter);
    if (!kind)
        return Rows({QStringLiteral("HospNum"), QStringLiteral("IdNum"), QStringLiteral("PatientName")}, {});
    Filter f;
    QString order = kind->allOrder;
    switch (s.by) {
    case SearchBy::All: break;
    case SearchBy::Name:
        f = nameFilter(kind->nameAlias, s.text, s.first, kind->nameIndexed);
        f.where = kind->nameCondition.arg(f.where);
        order = kind->nameOrder;
        break;
    case SearchBy::AdmissionNo:
        f = prefixFilter(kind->idColumn, s.text);
        order = kind->idOrder;
        break;
    case SearchBy::HospitalNo:
        f = prefixFilter(kind->hospColumn, s.text);
        order = kind->hospOrder;
        break;
    }
    QString sql = kind->select;
    if (!f.where.isEmpty())
        sql += QStringLiteral(" AND ") + f.where;
    sql += QStringLiteral(" ORDER BY ") + order;
    return shaped(c.query(sql, f.params), kind->columns);
}

Rows getPatients(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("get_hrtpatient"), args, {1});
    return searchPatients(c, argText(args, 0), {});
}

Rows getPatientsByLastName(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("get_hrtpatientbylastname"), args, {2});
    return searchPatients(c, argText(args, 0), {SearchBy::Name, argText(args, 1), std::nullopt});
}

Rows getPatientsByFirstName(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("get_hrtpatientbyfirstname"), args, {3});
    return searchPatients(c, argText(args, 0), {SearchBy::Name, argText(args, 1), argText(args, 2)});
}

Rows getPatientsByIdNum(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("get_hrtpatientbyidnum"), args, {2});
    return searchPatients(c, argText(args, 0), {SearchBy::AdmissionNo, argText(args, 1), std::nullopt});
}

Rows getPatientsByHospNum(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("get_hrtpatientbyhospnum"), args, {2});
    return searchPatients(c, argText(args, 0), {SearchBy::HospitalNo, argText(args, 1), std::nullopt});
}

// In-patients whose admission is under cash basis.
Rows getCashInPatients(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("get_cashinpatient"), args, {0});
    return shaped(c.query(QStringLiteral("SELECT a.HospNum, a.IdNum, %1, a.RoomID, a.AdmDate FROM Patient_Data..tbPatient a "
                                         "WHERE a.DischargeDate IS NULL AND (SELECT p2.OkeyHS FROM Patient_Data..tbPatient2 p2 WHERE p2.IdNum = a.IdNum) = 0 "
                                         "ORDER BY 3, a.IdNum")
                              .arg(kAdmittedName.arg(platform::personNameSql(u"m")))),
                  {{"HospNum"}, {"IdNum"}, {"PatientName"}, {"RoomID"}, {"AdmDate", Kind::Date}});
}

// ---- One patient by its number -----------------------------------------

Rows searchOutPatient(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_searchoutpatient"), args, {1});
    return shaped(c.query(QStringLiteral("SELECT o.HospNum, o.IdNum, o.AdmDate, o.AttendingDr1, "
                                         "") + platform::personNameSql(u"d") + QStringLiteral(", "
                                         "o.AccountNum, o.BillingDate FROM Patient_Data..tbOutPatient o "
                                         "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = o.AttendingDr1 WHERE o.IdNum = ?"),
                          {argTrimmed(args, 0)}),
                  {{"HospNum"}, {"IdNum"}, {"AdmDate", Kind::Date}, {"doctorid1"}, {"Doctor"}, {"AccountNum"}, {"BillingDate", Kind::Date}});
}

Rows searchCashPatient(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_searchcashpatient"), args, {1});
    return shaped(c.query(QStringLiteral("SELECT HospNum, LastName, FirstName, MiddleName, Age, Sex, BirthDate, CivilStatus, "
                                         "HouseStreet, Barangay, Town, ZipCode, Occupation FROM Patient_Data..tbCashPatient WHERE HospNum = ?"),
                          {argTrimmed(args, 0)}),
                  {{"HospNum"}, {"LastName"}, {"FirstName"}, {"MiddleName"}, {"Age"}, {"Sex"}, {"BirthDate", Kind::Date},
                   {"CivilStatusId"}, {"HouseStreet"}, {"Barangay"}, {"Town"}, {"ZipCode"}, {"Occupation"}});
}

// ---- Cash Link ------------------------------------------------------------

// Receipts one Cash Link list shows: the first in name order; a name typed
// finds the others.
constexpr int kCashLinkReceipts = 200;

// Paid assessments (an official receipt on them) with a line still waiting
// for its request, one row per receipt; the amount is what the receipt paid
// for the assessed lines (the items of a package are inside its line).
Rows cashLinkList(Connection& c, const QString& name)
{
    const Rows lines = c.query(
        QStringLiteral("SELECT a.HospNum, s.PatientName, ") + platform::personNameSql(u"d") + QStringLiteral(", "
                       "a.TransDate, a.ORNum, a.Amount, a.AssessNum FROM ("
                       "SELECT w.ORNum, w.PatientName FROM Cardio..tbHrtCashAssessment w WHERE w.ChargedDate IS NULL AND w.ORNum IS NOT NULL "
                       "AND w.RecordStatus = 'A' AND w.PackageID IS NULL AND w.PatientName >= ? AND w.PatientName < ? "
                       "GROUP BY w.PatientName, w.ORNum ORDER BY w.PatientName, w.ORNum LIMIT ?) s "
                       "JOIN Cardio..tbHrtCashAssessment a ON a.ORNum = s.ORNum "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = a.DoctorID "
                       "WHERE a.RecordStatus = 'A' AND a.PackageID IS NULL ORDER BY s.PatientName, a.ORNum, a.LineID"),
        prefixBounds(name) << kCashLinkReceipts);
    Rows out({QStringLiteral("HospNum"), QStringLiteral("PatientName"), QStringLiteral("Doctor"), QStringLiteral("AssessDate"),
              QStringLiteral("ORNum"), QStringLiteral("Amount"), QStringLiteral("AssessNum")},
             {});
    // One row per receipt, its lines summed exactly; a receipt written under
    // two names is listed once.
    QSet<QString> listed;
    QVector<QVariant> row;
    Money paid;
    const auto flush = [&] {
        if (!row.isEmpty() && !listed.contains(row[4].toString())) {
            listed.insert(row[4].toString());
            row[5] = paid.format0_00();
            out.append(row);
        }
        row.clear();
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString orNum = lines.value(i, 4).toString();
        if (row.isEmpty() || row[4].toString() != orNum || row[1] != lines.value(i, 1).toString()) {
            flush();
            row = {lines.value(i, 0).toString(), lines.value(i, 1).toString(), lines.value(i, 2).toString(),
                   shapedValue(lines.value(i, 3), Kind::Date), orNum, {}, lines.value(i, 6).toString()};
            paid = Money();
        }
        paid += Money::fromText(lines.value(i, 5).toString());
    }
    flush();
    return out;
}

Rows searchCashLink(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtsearchcashlink"), args, {1});
    return cashLinkList(c, argText(args, 0));
}

Rows cashLink(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtcashlink"), args, {0});
    return cashLinkList(c, QString());
}

// The paid lines of a receipt not yet turned into requests, in the order assessed.
Rows getCashExam(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtgetcashexam"), args, {1});
    return shaped(
        c.query(QStringLiteral("SELECT a.RevenueID, a.ItemID, COALESCE(CAST(e.HSExam AS TEXT), CAST(o.OtherRevenue AS TEXT), CAST(i.ItemName AS TEXT), "
                               "") + platform::personNameSql(u"d") + QStringLiteral("), a.Quantity, a.Amount "
                               "FROM Cardio..tbHrtCashAssessment a "
                               "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = a.ItemID AND a.RevenueID IN ('HS', 'HK') "
                               "LEFT JOIN Build_File..tbCoOtherRevenue o ON o.RevenueID = a.RevenueID AND o.OtherRevenueID = a.ItemID "
                               "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = a.ItemID AND a.RevenueID = 'MD' "
                               "LEFT JOIN Inventory..tbInvMaster i ON i.ItemID = a.ItemID AND a.RevenueID NOT IN ('HS', 'HK', 'MD') "
                               "WHERE a.ORNum = ? AND a.RecordStatus = 'A' AND a.PackageID IS NULL AND a.ChargedDate IS NULL "
                               "ORDER BY a.LineID"),
                {argTrimmed(args, 0)}),
        {{"RevenueId"}, {"itemid"}, {"exam"}, {"quantity", Kind::Quantity}, {"Amount", Kind::Money}});
}

// ---- The previous-patient search ----------------------------------------

// Patient type "I": admissions, discharged ones too; any other type: the
// out-patient visits and the walk-ins (whose number is their hospital
// number). Option 2 finds one number exactly; any other option lists the
// patients whose name begins with the text ("LAST, FIRST" as well).
Rows searchPreviousPatient(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_SearchPreviousPatient"), args, {3});
    const bool inPatients = argTrimmed(args, 0).toUpper() == QLatin1String("I");
    const bool exact = argTrimmed(args, 1) == QLatin1String("2");
    const QString text = argText(args, 2);
    const QDate today = c.serverNow().date();

    struct Branch {
        QString select;
        QString nameAlias;
        QString idColumn;
        QString order;
    };
    QList<Branch> branches;
    if (inPatients) {
        branches << Branch{QStringLiteral("SELECT a.HospNum, a.IdNum, %1, a.AdmDate, a.RoomID, a.AccountNum, a.AttendingDr1, a.Age, m.BirthDate "
                                          "FROM Patient_Data..tbPatient a JOIN Patient_Data..tbMaster m ON m.HospNum = a.HospNum")
                               .arg(platform::personNameSql(u"m")),
                           QStringLiteral("m"), QStringLiteral("a.IdNum"), QStringLiteral("m.LastName, m.FirstName")};
    } else {
        branches << Branch{QStringLiteral("SELECT o.HospNum, o.IdNum, %1, o.AdmDate, 'OPD', o.AccountNum, o.AttendingDr1, NULL, m.BirthDate "
                                          "FROM Patient_Data..tbOutPatient o JOIN Patient_Data..tbMaster m ON m.HospNum = o.HospNum")
                               .arg(platform::personNameSql(u"m")),
                           QStringLiteral("m"), QStringLiteral("o.IdNum"), QStringLiteral("m.LastName, m.FirstName")}
                 << Branch{QStringLiteral("SELECT c.HospNum, c.HospNum, %1, NULL, 'OPD', NULL, NULL, c.Age, c.BirthDate "
                                          "FROM Patient_Data..tbCashPatient c")
                               .arg(platform::personNameSql(u"c")),
                           QStringLiteral("c"), QStringLiteral("c.HospNum"), QStringLiteral("c.LastName, c.FirstName")};
    }

    std::optional<QString> first;
    QString last = text;
    if (text.contains(',')) {
        last = text.section(',', 0, 0);
        first = text.section(',', 1);
    }
    QList<Rows> found;
    for (const Branch& b : branches) {
        if (exact)
            found << c.query(b.select + QStringLiteral(" WHERE ") + b.idColumn + QStringLiteral(" = ?"), {text.trimmed()});
        else {
            const Filter f = nameFilter(b.nameAlias, last, first);
            found << c.query(b.select + QStringLiteral(" WHERE ") + f.where + QStringLiteral(" ORDER BY ") + b.order, f.params);
        }
    }

    struct Found {
        const Rows* rows;
        int row;
    };
    QList<Found> all;
    for (const Rows& r : found)
        for (int i = 0; i < r.size(); ++i)
            all << Found{&r, i};
    // Each branch comes sorted by name; the merge keeps that order.
    std::stable_sort(all.begin(), all.end(), [](const Found& x, const Found& y) {
        return x.rows->value(x.row, 2).toString().compare(y.rows->value(y.row, 2).toString(), Qt::CaseInsensitive) < 0;
    });
    Rows out({QStringLiteral("HospNum"), QStringLiteral("IdNum"), QStringLiteral("FullName"), QStringLiteral("AdmDate"), QStringLiteral("RoomID"),
              QStringLiteral("AccountNum"), QStringLiteral("RequestDoctor"), QStringLiteral("Age")},
             {});
    for (const Found& f : all) {
        const Rows& r = *f.rows;
        QString age = r.value(f.row, 7).toString();
        if (age.trimmed().isEmpty()) {
            const QDate birth = platform::fromDatabase(r.value(f.row, 8)).date();
            age = birth.isValid() ? QString::number(platform::completedYears(birth, today)) : QString();
        }
        out.append({r.value(f.row, 0).toString(), r.value(f.row, 1).toString(), r.value(f.row, 2).toString(),
                    shapedValue(r.value(f.row, 3), Kind::Date), r.value(f.row, 4).toString(), shapedValue(r.value(f.row, 5), Kind::Text),
                    shapedValue(r.value(f.row, 6), Kind::Text), age});
    }
    return out;
}

} // namespace

QUELLIX_PROCEDURE("Cardio..get_hrtpatient", getPatients);
QUELLIX_PROCEDURE("Cardio..get_hrtpatientbylastname", getPatientsByLastName);
QUELLIX_PROCEDURE("Cardio..get_hrtpatientbyfirstname", getPatientsByFirstName);
QUELLIX_PROCEDURE("Cardio..get_hrtpatientbyidnum", getPatientsByIdNum);
QUELLIX_PROCEDURE("Cardio..get_hrtpatientbyhospnum", getPatientsByHospNum);
QUELLIX_PROCEDURE("Cardio..get_cashinpatient", getCashInPatients);
QUELLIX_PROCEDURE("Cardio..sp_searchoutpatient", searchOutPatient);
QUELLIX_PROCEDURE("Cardio..sp_searchcashpatient", searchCashPatient);
QUELLIX_PROCEDURE("Cardio..sp_hrtsearchcashlink", searchCashLink);
QUELLIX_PROCEDURE("Cardio..sp_hrtcashlink", cashLink);
QUELLIX_PROCEDURE("Cardio..sp_hrtgetcashexam", getCashExam);
QUELLIX_PROCEDURE("Cardio.dbo.spHrt_SearchPreviousPatient", searchPreviousPatient);

} // namespace server
