// Procedures of the result inquiry (patients with stored results, their
// results), the free-text result (its request, its row, its print copy), the
// old system's results and the interpretation lists. Results are shaped here,
// so both backends answer with the same column names and value types.
#include "platform/core/age.h"
#include "platform/core/date_text.h"
#include "platform/core/person_name.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/text_match.h"
#include "server/exam_tables/column_widths.h"
#include "server/exam_tables/exam_free_text.h"
#include "server/exam_tables/exam_table.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <iterator>
#include <utility>
#include <vector>

namespace server {
namespace {

using namespace platform::db;

// The query's columns by position under the names given; the positions in
// `dates` as dates and times.
Rows renamed(const Rows& in, const QStringList& names, std::initializer_list<int> dates = {})
{
    Rows out(names, {});
    for (int r = 0; r < in.size(); ++r) {
        QVector<QVariant> row(names.size());
        for (int i = 0; i < names.size(); ++i)
            row[i] = in.value(r, i);
        for (const int i : dates) {
            const QDateTime moment = platform::fromDatabase(row[i]);
            row[i] = moment.isValid() ? QVariant(moment) : QVariant();
        }
        out.append(std::move(row));
    }
    return out;
}

// ---- The inquiry's patient searches --------------------------------------

// Mode "L" (last name, first name) or "H" (hospital number). A name search
// walks the name index in its order and lists the first 200 patients by
// name, so a common name answers without probing every patient who bears it;
// a longer text narrows it.
Rows patientSearch(Connection& c, const QVariantList& args, const QString& name, const QString& table, const QString& withResult)
{
    requireArgumentCount(name, args, {4});
    const QString mode = argTrimmed(args, 0).toUpper();
    QString where;
    QVariantList params;
    if (mode == QLatin1String("H")) {
        where = QStringLiteral("p.HospNum = ?");
        params << argTrimmed(args, 3);
    } else if (mode == QLatin1String("L")) {
        where = QStringLiteral("p.LastName >= ? AND p.LastName < ?");
        params << prefixRange(argTrimmed(args, 1));
        const QString first = argTrimmed(args, 2);
        if (!first.isEmpty()) {
            where += QStringLiteral(" AND p.FirstName >= ? AND p.FirstName < ?");
            params << prefixRange(first);
        }
    } else {
        throw DbError(QStringLiteral("%1: unknown mode '%2'.").arg(name, mode));
    }
    const auto rows = c.query(QStringLiteral("SELECT p.HospNum, %1 FROM %2 p WHERE %3 AND %4 ORDER BY p.LastName, p.FirstName "
                                             "LIMIT 200")
                                  .arg(platform::personNameSql(u"p"), table, where, withResult),
                              params);
    return renamed(rows, {QStringLiteral("Hosp. No."), QStringLiteral("Patient Name")});
}

// A probe of the log book's patient index per listed patient: written so that
// no planner turns it into a join over the whole log book.
const QString kHasResult = QStringLiteral("(SELECT 1 FROM Cardio..tbHrtLogBook l WHERE l.HospNum = p.HospNum LIMIT 1) IS NOT NULL");

Rows patientsWithResult(Connection& c, const QVariantList& args)
{
    return patientSearch(c, args, QStringLiteral("sp_Hrtgetpatient_WithResult"), QStringLiteral("Patient_Data..tbMaster"), kHasResult);
}

Rows cashPatients(Connection& c, const QVariantList& args)
{
    return patientSearch(c, args, QStringLiteral("sp_Hrtcashgetpatient"), QStringLiteral("Patient_Data..tbCashPatient"), kHasResult);
}

// The stored results of one patient ("Y": of the cash file), oldest first,
// each with the patient's name.
Rows patientResults(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtgetpatresult"), args, {2});
    const QString patients = argTrimmed(args, 0).toUpper() == QLatin1String("Y") ? QStringLiteral("Patient_Data..tbCashPatient")
                                                                                  : QStringLiteral("Patient_Data..tbMaster");
    const auto rows = c.query(QStringLiteral("SELECT p.LastName, p.FirstName, p.MiddleName, l.RequestNum, l.TransDate, "
                                             "COALESCE(e.HSExam, l.ItemID), l.UserID "
                                             "FROM Cardio..tbHrtLogBook l JOIN %1 p ON p.HospNum = l.HospNum "
                                             "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = l.ItemID "
                                             "WHERE l.HospNum = ? ORDER BY l.TransDate, l.RequestNum")
                                  .arg(patients),
                              {argTrimmed(args, 1)});
    return renamed(rows,
                   {QStringLiteral("last name"), QStringLiteral("first name"), QStringLiteral("middle name"), QStringLiteral("Trans. No."),
                    QStringLiteral("trans. date"), QStringLiteral("exam"), QStringLiteral("user id")},
                   {4});
}

// ---- The free-text result ------------------------------------------------

// The request with its patient (the patient master, else the cash file), its
// visit, the requesting doctor and the patient's film file number.
Rows loadRequest(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spCardio_LoadRequest"), args, {1});
    const auto rows = c.query(
        QStringLiteral("SELECT m.ItemID, COALESCE(pm.LastName, cp.LastName), COALESCE(pm.FirstName, cp.FirstName), "
                       "COALESCE(pm.MiddleName, cp.MiddleName), m.HospNum, m.IdNum, COALESCE(a.AdmDate, o.AdmDate), "
                       "COALESCE(a.RoomID, m.RoomID), m.RequestNum, m.TransDate, f.FileNum, "
                       "COALESCE(pm.CivilStatus, cp.CivilStatus), COALESCE(pm.Sex, cp.Sex), COALESCE(pm.BirthDate, cp.BirthDate), "
                       "cp.Age, e.HSExam, m.DoctorID, d.FirstName, d.MiddleName, d.LastName, f.ControlNum, "
                       "COALESCE(pm.HouseStreet, cp.HouseStreet), COALESCE(pm.Barangay, cp.Barangay), COALESCE(pm.Town, cp.Town), "
                       "pm.Province, pm.TelNumber "
                       "FROM Cardio..tbHrtMaster m "
                       "LEFT JOIN Patient_Data..tbMaster pm ON pm.HospNum = m.HospNum "
                       "LEFT JOIN Patient_Data..tbCashPatient cp ON cp.HospNum = m.HospNum "
                       "LEFT JOIN Patient_Data..tbPatient a ON a.IdNum = m.IdNum "
                       "LEFT JOIN Patient_Data..tbOutPatient o ON o.IdNum = m.IdNum "
                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = m.ItemID "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = m.DoctorID "
                       "LEFT JOIN Patient_Data..tbPatientFileNum f ON f.FileNum = "
                       "(SELECT MAX(f2.FileNum) FROM Patient_Data..tbPatientFileNum f2 WHERE f2.HospNum = m.HospNum) "
                       "WHERE m.RequestNum = ?"),
        {argKey(args, 0)});
    Rows out = renamed(rows,
                       {"Code",     "LastName",    "FirstName",  "MiddleName", "HospNum",     "IdNum",      "AdmDate",
                        "RoomID",   "RequestNum",  "TransDate",  "FileNum",    "CivilStatus", "Sex",        "BirthDate",
                        "Age",      "Description", "DoctorID",   "DrFirstName", "DrMiddleName", "DrLastName", "ControlNum",
                        "HouseStreet", "Barangay", "Town",       "Province",   "TelNum"},
                       {6, 9, 13});
    if (out.empty())
        return out;
    // A patient on file has no stored age: it is the completed years at the server's date.
    const QDateTime birth = out.first().dateTime(u"BirthDate");
    if (out.first().text(u"Age").isEmpty() && birth.isValid()) {
        QVector<QVariant> row(out.columns().size());
        for (int i = 0; i < row.size(); ++i)
            row[i] = out.value(0, i);
        row[out.columnIndex(u"Age")] = QString::number(platform::completedYears(birth.date(), c.serverNow().date()));
        Rows aged(out.columns(), {});
        aged.append(std::move(row));
        return aged;
    }
    return out;
}

Rows inquiryInterpret(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spCardio_InquiryInterpret"), args, {1});
    return renamed(c.query(QStringLiteral("SELECT Interpretation, Remarks FROM Cardio..tbCardioResult WHERE RequestNum = ?"),
                           {argTrimmed(args, 0)}),
                   {QStringLiteral("Interpretation"), QStringLiteral("Remarks")});
}

// The stored result with the verifier of its log-book row.
Rows inquiryResult(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spCardio_InquiryResult"), args, {1});
    return renamed(c.query(QStringLiteral("SELECT r.ControlNum, r.Examination, r.FileNum, r.RoomID, r.RadioTitle, r.TransDate, "
                                          "l.VerifiedBy, r.CoRadiologistID, r.DoctorID, r.RadiologistID "
                                          "FROM Cardio..tbCardioResult r LEFT JOIN Cardio..tbHrtLogBook l ON l.RequestNum = r.RequestNum "
                                          "WHERE r.RequestNum = ?"),
                           {argKey(args, 0)}),
                   {"ControlNum", "Examination", "FileNum", "RoomID", "Radiotitle", "TransDate", "VerifyByID", "CoRadiologistID",
                    "DoctorID", "RadiologistID"},
                   {5});
}

// Writes the request's free-text result in place of any earlier one, its
// codes and numbers without their blanks and its two free texts as typed, and
// files the film number under the patient with its control number, so the
// next request of the patient counts on from it.
Rows saveResult(Connection& c, const QVariantList& args)
{
    const exam::Writer& writer = exam::freeTextResultWriter();
    QVariantList values = args;
    for (int i = 0; i < values.size() && i < writer.args.size(); ++i) {
        const exam::Column* column = writer.table->column(writer.args[i]);
        if (column && column->type == exam::ColumnType::Text && column->name != QLatin1String("Interpretation") &&
            column->name != QLatin1String("Remarks"))
            values[i] = argTrimmed(args, i);
    }
    exam::writeRow(writer, c, values);
    const QString fileNum = argTrimmed(args, 16);
    if (!fileNum.isEmpty())
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatientFileNum (FileNum, HospNum, ControlNum) VALUES (?, ?, ?) "
                                 "ON CONFLICT (FileNum) DO UPDATE SET HospNum = excluded.HospNum, ControlNum = excluded.ControlNum"),
                  {fileNum, argTrimmed(args, 0), argTrimmed(args, 17)});
    return {};
}

