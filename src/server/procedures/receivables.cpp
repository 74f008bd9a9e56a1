// Procedures of the billing back office: the billed-patient search, the
// account's late-charge book, which refuses an account closed for late
// charges while the clerk was entering them, an admission's charge slips,
// the out-patient picker's searches and the package definitions.
#include "platform/core/age.h"
#include "platform/core/date_text.h"
#include "platform/core/money.h"
#include "platform/core/person_name.h"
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

// Completed years from a birth date ("mm/dd/yyyy", or as a column gives it)
// to the server's day; no row for a text that is no date.
Rows getAge(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Lab_GetAge"), args, {1});
    const QString text = argTrimmed(args, 0);
    QDate born = platform::parseMdy(text);
    if (!born.isValid())
        born = platform::fromDatabase(QVariant(text)).date();
    Rows out({QStringLiteral("Age")}, {});
    if (born.isValid())
        out.append({QString::number(platform::completedYears(born, c.serverNow().date()))});
    return out;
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

// The packages of the catalogue's package section: code, name and rate.
Rows listPackages(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_ListPackages"), args, {1});
    return c.query(QStringLiteral("SELECT OtherRevenueID AS PackageID, OtherRevenue AS Package, RateA FROM Build_File..tbCoOtherRevenue "
                                  "WHERE RevenueID = ? ORDER BY OtherRevenueID"),
                   {argTrimmed(args, 0)});
}

// Empties a package's item list as the first statement of its save. The
// package's row is locked first (created on its first save), so that a second
// save of the same package waits for this one and never leaves a mixture.
Rows deletePackage(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_DeletePackage"), args, {1});
    const QString package = argRequired(args, 0, "PackageID");
    if (c.execute(QStringLiteral("UPDATE Cardio..tbHrtPackages SET Version = Version + 1, UpdatedDate = ? WHERE PackageID = ?"),
                  {c.serverNow(), package})
        == 0)
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackages (PackageID, Version, UpdatedDate) VALUES (?, 1, ?)"), {package, c.serverNow()});
    c.execute(QStringLiteral("DELETE FROM Cardio..tbHrtPackageItems WHERE PackageID = ?"), {package});
    return {};
}

// One item of a package: code, revenue, item, description, quantity, unit
// price, amount, location, inventory code and the user.
Rows savePackage(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_SavePackage"), args, {10});
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc, Quantity, Price, Amount, LocationID, "
                             "InvCode, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {argRequired(args, 0, "PackageID"), argRequired(args, 1, "RevenueID"), argRequired(args, 2, "ItemID"), argText(args, 3),
               argNumber(args, 4), argMoney(args, 5), argMoney(args, 6), argTrimmed(args, 7), argTrimmed(args, 8), argTrimmed(args, 9)});
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtPackages SET UpdatedBy = ? WHERE PackageID = ?"), {argTrimmed(args, 9), argTrimmed(args, 0)});
    return {};
}

// The exams of a package exam: package, exam and the exam's name.
Rows loadPackageExams(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_Hrt_LoadPackageList"), args, {1});
    return c.query(QStringLiteral("SELECT p.PackageID, p.ExamID, COALESCE(e.HSExam, '') AS Description FROM Cardio..tbHrtPackageExams p "
                                  "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = p.ExamID WHERE p.PackageID = ? ORDER BY p.ExamID"),
                   {argTrimmed(args, 0)});
}

// Adds (0) or removes (1) one exam of a package exam; a pair is kept once,
// and neither code may be empty.
Rows buildPackageExams(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_Hrt_BuildPackageExams"), args, {3});
    const QString package = argRequired(args, 0, "PackageID");
    const QString exam = argRequired(args, 1, "ExamID");
    const QString action = argTrimmed(args, 2);
    if (action == QLatin1String("0"))
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageExams (PackageID, ExamID) SELECT ?, ? WHERE NOT EXISTS "
                                 "(SELECT 1 FROM Cardio..tbHrtPackageExams WHERE PackageID = ? AND ExamID = ?)"),
                  {package, exam, package, exam});
    else if (action == QLatin1String("1"))
        c.execute(QStringLiteral("DELETE FROM Cardio..tbHrtPackageExams WHERE PackageID = ? AND ExamID = ?"), {package, exam});
    else
        throw DbError(QStringLiteral("sp_Hrt_BuildPackageExams knows no action '%1'.").arg(action));
    return {};
}

