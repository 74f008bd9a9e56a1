// Procedures of the charge slip and of the prepaid request list: the lines of
// a slip, their staging for a print, and the prepaid requests with their
// print mark.
#include "platform/core/age.h"
#include "platform/core/date_text.h"
#include "platform/core/person_name.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"

namespace server {
namespace {

using namespace platform::db;

// A number staged from text: empty stays empty (null), anything else must be a number.
QVariant decimal(const QVariantList& args, int i)
{
    // Text of spaces alone counts as empty here. The null returned is typed as a string, because
    // the amounts of a staged line are held as text.
    if (argTrimmed(args, i).isEmpty())
        return QVariant(QMetaType::fromType<QString>());
    return argNumber(args, i);
}

// Trims each part and drops the blank ones before joining, so a missing part leaves no doubled
// separator: "12 Main St", "", " Town " with ", " gives "12 Main St, Town". When all parts are
// blank the result is empty.
QString joinedNonEmpty(const QStringList& parts, const QString& separator)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(separator);
}

// One row per bill line of the slip, then per drug or supply posted to the
// stock card under it, in posting order, each repeating the
// slip's header: when and by whom it was charged, the patient's telephone,
// address and admitting complaint, and as remarks the packages its lines
// came from. Line names come from the catalogue of the line's revenue.
Rows getChargeSlipByRefNum(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrt_getchargeslipbyrefnum"), args, {1});
    // The order of these fourteen headings must match the order of the cells appended at the end
    // of this procedure; the two lists are tied by position alone.
    Rows out({QStringLiteral("trans. date"), QStringLiteral("charge slip no."), QStringLiteral("UserName"), QStringLiteral("Remarks"),
              QStringLiteral("TelNum"), QStringLiteral("Address"), QStringLiteral("chiefcomplaint"), QStringLiteral("Code"),
              QStringLiteral("Examination"), QStringLiteral("quantity"), QStringLiteral("Amount"), QStringLiteral("Age"),
              QStringLiteral("BirthDate"), QStringLiteral("gender")},
             {});
    const QString slip = argTrimmed(args, 0);
    // A blank slip number answers with the headings and no rows, before a query could match lines
    // whose RefNum is itself blank.
    if (slip.isEmpty())
        return out;
    // The name falls through other revenue, doctor, examination and inventory item, in that order.
    // The joins split on RevenueID 'MD' so that a doctor's code that equals an examination or item
    // code can't pick up the wrong name. Part (0 for bill lines, 1 for stock card lines) and Seq
    // are columns 12 and 13, which ORDER BY names by position: a column added before them means
    // changing those numbers, and both halves of the union must keep the same column order.
    const Rows lines = c.query(
        QStringLiteral("SELECT b.TransDate, b.RefNum, b.UserID, b.PatientType, b.IdNum, b.ItemID, b.Quantity, b.Amount, b.PackageID, "
                       "COALESCE(o.OtherRevenue, 'DR. ' || ") + platform::personNameSql(u"d", false) + QStringLiteral(", e.HSExam, i.ItemName, '') "
                       "AS Examination, ") + platform::personNameSql(u"u", false) + QStringLiteral(" AS UserName, 0 AS Part, b.LineID AS Seq "
                       "FROM Billing..tbBillCharges b "
                       "LEFT JOIN Build_File..tbCoOtherRevenue o ON o.RevenueID = b.RevenueID AND o.OtherRevenueID = b.ItemID "
                       "LEFT JOIN Build_File..tbCoDoctor d ON b.RevenueID = 'MD' AND d.DoctorID = b.ItemID "
                       "LEFT JOIN Build_File..tbCoHsExam e ON b.RevenueID <> 'MD' AND e.HsExamID = b.ItemID "
                       "LEFT JOIN Inventory..tbInvMaster i ON b.RevenueID <> 'MD' AND i.ItemID = b.ItemID "
                       "LEFT JOIN Password..tbPasswordMain u ON u.EmployeeID = b.UserID "
                       "WHERE b.RefNum = ? "
                       "UNION ALL "
                       "SELECT s.TransDate, s.RefNum, s.UserID, m.PatientType, s.IdNum, s.ItemID, s.Quantity, s.Amount, s.PackageID, "
                       "COALESCE(i.ItemName, ''), ") + platform::personNameSql(u"u", false) + QStringLiteral(", 1, s.StockCardID "
                       "FROM Inventory..tbInvStockCard s "
                       "LEFT JOIN Cardio..tbHrtMaster m ON m.RequestNum = s.RequestNum "
                       "LEFT JOIN Inventory..tbInvMaster i ON i.ItemID = s.ItemID "
                       "LEFT JOIN Password..tbPasswordMain u ON u.EmployeeID = s.UserID "
                       "WHERE s.RefNum = ? ORDER BY 12, 13"),
        {slip, slip});
    if (lines.empty())
        return out;

    // The first row speaks for the whole slip's header. Because Part sorts first, it is a bill
    // line whenever the slip has one, and a stock card line only when nothing else was charged.
    const auto first = lines.first();
    const QString idNum = first.text(u"IdNum").trimmed();
    // Any patient type other than "I", a missing one included, is looked up among the
    // out-patients. The table name is put into the SQL text from these two constants only; the
    // visit number is bound as a parameter.
    const QString visits = first.text(u"PatientType") == QLatin1String("I") ? QStringLiteral("Patient_Data..tbPatient")
                                                                            : QStringLiteral("Patient_Data..tbOutPatient");
    // The history is a left join, so a visit without one still yields the telephone and address,
    // with a null complaint. The master is an inner join: without it there is no patient row at
    // all.
    const Rows patient = c.query(QStringLiteral("SELECT m.TelNumber, m.HouseStreet, m.Barangay, m.Town, m.Province, h.AdmDiagnosis, m.BirthDate, m.Sex "
                                                "FROM %1 v JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum "
                                                "LEFT JOIN Patient_Data..tbPatientHistory h ON h.IdNum = v.IdNum WHERE v.IdNum = ?")
                                     .arg(visits),
                                 {idNum});
    // These stay null when the visit is not found, and the slip's lines are still returned with
    // those cells empty.
    QVariant telNum, address, complaint, age, birthDate, sex;
    if (!patient.empty()) {
        const auto p = patient.first();
        const QDate born = platform::fromDatabase(p.value(u"BirthDate")).date();
        if (born.isValid()) {
            // The age is taken at the slip's transaction date and not at today's, so a slip
            // printed again years later shows the same age.
            age = QString::number(platform::completedYears(born, platform::fromDatabase(first.value(u"TransDate")).date()));
            birthDate = platform::toMdy(born);
        }
        sex = p.value(u"Sex");
        telNum = p.value(u"TelNumber");
        address = joinedNonEmpty({p.text(u"HouseStreet"), p.text(u"Barangay"), p.text(u"Town"), p.text(u"Province")}, QStringLiteral(", "));
        complaint = p.value(u"AdmDiagnosis");
    }

    // Collects each package code once, in the order in which the lines first mention it: codes P1,
    // blank, P2, P1 give P1, P2.
    QStringList packages;
    for (int r = 0; r < lines.size(); ++r) {
        const QString package = lines[r].text(u"PackageID").trimmed();
        if (!package.isEmpty() && !packages.contains(package))
            packages << package;
    }
    QVariant remarks;
    if (!packages.isEmpty()) {
        QStringList names;
        for (const QString& package : packages) {
            // Pick ranks the two sources: a name from the 'HK' revenue comes before an examination
            // name with the same code, and only the first row is used.
            const Rows name = c.query(QStringLiteral("SELECT 1 AS Pick, OtherRevenue AS Package FROM Build_File..tbCoOtherRevenue "
                                                     "WHERE RevenueID = 'HK' AND OtherRevenueID = ? "
                                                     "UNION ALL SELECT 2, HSExam FROM Build_File..tbCoHsExam WHERE HsExamID = ? ORDER BY 1"),
                                      {package, package});
            // A code found in neither catalogue is shown as it is, so the package doesn't vanish
            // from the remarks.
            names << (name.empty() ? package : name.first().text(u"Package"));
        }
        remarks = QStringLiteral("PACKAGE: ") + names.join(QStringLiteral(", "));
    }

    // When the first line's user has no name on file, the user's ID stands in. The value is worked
    // out once, so all rows show the same user even if the lines were posted by different ones.
    const QVariant userName = first.text(u"UserName").isEmpty() ? first.value(u"UserID") : first.value(u"UserName");
    for (int r = 0; r < lines.size(); ++r) {
        const auto line = lines[r];
        // The date and slip number are read from each line, while the user, remarks and patient
        // cells are the shared values worked out above.
        out.append({platform::fromDatabase(line.value(u"TransDate")), line.value(u"RefNum"), userName, remarks, telNum, address, complaint,
                    line.value(u"ItemID"), line.value(u"Examination"), line.value(u"Quantity"), line.value(u"Amount"), age, birthDate, sex});
    }
    return out;
}

// One staged line of a print: code, name, quantity and amount as text, under
// the key of the print they belong to (a fifth argument); a caller that gives
// the four values alone stages under the empty key, which it empties and reads itself.
Rows saveChargeSlip(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("cardio_savechargeslip"), args, {4, 5});
    // The count check has let through only four or five arguments, so index 4 exists whenever it
    // is read.
    const QString printKey = args.size() == 5 ? argRequired(args, 4, "PrintKey") : QStringLiteral("");
    // The key comes last among the arguments but first in the insert. Quantity and amount pass
    // through decimal, so an empty one is stored as null, while code and name go in as plain text.
    c.execute(QStringLiteral("INSERT INTO Cardio..tbCardioChargeSlip (PrintKey, Code, Examination, Quantity, Amount) VALUES (?, ?, ?, ?, ?)"),
              {printKey, argText(args, 0), argText(args, 1), decimal(args, 2), decimal(args, 3)});
    return {};
}

