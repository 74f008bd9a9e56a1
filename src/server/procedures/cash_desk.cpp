// Procedures of the cash desk after the assessment: its status list and
// revoke, the patient a receipt was paid for, the cash credit memo, and the
// department sign-in.
#include "platform/core/date_text.h"
#include "platform/core/money.h"
#include "platform/core/person_name.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/text_match.h"

namespace server {
namespace {

using platform::Money;
using namespace platform::db;

QString dateText(const QVariant& v)
{
    const QDateTime moment = platform::fromDatabase(v);
    return moment.isValid() ? platform::toMdy(moment.date()) : QString();
}

QString marks(qsizetype count) { return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", ")); }

// One row per assessment, newest first, in the columns the status list
// reads by position. The status is "REVOKED", "PENDING" (no receipt yet),
// the receipt number while a paid line waits for its request, or "PAID".
// Given the patients' numbers, the patient tables are read by them alone.
Rows assessmentList(Connection& c, const QString& where, QVariantList params, const QVariantList& hospNums = {})
{
    const auto patients = [&](QStringView table, QStringView alias) {
        QString join = QStringLiteral(" LEFT JOIN %1 %2 ON %2.HospNum = s.HospNum").arg(table, alias);
        if (!hospNums.isEmpty()) {
            join += QStringLiteral(" AND %1.HospNum IN (%2)").arg(alias, marks(hospNums.size()));
            params << hospNums;
        }
        return join;
    };
    const QString patientJoins = patients(u"Patient_Data..tbCashPatient", u"c") + patients(u"Patient_Data..tbMaster", u"m");
    const Rows rows = c.query(
        QStringLiteral("SELECT s.PatientName, s.HospNum, s.Items, s.AssessNum, s.TransDate, s.Revoked, s.ORNum, s.Waiting, s.IdNum, ")
            + platform::personNameSql(u"u") + QStringLiteral(", c.Age, COALESCE(c.BirthDate, m.BirthDate), COALESCE(c.Sex, m.Sex),"
                                              " m.TelNumber, COALESCE(c.Barangay, m.Barangay), COALESCE(s.OutsideDoctor, ")
            + platform::personNameSql(u"d", true) + QStringLiteral(") FROM ("
              "SELECT a.AssessNum, MIN(a.PatientName) AS PatientName, MIN(a.HospNum) AS HospNum, MIN(a.IdNum) AS IdNum,"
              " MIN(a.TransDate) AS TransDate, MIN(a.UserID) AS UserID, MIN(a.DoctorID) AS DoctorID, MIN(a.OutsideDoctor) AS OutsideDoctor,"
              " COUNT(*) AS Items, SUM(CASE WHEN a.RecordStatus = 'R' THEN 1 ELSE 0 END) AS Revoked, MAX(a.ORNum) AS ORNum,"
              " SUM(CASE WHEN a.ORNum IS NOT NULL AND a.ChargedDate IS NULL THEN 1 ELSE 0 END) AS Waiting"
              " FROM Cardio..tbHrtCashAssessment a WHERE a.PackageID IS NULL ")
            + where
            + QStringLiteral(" GROUP BY a.AssessNum) s") + patientJoins
            + QStringLiteral(" LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = s.DoctorID"
                             " LEFT JOIN Password..tbPasswordMain u ON u.EmployeeID = s.UserID"
                             " ORDER BY s.TransDate DESC, s.AssessNum DESC"),
        params);
    Rows out({QStringLiteral("Patient Name"), QStringLiteral("Items"), QStringLiteral("Hospital No."), QStringLiteral("Assessment No."),
              QStringLiteral("Time"), QStringLiteral("Status"), QStringLiteral("Patient No."), QStringLiteral("Assessed By"),
              QStringLiteral("Date"), QStringLiteral("Receipt"), QStringLiteral("Revoked"), QStringLiteral("Age"), QStringLiteral("Birth Date"),
              QStringLiteral("Sex"), QStringLiteral("Tel. No."), QStringLiteral("Address"), QStringLiteral("Doctor")},
             {});
    for (int r = 0; r < rows.size(); ++r) {
        const QString orNum = rows.value(r, 6).toString().trimmed();
        QString status = orNum.isEmpty() ? QStringLiteral("PENDING") : rows.value(r, 7).toInt() > 0 ? orNum : QStringLiteral("PAID");
        if (rows.value(r, 5).toInt() > 0)
            status = QStringLiteral("REVOKED");
        const QDateTime when = platform::fromDatabase(rows.value(r, 4));
        out.append({rows.value(r, 0).toString(), rows.value(r, 2).toString(), rows.value(r, 1).toString(), rows.value(r, 3).toString(),
                    when.time().toString(QStringLiteral("hh:mm AP")), status, rows.value(r, 8).toString(), rows.value(r, 9).toString(),
                    platform::toMdy(when.date()), orNum, rows.value(r, 5).toInt() > 0 ? QStringLiteral("Y") : QString(),
                    rows.value(r, 10).toString(), dateText(rows.value(r, 11)), rows.value(r, 12).toString(), rows.value(r, 13).toString(),
                    rows.value(r, 14).toString(), rows.value(r, 15).toString().trimmed()});
    }
    return out;
}