// The out-patient visits, newest first, of a visit number or of the patients
// whose last name begins with the text: name, visit (the key of the full
// look-up), visit date and hospital number; at most 100.
Rows searchSubRegisteredOpd(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_Search_SubRegisteredOPD"), args, {1});
    const QString text = argTrimmed(args, 0);
    const QString select = QStringLiteral("SELECT ") + platform::personNameSql(u"m")
        + QStringLiteral(" AS FullName, o.IdNum, o.AdmDate, o.HospNum FROM Patient_Data..tbOutPatient o "
                         "JOIN Patient_Data..tbMaster m ON m.HospNum = o.HospNum WHERE ");
    const QString order = QStringLiteral(" ORDER BY o.AdmDate DESC, o.IdNum LIMIT 100");
    const Rows exact = c.query(select + QStringLiteral("o.IdNum = ?") + order, {text});
    if (!exact.empty())
        return exact;
    return c.query(select + QStringLiteral("m.LastName >= ? AND m.LastName < ?") + order, prefixRange(text));
}

// One visit in full: visit, hospital number, visit and discharge dates.
Rows searchFullRegisteredOpd(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_Search_FullRegisteredOPD"), args, {1});
    return c.query(QStringLiteral("SELECT IdNum, HospNum, AdmDate, DcrDate FROM Patient_Data..tbOutPatient WHERE IdNum = ?"), {argTrimmed(args, 0)});
}

// The walk-in patients whose last name begins with the text: name and hospital number.
Rows searchCashPatient(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_Search_CashPatient"), args, {1});
    return c.query(QStringLiteral("SELECT ") + platform::personNameSql(u"w")
                       + QStringLiteral(" AS FullName, w.HospNum FROM Patient_Data..tbCashPatient w WHERE w.LastName >= ? AND w.LastName < ? "
                                        "ORDER BY w.LastName, w.FirstName LIMIT 100"),
                   prefixRange(argTrimmed(args, 0)));
}

Rows searchFullCashPatient(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_Search_FullCashPatient"), args, {1});
    return c.query(QStringLiteral("SELECT HospNum, LastName, FirstName, MiddleName FROM Patient_Data..tbCashPatient WHERE HospNum = ?"),
                   {argTrimmed(args, 0)});
}

} // namespace

QUELLIX_PROCEDURE("Cardio..sp_Search_SubRegisteredOPD", searchSubRegisteredOpd);
QUELLIX_PROCEDURE("Cardio..sp_Search_FullRegisteredOPD", searchFullRegisteredOpd);
QUELLIX_PROCEDURE("Cardio..sp_Search_CashPatient", searchCashPatient);
QUELLIX_PROCEDURE("Cardio..sp_Search_FullCashPatient", searchFullCashPatient);
QUELLIX_PROCEDURE("CARDIO..spHrt_ListPackages", listPackages);
QUELLIX_PROCEDURE("CARDIO..spHrt_DeletePackage", deletePackage);
QUELLIX_PROCEDURE("CARDIO..spHrt_SavePackage", savePackage);
QUELLIX_PROCEDURE("Cardio..sp_Hrt_LoadPackageList", loadPackageExams);
QUELLIX_PROCEDURE("Cardio..sp_Hrt_BuildPackageExams", buildPackageExams);
QUELLIX_PROCEDURE("Cardio..sp_hrt_getchargeslip", getChargeSlips);
QUELLIX_PROCEDURE("LABORATORY..spGlobal_BilledPatients", billedPatients);
QUELLIX_PROCEDURE("Laboratory..Lab_GetAge", getAge);
QUELLIX_PROCEDURE("Billing..sp_Pars_UpdateReceivableOtherInfo", updateReceivableOtherInfo);

} // namespace server