// The department's prepaid requests still waiting for their request form, oldest first.
Rows searchPrepaidRequest(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spcardio_SearchPrepaidRequest"), args, {1});
    // The left joins keep a request in the list even when its patient or examination has no
    // matching record. Requests of the same date are ordered by request number.
    const Rows found = c.query(
        QStringLiteral("SELECT r.RequestDate, r.IdNum, r.HospNum, ") + platform::personNameSql(u"m") + QStringLiteral(" AS PatientName, "
                       "r.ItemID, e.HSExam, r.Amount, r.RefNum, r.RequestNum "
                       "FROM Cardio..tbHrtPrepaidRequest r "
                       "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = r.HospNum "
                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = r.ItemID "
                       "WHERE r.RevenueID = ? AND r.RecordStatus = 'W' ORDER BY r.RequestDate, r.RequestNum"),
        {argTrimmed(args, 0)});
    Rows out({QStringLiteral("Date Requested"), QStringLiteral("Adm./Visit No."), QStringLiteral("Hosp. No."), QStringLiteral("Patient Name"),
              QStringLiteral("Code"), QStringLiteral("Examination"), QStringLiteral("Amount"), QStringLiteral("Charge Slip No."),
              QStringLiteral("Request No.")},
             {});
    for (int r = 0; r < found.size(); ++r) {
        const auto row = found[r];
        QVector<QVariant> cells;
        // Cells are copied by position, so the SELECT's columns must stay in step with the
        // headings above. Columns 0 and 6, the request date and the amount, are then replaced by
        // their converted values.
        for (int col = 0; col < found.columns().size(); ++col)
            cells << row.value(col);
        cells[0] = platform::fromDatabase(cells[0]);
        // The null test comes first so that a request without an amount shows an empty cell and
        // not a formatted figure.
        cells[6] = row.isNull(u"Amount") ? QVariant() : QVariant(row.money(u"Amount").format0_00());
        out.append(cells);
    }
    return out;
}