// What a cashier works on: every open assessment (a line neither charged
// nor revoked: pending, or paid and waiting for its request), and every one
// of today and the six days before, listed a page at a time.
constexpr int kListedAssessments = 100;
constexpr int kRecentDays = 7;
const QString kOpenLines = QStringLiteral("PackageID IS NULL AND ChargedDate IS NULL AND RecordStatus = 'A'");
const QString kRecentLines = QStringLiteral("PackageID IS NULL AND TransDate >= ?");

QDateTime recentFrom(Connection& c) { return QDateTime(c.serverNow().date().addDays(1 - kRecentDays), QTime(0, 0)); }

// The open and recent assessments newest first: the first page, or with the
// last assessment number listed the page after it. Each part walks its index
// in the list's order and stops at the page, so the list does not grow with
// the years of assessments behind it.
Rows listAssessments(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtassessment"), args, {0, 1});
    QString after;
    QVariantList afterParams;
    if (!args.isEmpty()) {
        const QString last = argRequired(args, 0, "AssessNum");
        const QVariant at = c.query(QStringLiteral("SELECT MIN(TransDate) FROM Cardio..tbHrtCashAssessment WHERE AssessNum = ?"), {last}).value(0, 0);
        if (at.isNull())
            throw DbError(QStringLiteral("Assessment %1 is not on file.").arg(last));
        const QDateTime when = platform::fromDatabase(at);
        after = QStringLiteral(" AND TransDate <= ? AND (TransDate < ? OR AssessNum < ?)");
        afterParams = {when, when, last};
    }
    const auto part = [&](const QString& lines) {
        return QStringLiteral("SELECT DISTINCT TransDate, AssessNum, HospNum FROM Cardio..tbHrtCashAssessment WHERE ") + lines + after
               + QStringLiteral(" ORDER BY TransDate DESC, AssessNum DESC, HospNum DESC LIMIT ?");
    };
    const Rows keys = c.query(QStringLiteral("SELECT k.AssessNum, k.HospNum FROM (SELECT o.TransDate, o.AssessNum, o.HospNum FROM (") + part(kOpenLines)
                                  + QStringLiteral(") o UNION SELECT r.TransDate, r.AssessNum, r.HospNum FROM (") + part(kRecentLines)
                                  + QStringLiteral(") r) k ORDER BY k.TransDate DESC, k.AssessNum DESC LIMIT ?"),
                              QVariantList(afterParams) << kListedAssessments << recentFrom(c) << afterParams << kListedAssessments
                                                        << kListedAssessments);
    QVariantList nums, hospNums;
    for (int r = 0; r < keys.size(); ++r) {
        nums << keys.value(r, 0);
        if (!keys.value(r, 1).isNull())
            hospNums << keys.value(r, 1);
    }
    if (nums.isEmpty())
        return assessmentList(c, QStringLiteral("AND 1 = 0"), {});
    return assessmentList(c, QStringLiteral("AND a.AssessNum IN (%1)").arg(marks(nums.size())), nums, hospNums);
}

// Whether the status list has an assessment to show: one row, or none.
Rows hasListedAssessment(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtassessmentlisted"), args, {0});
    const QString probe = QStringLiteral("SELECT 1 FROM Cardio..tbHrtCashAssessment WHERE %1 LIMIT 1");
    Rows rows = c.query(probe.arg(kOpenLines));
    return rows.empty() ? c.query(probe.arg(kRecentLines), {recentFrom(c)}) : rows;
}

// The assessments whose patient's name ("LAST, FIRST MIDDLE") begins with the text.
Rows listAssessmentsByName(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtassessmentbyname"), args, {1});
    const QString text = argText(args, 0).trimmed();
    return assessmentList(c, QStringLiteral("AND a.PatientName >= ? AND a.PatientName < ?"), prefixRange(text.isEmpty() ? QStringLiteral("") : text));
}

