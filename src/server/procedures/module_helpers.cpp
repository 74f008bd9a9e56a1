// Procedures behind the module helpers that forms of every folder share.
#include "platform/db/connection.h"
#include "platform/db/procedures.h"

#include <algorithm>

namespace server {
namespace {

using namespace platform::db;

// The package of the admission's executive check-up, when it has one.
Rows getExecutivePackage(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_Build_GetExecutivePackage"), args, {1});
    return c.query(QStringLiteral("SELECT Package FROM Build_File..tbCoExecutivePackage WHERE IdNum = ?"), {argKey(args, 0)});
}

// The admission's discharge notice; RecordStatus 1 once the department cleared the patient.
Rows checkClearance(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_CheckClearance"), args, {1});
    return c.query(QStringLiteral("SELECT IdNum, CASE WHEN ClearDate IS NULL THEN 0 ELSE 1 END AS RecordStatus "
                                  "FROM Cardio..tbHrtDischargeNotice WHERE IdNum = ?"),
                   {argKey(args, 0)});
}

// A row when the section has cleared the account; this server keeps the
// clearances of the cardiology section ("HS") only.
Rows labCheckClearance(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Lab_CheckClearance"), args, {2});
    if (argTrimmed(args, 1).compare(QLatin1String("HS"), Qt::CaseInsensitive) != 0)
        return Rows({QStringLiteral("IdNum"), QStringLiteral("ClearDate")}, {});
    return c.query(QStringLiteral("SELECT IdNum, ClearDate FROM Cardio..tbHrtDischargeNotice WHERE IdNum = ? AND ClearDate IS NOT NULL"),
                   {argKey(args, 0)});
}

// The ward's log-book lines of the item for the patient and section, revoked
// ones left out; their dates are compared as dates, whatever text form the
// ward's server stored them in.
struct LogLine {
    QDateTime requested;
    QDateTime processed;
};

QVector<LogLine> logLines(Connection& c, const QVariantList& args)
{
    const Rows rows = c.query(QStringLiteral("SELECT RequestDate, ProcessDate, RecordStatus FROM Station..tbNurseLogBook "
                                             "WHERE IdNum = ? AND ItemID = ? AND RevenueID = ?"),
                              {argKey(args, 0), argKey(args, 1), argKey(args, 2)});
    QVector<LogLine> out;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].text(u"RecordStatus").trimmed() != QLatin1String("R"))
            out.append({rows[i].dateTime(u"RequestDate"), rows[i].dateTime(u"ProcessDate")});
    return out;
}

// Requests of the item still waiting to be processed, newest first.
Rows nurseCheckExamStatus(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Nurse_CheckExamStatus"), args, {3});
    QVector<LogLine> lines = logLines(c, args);
    lines.removeIf([](const LogLine& l) { return l.processed.isValid(); });
    std::sort(lines.begin(), lines.end(), [](const LogLine& a, const LogLine& b) { return a.requested > b.requested; });
    Rows out({QStringLiteral("RequestDate")}, {});
    for (const LogLine& l : lines)
        out.append({l.requested.isValid() ? QVariant(l.requested) : QVariant()});
    return out;
}

// Requests of the item processed today (by the server's clock), latest first.
Rows nurseCheckExamPosted(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Nurse_CheckExam_Posted"), args, {3});
    const QDate today = c.serverNow().date();
    QVector<LogLine> lines = logLines(c, args);
    lines.removeIf([today](const LogLine& l) { return l.processed.date() != today; });
    std::sort(lines.begin(), lines.end(), [](const LogLine& a, const LogLine& b) { return a.processed > b.processed; });
    Rows out({QStringLiteral("processdate")}, {});
    for (const LogLine& l : lines)
        out.append({l.processed});
    return out;
}

// What the patient still owes on earlier accounts: one row with the sum of
// the unpaid balances of the patient's other accounts, none when nothing is owed.
Rows computeOldAccounts(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_Adm_ComputePatientsOldAccounts"), args, {1});
    const QString account = argKey(args, 0);
    const Rows patient = c.query(QStringLiteral("SELECT HospNum FROM Patient_Data..tbPatient WHERE IdNum = ? "
                                                "UNION ALL SELECT HospNum FROM Patient_Data..tbOutPatient WHERE IdNum = ?"),
                                 {account, account});
    Rows out({QStringLiteral("Amount")}, {});
    if (patient.empty())
        return out;
    const Rows owed = c.query(QStringLiteral("SELECT SUM(Balance) AS Amount FROM Patient_Data..tbOldAccounts "
                                             "WHERE HospNum = ? AND IdNum <> ? AND CAST(Balance AS NUMERIC) > 0"),
                              {patient.first().text(u"HospNum"), account});
    if (!owed.first().isNull(u"Amount"))
        out.append({owed.first().money(u"Amount").toText()});
    return out;
}

} // namespace

QUELLIX_PROCEDURE("Build_File..sp_Build_GetExecutivePackage", getExecutivePackage);
QUELLIX_PROCEDURE("Cardio..spHrt_CheckClearance", checkClearance);
QUELLIX_PROCEDURE("Cardio..Lab_CheckClearance", labCheckClearance);
QUELLIX_PROCEDURE("STATION..Nurse_CheckExamStatus", nurseCheckExamStatus);
QUELLIX_PROCEDURE("STATION..Nurse_CheckExam_Posted", nurseCheckExamPosted);
QUELLIX_PROCEDURE("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts", computeOldAccounts);

} // namespace server
