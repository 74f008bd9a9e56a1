// Procedures of late charges and re-prints: the billed-patient search, the
// age of a birth date, the account's late-charge book, which refuses an
// account closed for late charges while the clerk was entering them, and an
// admission's charge slips.
#include "platform/core/age.h"
#include "platform/core/money.h"
#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/text_match.h"

namespace server {
namespace {

using namespace platform::db;

// The billed admissions and visits (a billing date set) of an admission or
// visit number, else of the patients whose last name begins with the text;
// at most 100, by name. Fields in the order the search list shows them.
Rows billedPatients(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spGlobal_BilledPatients"), args, {1});
    const QString text = argTrimmed(args, 0);
    const QString visits =
        QStringLiteral("SELECT m.HospNum, v.IdNum, m.LastName, m.FirstName, m.MiddleName, v.RoomID, v.AdmDate, v.DcrDate, v.PatientType, "
                       "m.CivilStatus, m.Sex, m.BirthDate, v.Age, m.HouseStreet AS Street, m.Barangay, m.Town, m.Province, v.AccountNum, "
                       "co.Company, NULL AS CompanyClassID, v.DoctorID, v.BillingDate, v.Latecharges FROM ("
                       "SELECT IdNum, HospNum, RoomID, AdmDate, DischargeDate AS DcrDate, 'I' AS PatientType, Age, AccountNum, "
                       "AttendingDr1 AS DoctorID, BillingDate, Latecharges FROM Patient_Data..tbPatient WHERE BillingDate IS NOT NULL AND %1 "
                       "UNION ALL SELECT IdNum, HospNum, 'OPD', AdmDate, DcrDate, 'O', NULL, AccountNum, AttendingDr1, BillingDate, Latecharges "
                       "FROM Patient_Data..tbOutPatient WHERE BillingDate IS NOT NULL AND %1) v "
                       "JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = v.AccountNum ");
    const QString order = QStringLiteral("ORDER BY m.LastName, m.FirstName, v.IdNum LIMIT 100");
    if (!text.isEmpty()) {
        const Rows exact = c.query(visits.arg(QStringLiteral("IdNum = ?")) + order, {text, text});
        if (!exact.empty())
            return exact;
    }
    // Each side finds its patients through the name index first.
    const QString byName = QStringLiteral("HospNum IN (SELECT HospNum FROM Patient_Data..tbMaster WHERE LastName >= ? AND LastName < ?)");
    const QVariantList range = prefixRange(text);
    return c.query(visits.arg(byName) + order, range + range);
}

// Completed years from a birth date to today; no row for a date it cannot read.
Rows getAge(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Lab_GetAge"), args, {1});
    const QDate birth = argMoment(args, 0).date();
    if (!birth.isValid())
        return Rows({QStringLiteral("Age")}, {});
    return Rows({QStringLiteral("Age")}, {{QString::number(platform::completedYears(birth, c.serverNow().date()))}});
}

// Books late charges on the account, as the last statement of their save: an
// account closed for late charges (Latecharges false) in the meantime, or one
// not known, refuses the whole save.
Rows updateReceivableOtherInfo(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_Pars_UpdateReceivableOtherInfo"), args, {2});
    const QString idNum = argRequired(args, 0, "IdNum");
    // The update takes the account's row lock, so a closing that commits first is seen here.
    int open = 0;
    for (const char* table : {"Patient_Data..tbPatient", "Patient_Data..tbOutPatient"})
        open += c.execute(QStringLiteral("UPDATE %1 SET Latecharges = Latecharges WHERE IdNum = ? AND (Latecharges IS NULL OR Latecharges <> 0)")
                              .arg(QLatin1String(table)),
                          {idNum});
    if (open == 0)
        throw DbError(QStringLiteral("The account %1 is closed for late charges.").arg(idNum));
    const QDateTime now = c.serverNow();
    const QString flag = argTrimmed(args, 1);
    if (c.execute(QStringLiteral("UPDATE Billing..tbReceivableOtherInfo SET Flag = ?, LastLateCharge = ? WHERE IdNum = ?"), {flag, now, idNum})
        == 0)
        c.execute(QStringLiteral("INSERT INTO Billing..tbReceivableOtherInfo (IdNum, Flag, LastLateCharge) VALUES (?, ?, ?)"), {idNum, flag, now});
    return {};
}

// The charge slips of an admission or visit, newest first: the date, the
// slip number, its number of requests, who made it, its amount net of
// cancellations and how many of its requests were cancelled.
Rows getChargeSlips(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrt_getchargeslip"), args, {1});
    const Rows rows = c.query(QStringLiteral("SELECT MIN(m.TransDate) AS TransDate, m.RefNum, COUNT(*) AS Items, MAX(m.UserID) AS UserID, "
                                             "SUM(CASE WHEN m.RequestStatus = 'R' THEN 0 ELSE m.Amount END) AS Amount, "
                                             "SUM(CASE WHEN m.RequestStatus = 'R' THEN 1 ELSE 0 END) AS Cancelled "
                                             "FROM Cardio..tbHrtMaster m WHERE m.IdNum = ? AND m.RefNum IS NOT NULL AND m.RefNum <> '' "
                                             "GROUP BY m.RefNum ORDER BY MIN(m.TransDate) DESC, m.RefNum DESC"),
                              {argTrimmed(args, 0)});
    QVector<QVector<QVariant>> data;
    for (int i = 0; i < rows.size(); ++i) {
        const auto r = rows[i];
        data.append({platform::toGeneralDate(platform::fromDatabase(r.value(u"TransDate"))), r.text(u"RefNum"), r.value(u"Items"),
                     r.text(u"UserID"), platform::Money::fromText(r.text(u"Amount")).formatHash00(), r.value(u"Cancelled")});
    }
    return Rows({QStringLiteral("Date"), QStringLiteral("Charge Slip #"), QStringLiteral("Items"), QStringLiteral("Encoded By"),
                 QStringLiteral("Amount"), QStringLiteral("Cancelled")},
                data);
}

} // namespace

QUELLIX_PROCEDURE("Cardio..sp_hrt_getchargeslip", getChargeSlips);
QUELLIX_PROCEDURE("LABORATORY..spGlobal_BilledPatients", billedPatients);
QUELLIX_PROCEDURE("Laboratory..Lab_GetAge", getAge);
QUELLIX_PROCEDURE("Billing..sp_Pars_UpdateReceivableOtherInfo", updateReceivableOtherInfo);

} // namespace server