// Revokes an assessment nobody has paid, charged or revoked yet. Each line
// is tested in the update's own condition, which the server checks again on
// a line a receipt held while it waited; a line paid meanwhile keeps the
// whole assessment: the revoke is undone and answers Revoked 0 with the
// status that stopped it. An optional second value names who revoked.
Rows revokeAssessment(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtassessmentbyassessnum"), args, {1, 2});
    const QString assessNum = argRequired(args, 0, "AssessNum");
    const QVariant revokedBy = args.size() > 1 && !argTrimmed(args, 1).isEmpty() ? QVariant(argTrimmed(args, 1)) : QVariant();
    Transaction t(c);
    const int changed = c.execute(QStringLiteral("UPDATE Cardio..tbHrtCashAssessment SET RecordStatus = 'R', RevokedDate = ?, RevokedBy = ?"
                                                 " WHERE AssessNum = ? AND ORNum IS NULL AND ChargedDate IS NULL AND RecordStatus = 'A'"),
                                  {c.serverNow(), revokedBy, assessNum});
    const Rows lines = c.query(QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN ORNum IS NOT NULL OR ChargedDate IS NOT NULL THEN 1 ELSE 0 END)"
                                              " FROM Cardio..tbHrtCashAssessment WHERE AssessNum = ?"),
                               {assessNum});
    const int total = lines.value(0, 0).toInt();
    if (total == 0)
        throw DbError(QStringLiteral("Assessment %1 is not on file.").arg(assessNum));
    if (changed > 0 && changed == total) {
        t.commit();
        return Rows({QStringLiteral("Revoked"), QStringLiteral("Status")}, {{QVariant(1), QVariant(QString())}});
    }
    t.rollback();
    const bool paid = lines.value(0, 1).toInt() > 0;
    return Rows({QStringLiteral("Revoked"), QStringLiteral("Status")},
                {{QVariant(0), QVariant(paid ? QStringLiteral("PAID") : QStringLiteral("REVOKED"))}});
}

// The patient an official receipt paid an assessment for.
Rows receiptPatient(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtcashreceiptpatient"), args, {1});
    return c.query(QStringLiteral("SELECT HospNum, PatientName FROM Cardio..tbHrtCashAssessment WHERE ORNum = ? AND PackageID IS NULL"
                                  " ORDER BY LineID LIMIT 1"),
                   {argRequired(args, 0, "ORNum")});
}

// A quantity as a clerk writes it: "2", "2.5".
QString quantity(const QVariant& v)
{
    QString t = Money::fromText(v.toString()).toText();
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t;
}

// The paid lines of an assessment under its receipt, each with its credit
// state: "0" open, "2" an advice waits at the cashier, "1" processed.
Rows creditMemoDetails(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_AOPD_Get_CreditMemo_Details"), args, {3});
    const Rows rows = c.query(
        QStringLiteral("SELECT a.LineID, a.RequestNum, a.ItemID,"
                       " COALESCE(CAST(e.HSExam AS TEXT), CAST(o.OtherRevenue AS TEXT), CAST(i.ItemName AS TEXT), ")
            + platform::personNameSql(u"d") + QStringLiteral(", ''), a.Quantity, a.Amount, x.Status, x.CMNumber"
                                                             " FROM Cardio..tbHrtCashAssessment a"
                                                             " LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = a.ItemID AND a.RevenueID = 'HS'"
                                                             " LEFT JOIN Build_File..tbCoOtherRevenue o ON o.RevenueID = a.RevenueID AND o.OtherRevenueID = a.ItemID"
                                                             " LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = a.ItemID AND a.RevenueID = 'MD'"
                                                             " LEFT JOIN Inventory..tbInvMaster i ON i.ItemID = a.ItemID AND a.RevenueID NOT IN ('HS', 'HK', 'MD')"
                                                             " LEFT JOIN Billing..tbCashCMAdvise x ON x.ORNum = a.ORNum AND x.AssessLineNum = a.RequestNum AND x.ItemID = a.ItemID"
                                                             " WHERE a.AssessNum = ? AND a.DepartmentID = ? AND a.ORNum = ? AND a.PackageID IS NULL"
                                                             " AND a.RecordStatus = 'A' ORDER BY a.LineID"),
        {argTrimmed(args, 0), argTrimmed(args, 1), argTrimmed(args, 2)});
    Rows out({QStringLiteral("LineID"), QString(), QStringLiteral("Line No."), QStringLiteral("Item"), QStringLiteral("Description"),
              QStringLiteral("Qty"), QStringLiteral("Amount"), QStringLiteral("State"), QStringLiteral("Selected"), QStringLiteral("CM No.")},
             {});
    for (int r = 0; r < rows.size(); ++r) {
        const QString state = rows.value(r, 6).toString().trimmed();
        out.append({rows.value(r, 0).toString(), QString(), rows.value(r, 1).toString(), rows.value(r, 2).toString(), rows.value(r, 3).toString(),
                    quantity(rows.value(r, 4)), Money::fromText(rows.value(r, 5).toString()).format0_00(),
                    state.isEmpty() ? QStringLiteral("0") : state, QString(), rows.value(r, 7).toString()});
    }
    return out;
}