// The user's print copy of a free-text result, in place of their last one.
Rows resultPrint(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spRadio_ResultPrint"), args, {20});
    QVariantList values{argRequired(args, 17, "UserID")};
    for (int i = 0; i < 20; ++i) {
        if (i == 17)
            continue;
        values << (i == 10 ? argOptionalMoment(args, i) : QVariant(argText(args, i)));
    }
    static const QStringList columns{
        QStringLiteral("UserID"),     QStringLiteral("PatientName"), QStringLiteral("HospNum"),       QStringLiteral("Doctor"),
        QStringLiteral("Examination"), QStringLiteral("CivilStatus"), QStringLiteral("Age"),          QStringLiteral("Sex"),
        QStringLiteral("IdNum"),      QStringLiteral("RequestNum"),  QStringLiteral("RoomID"),        QStringLiteral("ResultDate"),
        QStringLiteral("Interpretation"), QStringLiteral("Radiologist"), QStringLiteral("Address"),  QStringLiteral("Telephone"),
        QStringLiteral("FileNum"),    QStringLiteral("ControlNum"),  QStringLiteral("CoRadiologist"), QStringLiteral("Remarks")};
    const QString table = QStringLiteral("Radiology..tbRadioResultPrint");
    exam::requireFits(c, table, columns, values);
    c.execute(exam::upsertStatement(table, QStringLiteral("UserID"), columns), values);
    return {};
}