// Marks every prepaid request of the slip printed ('P'), stamped with the server's time.
Rows prepaidRequestPrintStatus(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_HrtPrepaidRequestPrintStatus"), args, {1});
    // Accepting 'P' as well as 'W' lets a second print renew the PrintDate, while requests in
    // another status are left alone. Once marked 'P', a request no longer appears in
    // searchPrepaidRequest, which lists 'W' only.
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtPrepaidRequest SET RecordStatus = 'P', PrintDate = ? WHERE RefNum = ? AND RecordStatus IN ('W', 'P')"),
              {c.serverNow(), argTrimmed(args, 0)});
    return {};
}

// The requesting doctor of an admission ("I") or an out-patient visit (any
// other type): its attending doctor's name.
Rows getRequestingDoctor(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spRadio_GetRequestingDoctor"), args, {2});
    // The visit number is the first argument and the type the second. The comparison with "I" is
    // case-sensitive, so "i" reads the out-patient table.
    const QString visits = argTrimmed(args, 1) == QLatin1String("I") ? QStringLiteral("Patient_Data..tbPatient")
                                                                     : QStringLiteral("Patient_Data..tbOutPatient");
    // An inner join: a visit whose attending doctor is not in the doctor file gives no row, not a
    // row with an empty name.
    return c.query(QStringLiteral("SELECT ") + platform::personNameSql(u"d") +
                       QStringLiteral(" AS DoctorName FROM %1 v JOIN Build_File..tbCoDoctor d ON d.DoctorID = v.AttendingDr1 "
                                      "WHERE v.IdNum = ?")
                           .arg(visits),
                   {argTrimmed(args, 0)});
}