// One advice line for the cashier; a line credited already is refused by
// the table's unique key, so two desks never credit one line twice.
Rows saveCMAdvise(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spCash_SaveCMAdvise"), args, {9});
    c.execute(QStringLiteral("INSERT INTO Billing..tbCashCMAdvise (AssessLineNum, CMNumber, ORNum, PatientName, ItemID, UnitPrice, Quantity,"
                             " Amount, ValidatedBy, CMDate, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '2')"),
              {argRequired(args, 0, "AssessLineNum"), argRequired(args, 1, "CMNumber"), argRequired(args, 2, "ORNum"), argText(args, 3),
               argRequired(args, 4, "ItemID"), argMoney(args, 5), argNumber(args, 6), argMoney(args, 7), argRequired(args, 8, "ValidatedBy"),
               c.serverNow()});
    return {};
}

// Whether two texts are equal, taking the same time wherever they differ.
bool sameInConstantTime(const QByteArray& a, const QByteArray& b)
{
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        diff |= static_cast<unsigned char>((i < a.size() ? a[i] : 0) ^ (i < b.size() ? b[i] : 0));
    return diff == 0;
}

// An enciphered code opens with the cipher's two-character start value, so
// one no longer than that holds no character: the cipher of an empty code.
constexpr qsizetype kCipherStartLength = 2;

// The user's name when the user may act for the department with that
// (enciphered) access code; no row otherwise. An empty code, given or
// stored, signs nobody in: a cipher that could not encipher answers one,
// and an empty code enciphers to the start value alone.
Rows checkDepartmentAccess(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_Check_User_Department_Access"), args, {3});
    const Rows rows = c.query(QStringLiteral("SELECT a.AccessCode, p.LastName, p.FirstName, p.MiddleName FROM Station..tbUserDepartmentAccess a"
                                             " JOIN Password..tbPasswordMain p ON p.EmployeeID = a.EmployeeID"
                                             " WHERE a.EmployeeID = ? AND a.DepartmentID = ? AND a.Status = 'A'"),
                              {argTrimmed(args, 0), argTrimmed(args, 2)});
    const QString givenText = argTrimmed(args, 1);
    const QString storedText = rows.empty() ? QString() : rows.value(0, 0).toString().trimmed();
    const QByteArray given = givenText.toUtf8();
    const QByteArray stored = rows.empty() ? QByteArray(given.size() + 1, '\0') : storedText.toUtf8();
    // Compared whether or not the user exists, so the time tells nothing.
    const bool match = sameInConstantTime(stored, given);
    Rows out({QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName")}, {});
    if (!rows.empty() && match && givenText.size() > kCipherStartLength && storedText.size() > kCipherStartLength)
        out.append({rows.value(0, 1), rows.value(0, 2), rows.value(0, 3)});
    return out;
}

} // namespace

QUELLIX_PROCEDURE("Cardio..sp_hrtassessment", listAssessments);
QUELLIX_PROCEDURE("Cardio..sp_hrtassessmentlisted", hasListedAssessment);
QUELLIX_PROCEDURE("Cardio..sp_hrtassessmentbyname", listAssessmentsByName);
QUELLIX_PROCEDURE("Cardio..sp_hrtassessmentbyassessnum", revokeAssessment);
QUELLIX_PROCEDURE("Cardio..sp_hrtcashreceiptpatient", receiptPatient);
QUELLIX_PROCEDURE("PATIENT_DATA..sp_AOPD_Get_CreditMemo_Details", creditMemoDetails);
QUELLIX_PROCEDURE("BILLING..spCash_SaveCMAdvise", saveCMAdvise);
QUELLIX_PROCEDURE("Station..sp_Check_User_Department_Access", checkDepartmentAccess);

} // namespace server