Rows userName(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spPass_GetUserName"), args, {1});
    return renamed(c.query(QStringLiteral("SELECT LastName, FirstName, MiddleName FROM Password..tbPasswordMain WHERE EmployeeID = ?"),
                           {argKey(args, 0)}),
                   {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName")});
}

// ---- The old system's results --------------------------------------------

// The list's order, the request number last so that no two rows tie.
const char* const kOldResultOrder[] = {"LastName", "FirstName", "ResultDate", "RequestNum"};
constexpr int kOrderColumns = int(std::size(kOldResultOrder));

// A row's place in the list's order, as the server holds it: its stored
// time read as text on the server, since a QDateTime would lose its
// microseconds and the row would compare unequal to itself.
// The request number, last of the order, is read among the listed columns.
const QString kOrderValues = QStringLiteral("o.LastName, o.FirstName, CAST(o.ResultDate AS TEXT)");
constexpr int kRequestColumn = 2;

// The key the next page is asked for with: a row's order values, read from
// column `first` on, as a JSON array, a null kept as null.
QString nextPageKey(const Rows& rows, int row, int first)
{
    QJsonArray key;
    for (int i = 0; i < kOrderColumns; ++i) {
        const QVariant v = rows.value(row, i + 1 < kOrderColumns ? first + i : kRequestColumn);
        key.append(v.isNull() ? QJsonValue() : QJsonValue(v.toString()));
    }
    return QString::fromUtf8(QJsonDocument(key).toJson(QJsonDocument::Compact));
}

// The order values of a next page's key; a null value is an invalid QString.
std::vector<QString> parseSortKey(const QString& name, const QString& text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    const QJsonArray key = doc.array();
    bool valid = error.error == QJsonParseError::NoError && doc.isArray() && key.size() == kOrderColumns && key.last().isString();
    std::vector<QString> values;
    for (int i = 0; valid && i < kOrderColumns; ++i) {
        valid = key[i].isString() || key[i].isNull();
        values.push_back(key[i].isString() ? key[i].toString() : QString());
    }
    if (!valid)
        throw DbError(QStringLiteral("%1: '%2' is not a page's key of this list.").arg(name, text));
    return values;
}

// The rows that follow the row of the key in the list's order, as
// conditions each walked along the order's index from where it starts,
// first to last. A null sorts first on SQLite and last on PostgreSQL, as the
// index holds it.
struct RowsAfter {
    int column; // the first column of the order that differs from the row's
    QString condition;
    QVariantList params;
};
std::vector<RowsAfter> rowsAfter(const std::vector<QString>& key, Backend backend)
{
    const bool nullsFirst = backend == Backend::SQLite;
    std::vector<RowsAfter> out;
    for (int j = kOrderColumns - 1; j >= 0; --j) {
        QString same;
        QVariantList params;
        for (int i = 0; i < j; ++i) {
            same += QStringLiteral("o.%1 %2 AND ").arg(QLatin1String(kOldResultOrder[i]),
                                                       key[i].isNull() ? QStringLiteral("IS NULL") : QStringLiteral("= ?"));
            if (!key[i].isNull())
                params << key[i];
        }
        const QString column = QStringLiteral("o.") + QLatin1String(kOldResultOrder[j]);
        if (!key[j].isNull()) {
            out.push_back({j, same + column + QStringLiteral(" > ?"), params + QVariantList{key[j]}});
            // The request number, last, is the table's key and never null.
            if (!nullsFirst && j + 1 < kOrderColumns)
                out.push_back({j, same + column + QStringLiteral(" IS NULL"), params});
        } else if (nullsFirst) {
            out.push_back({j, same + column + QStringLiteral(" IS NOT NULL"), params});
        }
    }
    return out;
}

// Mode "0" last name (a prefix), "1" admission number, "2" hospital number.
// Every match; given a row count and the key of the page read last
// (empty for the first), the page of that many that follows it, found by the
// list's order, so a page deep in a long list costs what the first does. A
// page's rows carry the key of the place the page ends.
Rows searchOldPatients(Connection& c, const QVariantList& args)
{
    const QString name = QStringLiteral("AAA_SearchOldPatients");
    requireArgumentCount(name, args, {2, 4});
    const QString mode = argTrimmed(args, 0);
    const bool byName = mode == QLatin1String("0");
    QString where;
    QVariantList params;
    if (byName) {
        where = QStringLiteral("o.LastName >= ? AND o.LastName < ?");
        params = prefixRange(argTrimmed(args, 1));
    } else if (mode == QLatin1String("1") || mode == QLatin1String("2")) {
        where = mode == QLatin1String("1") ? QStringLiteral("o.IdNum = ?") : QStringLiteral("o.HospNum = ?");
        params << argTrimmed(args, 1);
    } else {
        throw DbError(QStringLiteral("%1: unknown mode '%2'.").arg(name, mode));
    }
    const bool paged = args.size() == 4;
    const QString select = QStringLiteral("SELECT o.HospNum, o.IdNum, o.RequestNum, %1, o.ExamName, o.ResultDate, o.FormType%2 "
                                          "FROM Cardio..tbHrtOldResults o WHERE %3 ORDER BY %4%5")
                               .arg(platform::personNameSql(u"o"), paged ? QStringLiteral(", ") + kOrderValues : QString());
    QStringList orderColumns;
    for (const char* column : kOldResultOrder)
        orderColumns << QStringLiteral("o.") + QLatin1String(column);
    const QString order = orderColumns.join(QStringLiteral(", "));
    const QStringList columns{QStringLiteral("Hosp. #"),      QStringLiteral("Adm. #"),      QStringLiteral("Request #"), QStringLiteral("Patient Name"),
                              QStringLiteral("Exam Name"),    QStringLiteral("Result Date"), QStringLiteral("Form Type")};
    if (!paged)
        return renamed(c.query(select.arg(where, order, QString()), params), columns, {5});
    bool countOk = false;
    const int count = argTrimmed(args, 2).toInt(&countOk);
    if (!countOk || count < 0)
        throw DbError(QStringLiteral("%1: a page is a row count, '%2' is not.").arg(name, argText(args, 2)));
    const QString limit = QStringLiteral(" LIMIT ?");
    const QString afterKey = argText(args, 3);
    std::vector<Rows> found;
    if (afterKey.trimmed().isEmpty()) {
        found.push_back(c.query(select.arg(where, order, limit), params + QVariantList{count}));
    } else {
        const std::vector<QString> key = parseSortKey(name, afterKey);
        int read = 0;
        for (const RowsAfter& after : rowsAfter(key, c.backend())) {
            const int wanted = count - read;
            if (wanted <= 0)
                break;
            // Past the last row's last name, the name is bounded below by that row
            // alone: beside the prefix's own lower bound, SQLite would range the
            // index from the prefix's start and walk every row before the page.
            const bool pastName = byName && after.column == 0;
            const QString within = pastName ? QStringLiteral("o.LastName < ?") : where;
            const QVariantList withinParams = pastName ? QVariantList{params[1]} : params;
            found.push_back(c.query(select.arg(within + QStringLiteral(" AND ") + after.condition, order, limit),
                                    withinParams + after.params + QVariantList{wanted}));
            read += int(found.back().size());
        }
    }
    // Every row carries where the page ends: the next page follows that place
    // whether or not its row is still on file, or still matching, by then.
    const int listed = int(columns.size());
    const QStringList pageColumns = columns + QStringList{QStringLiteral("Next Page")};
    Rows page(pageColumns, {});
    QString next;
    for (auto last = found.rbegin(); next.isNull() && last != found.rend(); ++last)
        if (!last->empty())
            next = nextPageKey(*last, int(last->size()) - 1, listed);
    constexpr int kDateColumn = 5;
    for (const Rows& part : found)
        for (int r = 0; r < part.size(); ++r) {
            QVector<QVariant> row(pageColumns.size());
            for (int i = 0; i < listed; ++i)
                row[i] = part.value(r, i);
            const QDateTime moment = platform::fromDatabase(row[kDateColumn]);
            row[kDateColumn] = moment.isValid() ? QVariant(moment) : QVariant();
            row[listed] = next;
            page.append(std::move(row));
        }
    return page;
}

// ---- The interpretation lists --------------------------------------------

// '0': the codes with their interpretations; '1': codes, descriptions and
// interpretations. The search narrows by a code or description beginning
// with the text and, in '1', adds the row's order in the list.
Rows interpretationList(Connection& c, const QString& name, const QVariantList& args, bool search)
{
    requireArgumentCount(name, args, {search ? 2 : 1});
    const QString kind = argTrimmed(args, 0);
    if (kind != QLatin1String("0") && kind != QLatin1String("1"))
        throw DbError(QStringLiteral("%1: unknown list '%2'.").arg(name, kind));
    QString where;
    QVariantList params;
    if (search) {
        where = QStringLiteral(" WHERE lower(Code) LIKE lower(?) ESCAPE '\\' OR lower(Description) LIKE lower(?) ESCAPE '\\'");
        const QString pattern = escapeLike(argTrimmed(args, 1)) + QLatin1Char('%');
        params << pattern << pattern;
    }
    const bool full = kind == QLatin1String("1");
    const auto rows = c.query(QStringLiteral("SELECT Code, %1 FROM Build_File..tbcoHSNormalValues%2 ORDER BY Description, Code")
                                  .arg(full ? QStringLiteral("Description, Interpretation") : QStringLiteral("Interpretation"), where),
                              params);
    if (!full)
        return renamed(rows, {QStringLiteral("Code"), QStringLiteral("Interpretation")});
    Rows out = renamed(rows, {QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Interpretation")});
    if (!search)
        return out;
    Rows numbered({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Interpretation"), QStringLiteral("RowNo")}, {});
    for (int r = 0; r < out.size(); ++r)
        numbered.append({out.value(r, 0), out.value(r, 1), out.value(r, 2), QString::number(r + 1)});
    return numbered;
}

Rows interpretations(Connection& c, const QVariantList& args)
{
    return interpretationList(c, QStringLiteral("sp_hrtinterpretation"), args, false);
}

Rows searchInterpretations(Connection& c, const QVariantList& args)
{
    return interpretationList(c, QStringLiteral("sp_hrtsearchinterpretation"), args, true);
}

} // namespace

QUELLIX_PROCEDURE("Cardio..sp_Hrtgetpatient_WithResult", patientsWithResult);
QUELLIX_PROCEDURE("Cardio..sp_Hrtcashgetpatient", cashPatients);
QUELLIX_PROCEDURE("Cardio..sp_hrtgetpatresult", patientResults);
QUELLIX_PROCEDURE("Cardio..spCardio_LoadRequest", loadRequest);
QUELLIX_PROCEDURE("Cardio..spCardio_InquiryInterpret", inquiryInterpret);
QUELLIX_PROCEDURE("Cardio..spCardio_InquiryResult", inquiryResult);
QUELLIX_PROCEDURE("Cardio..spCardio_SaveResult", saveResult);
QUELLIX_PROCEDURE("RADIOLOGY..spRadio_ResultPrint", resultPrint);
QUELLIX_PROCEDURE("PASSWORD..spPass_GetUserName", userName);
QUELLIX_PROCEDURE("Cardio..AAA_SearchOldPatients", searchOldPatients);
QUELLIX_PROCEDURE("Cardio..sp_hrtinterpretation", interpretations);
QUELLIX_PROCEDURE("Cardio..sp_hrtsearchinterpretation", searchInterpretations);

} // namespace server