// The name of the package a prepaid request's charge slip charges.
Rows getPackageName(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spRadio_GetPackageName"), args, {1});
    // Returns one row for each request of the slip that has a name, lowest request number first,
    // so a slip with three named requests gives three rows. The 'HK' name wins over the
    // examination name, and requests with neither are filtered out.
    return c.query(QStringLiteral("SELECT COALESCE(o.OtherRevenue, e.HSExam) AS Package FROM Cardio..tbHrtPrepaidRequest r "
                                  "LEFT JOIN Build_File..tbCoOtherRevenue o ON o.RevenueID = 'HK' AND o.OtherRevenueID = r.ItemID "
                                  "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = r.ItemID "
                                  "WHERE r.RefNum = ? AND COALESCE(o.OtherRevenue, e.HSExam) IS NOT NULL ORDER BY r.RequestNum"),
                   {argTrimmed(args, 0)});
}

// The account of an admission or out-patient visit, with its company's name.
Rows searchAccount(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spRadio_SearchAccount"), args, {1});
    // The caller gives no patient type, so both visit tables are searched with the same number,
    // bound twice. An account without a company record returns no row.
    return c.query(QStringLiteral("SELECT v.AccountNum, k.Company FROM (SELECT AccountNum FROM Patient_Data..tbPatient WHERE IdNum = ? "
                                  "UNION ALL SELECT AccountNum FROM Patient_Data..tbOutPatient WHERE IdNum = ?) v "
                                  "JOIN Build_File..tbCoCompany k ON k.AccountNum = v.AccountNum"),
                   {argTrimmed(args, 0), argTrimmed(args, 0)});
}

// The patient's address as one line, from the parts the master holds.
Rows getPatientAddress(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spRadio_GetPatientAddress"), args, {1});
    const Rows found = c.query(QStringLiteral("SELECT HouseStreet, Barangay, Town, Province FROM Patient_Data..tbMaster WHERE HospNum = ?"),
                               {argTrimmed(args, 0)});
    Rows out({QStringLiteral("Address")}, {});
    // An unknown patient gives no row, whereas a known patient whose address parts are all blank
    // gives one row with an empty address.
    if (!found.empty()) {
        const auto p = found.first();
        out.append({joinedNonEmpty({p.text(u"HouseStreet"), p.text(u"Barangay"), p.text(u"Town"), p.text(u"Province")}, QStringLiteral(", "))});
    }
    return out;
}

} // namespace

// The handlers sit in an unnamed namespace, so these registrations are what makes them reachable,
// under the quoted names.
QUELLIX_PROCEDURE("Radiology..spRadio_GetRequestingDoctor", getRequestingDoctor);
QUELLIX_PROCEDURE("Radiology..spRadio_GetPackageName", getPackageName);
QUELLIX_PROCEDURE("Radiology..spRadio_SearchAccount", searchAccount);
QUELLIX_PROCEDURE("Radiology..spRadio_GetPatientAddress", getPatientAddress);
QUELLIX_PROCEDURE("Cardio..sp_hrt_getchargeslipbyrefnum", getChargeSlipByRefNum);
QUELLIX_PROCEDURE("Cardio..cardio_savechargeslip", saveChargeSlip);
QUELLIX_PROCEDURE("cardio..spcardio_SearchPrepaidRequest", searchPrepaidRequest);
QUELLIX_PROCEDURE("Cardio..sp_HrtPrepaidRequestPrintStatus", prepaidRequestPrintStatus);

} // namespace server
