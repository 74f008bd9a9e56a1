// Procedures of the request cancellation: the slip's header and requests,
// the slip search, the account checks and the cancel itself, which reverses
// a request's charges once and never deletes them, and the revoke.
#include "platform/core/age.h"
#include "platform/core/date_text.h"
#include "platform/core/person_name.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"

namespace server {
namespace {

using namespace platform::db;

// Cancels one request of a slip: only a request still waiting ('X') or a fee
// line ('P') turns 'R', and only that turn reverses its charges, so that a
// second cancellation, here or at another workstation at once, changes
// nothing. Every bill line and stock card of the request gets one reversing
// line (a cash request, flag 'Y', was never billed: it gets none), the stock
// goes back on hand, the wards' copies turn 'R' and the cancellation is
// logged. One row, Cancelled: 1 when this call cancelled the request, else 0.
Rows cancelRequests(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_Cancel_Requests"), args, {6});
    const QString request = argRequired(args, 1, "RequestNum");
    const QString user = argTrimmed(args, 3);
    const int turned = c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'R' "
                                                "WHERE RequestNum = ? AND RequestStatus IN ('X', 'P')"),
                                 {request});
    if (turned == 0)
        return Rows({QStringLiteral("Cancelled")}, {{0}});

    const QDateTime now = c.serverNow();
    if (argTrimmed(args, 0) != QLatin1String("Y")) {
        c.execute(QStringLiteral("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate, RefNum, ItemID, Amount, RevenueID, "
                                 "UserID, Quantity, DepartmentID, BillKind, DoctorID, OutsideDoctor, PackageID, RequestNum, ReversesLine) "
                                 "SELECT b.PatientType, b.IdNum, ?, b.RefNum, b.ItemID, numeric_uminus(b.Amount), b.RevenueID, ?, b.Quantity, "
                                 "b.DepartmentID, b.BillKind, b.DoctorID, b.OutsideDoctor, b.PackageID, b.RequestNum, b.LineID "
                                 "FROM Billing..tbBillCharges b WHERE b.RequestNum = ? AND b.ReversesLine IS NULL "
                                 "AND NOT EXISTS (SELECT 1 FROM Billing..tbBillCharges r WHERE r.ReversesLine = b.LineID)"),
                  {now, user, request});
        const Rows cards = c.query(QStringLiteral("SELECT s.StockCardID, s.ItemID, s.LocationID, s.Quantity FROM Inventory..tbInvStockCard s "
                                                  "WHERE s.RequestNum = ? AND s.ReversesCard IS NULL "
                                                  "AND NOT EXISTS (SELECT 1 FROM Inventory..tbInvStockCard r WHERE r.ReversesCard = s.StockCardID)"),
                                   {request});
        for (int i = 0; i < cards.size(); ++i) {
            c.execute(QStringLiteral("INSERT INTO Inventory..tbInvStockCard (HospNum, IdNum, ItemID, TransDate, RefNum, Quantity, QtyReturned, "
                                     "Amount, UserID, Frequency, RequestedByID, LocationID, Remarks, RoomID, Discount, RevenueID, "
                                     "PostedRevenueID, DepartmentID, BatchNo, ExpiryDate, RequestNum, PackageID, ReversesCard) "
                                     "SELECT HospNum, IdNum, ItemID, ?, RefNum, numeric_uminus(Quantity), QtyReturned, numeric_uminus(Amount), ?, Frequency, "
                                     "RequestedByID, LocationID, Remarks, RoomID, Discount, RevenueID, PostedRevenueID, DepartmentID, "
                                     "BatchNo, ExpiryDate, RequestNum, PackageID, StockCardID FROM Inventory..tbInvStockCard "
                                     "WHERE StockCardID = ?"),
                      {now, user, cards.value(i, 0)});
            c.execute(QStringLiteral("UPDATE Inventory..tbInvLocation SET OnHand = numeric_add(OnHand, ?) WHERE LocationID = ? AND ItemID = ?"),
                      {cards.value(i, 3), cards.value(i, 2), cards.value(i, 1)});
        }
    }

    const Rows master = c.query(QStringLiteral("SELECT IdNum, ItemID, RefNum, NurseRequestNum FROM Cardio..tbHrtMaster WHERE RequestNum = ?"),
                                {request});
    const QString idNum = master.first().text(u"IdNum");
    const QString item = master.first().text(u"ItemID");
    const QString ward = master.first().text(u"NurseRequestNum");
    for (const QString& number : {request, ward}) {
        c.execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'R' WHERE RequestNum = ? AND IdNum = ? AND ItemID = ?"),
                  {number, idNum, item});
        c.execute(QStringLiteral("UPDATE Station..tbNurseLogBook SET RecordStatus = 'R' WHERE RequestNum = ? AND IdNum = ? AND ItemID = ?"),
                  {number, idNum, item});
    }
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtCancelLog (RequestNum, RefNum, IdNum, RevenueID, CashFlag, Reason, UserID, CancelDate) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {request, argTrimmed(args, 2), idNum, argTrimmed(args, 4), argTrimmed(args, 0), argTrimmed(args, 5), user, now});
    return Rows({QStringLiteral("Cancelled")}, {{1}});
}


// The slip's header from its first request: the patient (from the patient
// master, or the walk-in file for a cash patient), the admission's room and
// account, and the patient-type caption ("- Cash" or "Cash Patient" when the
// slip is an official receipt). No row for an unknown slip.
Rows cancelGetRequestInfo(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_Cancel_GetRequestInfo"), args, {1});
    const Rows rows = c.query(
        QStringLiteral("SELECT m.IdNum, m.HospNum, m.TransDate, m.PatientType, m.RefNum, m.RoomID AS MasterRoom, "
                       "COALESCE(p.LastName, w.LastName) AS LastName, COALESCE(p.FirstName, w.FirstName) AS FirstName, "
                       "COALESCE(p.MiddleName, w.MiddleName) AS MiddleName, COALESCE(p.Sex, w.Sex) AS Sex, "
                       "COALESCE(p.CivilStatus, w.CivilStatus) AS CivilStatus, COALESCE(p.BirthDate, w.BirthDate) AS BirthDate, "
                       "a.RoomID, COALESCE(a.AccountNum, o.AccountNum) AS AccountNum, d.LastName AS DrLast, d.FirstName AS DrFirst "
                       "FROM Cardio..tbHrtMaster m LEFT JOIN Patient_Data..tbMaster p ON p.HospNum = m.HospNum "
                       "LEFT JOIN Patient_Data..tbCashPatient w ON w.HospNum = m.HospNum "
                       "LEFT JOIN Patient_Data..tbPatient a ON a.IdNum = m.IdNum LEFT JOIN Patient_Data..tbOutPatient o ON o.IdNum = m.IdNum "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = m.DoctorID WHERE m.RefNum = ? ORDER BY m.RequestNum LIMIT 1"),
        {argTrimmed(args, 0)});
    Rows out({QStringLiteral("Age"), QStringLiteral("IdNum"), QStringLiteral("PatientName"), QStringLiteral("HospNum"), QStringLiteral("Sex"),
              QStringLiteral("TransDate"), QStringLiteral("PatientType"), QStringLiteral("Doctor"), QStringLiteral("Room"),
              QStringLiteral("ORNum"), QStringLiteral("AccountNum"), QStringLiteral("CivilStatus")},
             {});
    if (rows.empty())
        return out;
    const auto r = rows.first();
    const bool receipt = r.text(u"RefNum").startsWith(QLatin1String("OR"), Qt::CaseInsensitive);
    const bool in = r.text(u"PatientType") == QLatin1String("I");
    const QString type = in ? (receipt ? QStringLiteral("In Patient - Cash") : QStringLiteral("In Patient"))
                            : (receipt ? QStringLiteral("Cash Patient") : QStringLiteral("Out Patient"));
    const QDate birth = platform::fromDatabase(r.value(u"BirthDate")).date();
    const QDateTime when = platform::fromDatabase(r.value(u"TransDate"));
    const QString doctor = r.text(u"DrLast").isEmpty() ? QString() : r.text(u"DrLast") + QStringLiteral(", ") + r.text(u"DrFirst");
    out.append({birth.isValid() ? QString::number(platform::completedYears(birth, when.date())) : QString(), r.text(u"IdNum"),
                platform::personName(r.text(u"LastName"), r.text(u"FirstName"), r.text(u"MiddleName")), r.text(u"HospNum"), r.text(u"Sex"),
                platform::toGeneralDate(when), type, doctor, in ? r.text(u"RoomID") : QStringLiteral("OPD"),
                receipt ? r.text(u"RefNum") : QString(), r.text(u"AccountNum"), r.text(u"CivilStatus")});
    return out;
}

// One row per request of the slip, oldest first: code, revenue, name (exam,
// doctor or other revenue), amount, status (its code's caption is the
// form's), request number, status code ('X' waiting, 'P' a fee, 'W' resulted,
// 'R' cancelled, '1' paid at the cash desk), quantity and revenue code.
Rows cancelGetRequests(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_Cancel_GetRequests"), args, {1});
    return c.query(
        QStringLiteral("SELECT m.ItemID AS Code, m.RevenueID AS Rev, COALESCE(e.HsExam, r.OtherRevenue, d.LastName, m.ItemID) AS Description, "
                       "m.Amount, m.RequestStatus AS Status, m.RequestNum, "
                       "CASE WHEN m.RequestStatus IN ('W', 'R') THEN m.RequestStatus "
                       "WHEN m.RefNum LIKE 'OR%' THEN '1' WHEN m.ProfFeeFlag = '1' OR m.RequestStatus = 'P' THEN 'P' ELSE 'X' END AS StatusCode, "
                       "CAST(m.Quantity AS INTEGER) AS Qty, CASE WHEN m.ProfFeeFlag = '1' THEN 'MD' ELSE 'HS' END AS RevenueCode "
                       "FROM Cardio..tbHrtMaster m LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = m.ItemID "
                       "LEFT JOIN Build_File..tbCoOtherRevenue r ON r.RevenueID = m.RevenueID AND r.OtherRevenueID = m.ItemID "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = m.ItemID WHERE m.RefNum = ? ORDER BY m.RequestNum"),
        {argTrimmed(args, 0)});
}

// Kinds 4, 7 and 8: whether the slip exists (its number, or no row). Any
// other kind: the slips of the patients whose last name begins with the
// value, newest first, at most 200: slip, name, admission, date, hospital
// number (kinds 5 and 6 swap the name and the admission).
Rows getRefNum(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_Get_RefNum"), args, {3});
    const QString kind = argTrimmed(args, 0);
    const QString value = argText(args, 1);
    if (kind == QLatin1String("4") || kind == QLatin1String("7") || kind == QLatin1String("8"))
        return c.query(QStringLiteral("SELECT RefNum FROM Cardio..tbHrtMaster WHERE RefNum = ? LIMIT 1"), {value.trimmed()});
    // The name's range lets the look-up use the name index; the LIKE keeps it exact.
    const QString prefix = value.trimmed();
    QString pattern = prefix;
    pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('%'), QLatin1String("\\%")).replace(QLatin1Char('_'), QLatin1String("\\_"));
    QString above = prefix;
    if (!above.isEmpty())
        above.back() = QChar(above.back().unicode() + 1);
    const bool swapped = kind == QLatin1String("5") || kind == QLatin1String("6");
    QVariantList params{prefix};
    if (!above.isEmpty())
        params << above;
    params << pattern + QLatin1Char('%');
    const Rows rows = c.query(
        QStringLiteral("SELECT m.RefNum, MAX(p.LastName) AS LastName, MAX(p.FirstName) AS FirstName, MAX(p.MiddleName) AS MiddleName, "
                       "MAX(m.IdNum) AS IdNum, MAX(m.TransDate) AS TransDate, MAX(m.HospNum) AS HospNum "
                       "FROM Patient_Data..tbMaster p JOIN Cardio..tbHrtMaster m ON m.HospNum = p.HospNum "
                       "WHERE p.LastName >= ? ")
            + (above.isEmpty() ? QString() : QStringLiteral("AND p.LastName < ? "))
            + QStringLiteral("AND p.LastName LIKE ? ESCAPE '\\' GROUP BY m.RefNum ORDER BY MAX(m.TransDate) DESC LIMIT 200"),
        params);
    QVector<QVector<QVariant>> data;
    for (int i = 0; i < rows.size(); ++i) {
        const auto r = rows[i];
        const QString name = platform::personName(r.text(u"LastName"), r.text(u"FirstName"), r.text(u"MiddleName"));
        data.append({r.text(u"RefNum"), swapped ? r.text(u"IdNum") : name, swapped ? name : r.text(u"IdNum"),
                     platform::toGeneralDate(platform::fromDatabase(r.value(u"TransDate"))), r.text(u"HospNum")});
    }
    return Rows({QStringLiteral("Charge Slip"), swapped ? QStringLiteral("Adm #") : QStringLiteral("Patient Name"),
                 swapped ? QStringLiteral("Patient Name") : QStringLiteral("Adm #"), QStringLiteral("Date"), QStringLiteral("Hosp #")},
                data);
}

// 'Y' when billing opened the billed account again for cancellations, else ''.
Rows canCancelBilled(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("fn_LabCanCancelBilled"), args, {1});
    const Rows rows = c.query(QStringLiteral("SELECT IdNum FROM Billing..tbCancelBilledAccounts WHERE IdNum = ?"), {argTrimmed(args, 0)});
    return Rows({QStringLiteral("CancelBilled")}, {{rows.empty() ? QString() : QStringLiteral("Y")}});
}

// The admission's billing date (a visit has none, so its row carries null).
Rows checkBillingDate(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Lab_CheckBillingDate"), args, {1});
    return c.query(QStringLiteral("SELECT BillingDate FROM Patient_Data..tbPatient WHERE IdNum = ? "
                                  "UNION ALL SELECT NULL FROM Patient_Data..tbOutPatient WHERE IdNum = ?"),
                   {argTrimmed(args, 0), argTrimmed(args, 0)});
}

// The admission's or visit's patient, with the executive package it is under.
Rows getPatientInfo(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Lab_Get_PatientInfo"), args, {1});
    const QString idNum = argTrimmed(args, 0);
    const Rows rows = c.query(
        QStringLiteral("SELECT v.HospNum, p.Sex, v.Age, p.HouseStreet, p.Barangay, p.ZipCode, p.CivilStatus, p.LastName, p.FirstName, "
                       "p.MiddleName, v.RoomID, r.RoomClassID, d.LastName AS DrLast, d.FirstName AS DrFirst, v.DoctorID, co.Company, "
                       "x.IdNum AS PackageID, x.Package FROM ("
                       "SELECT IdNum, HospNum, Age, RoomID, AttendingDr1 AS DoctorID, AccountNum FROM Patient_Data..tbPatient WHERE IdNum = ? "
                       "UNION ALL SELECT IdNum, HospNum, NULL, NULL, NULL, AccountNum FROM Patient_Data..tbOutPatient WHERE IdNum = ?) v "
                       "LEFT JOIN Patient_Data..tbMaster p ON p.HospNum = v.HospNum LEFT JOIN Build_File..tbCoRoom r ON r.RoomID = v.RoomID "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = v.DoctorID "
                       "LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = v.AccountNum "
                       "LEFT JOIN Build_File..tbCoExecutivePackage x ON x.IdNum = v.IdNum"),
        {idNum, idNum});
    Rows out({QStringLiteral("HospNum"), QStringLiteral("Sex"), QStringLiteral("Age"), QStringLiteral("HouseStreet"), QStringLiteral("Barangay"),
              QStringLiteral("ZipCode"), QStringLiteral("CivilStatus"), QStringLiteral("PatientName"), QStringLiteral("RoomID"),
              QStringLiteral("RoomClass"), QStringLiteral("Physician"), QStringLiteral("StationID"), QStringLiteral("Company"),
              QStringLiteral("PhysicianID"), QStringLiteral("PackageID"), QStringLiteral("Package")},
             {});
    if (rows.empty())
        return out;
    const auto r = rows.first();
    out.append({r.text(u"HospNum"), r.text(u"Sex"), r.text(u"Age"), r.text(u"HouseStreet"), r.text(u"Barangay"), r.text(u"ZipCode"),
                r.text(u"CivilStatus"), platform::personName(r.text(u"LastName"), r.text(u"FirstName"), r.text(u"MiddleName")),
                r.text(u"RoomID"), r.text(u"RoomClassID"),
                r.text(u"DrLast").isEmpty() ? QString() : r.text(u"DrLast") + QStringLiteral(", ") + r.text(u"DrFirst"), QString(),
                r.text(u"Company"), r.text(u"DoctorID"), r.value(u"PackageID"), r.value(u"Package")});
    return out;
}

// The request line of the slip and item that the revoke reverses.
Rows getCancelRequestNew(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_HrtGetCancelRequest_New"), args, {2});
    return c.query(QStringLiteral("SELECT TransDate, RefNum AS Refnum, ItemID AS itemid, CASE WHEN ProfFeeFlag = '1' THEN 1 ELSE 0 END AS readerfee, "
                                  "Amount, COALESCE(NurseRequestNum, '') AS NurseRequestNum, Quantity AS quantity "
                                  "FROM Cardio..tbHrtMaster WHERE RefNum = ? AND ItemID = ? ORDER BY RequestNum LIMIT 1"),
                   {argTrimmed(args, 0), argTrimmed(args, 1)});
}

// Marks a request revoked; a request revoked once is refused, never reversed again.
Rows revokeRequest(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_RevokeRequest"), args, {1});
    const QString request = argTrimmed(args, 0);
    const int changed = c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'R' WHERE RequestNum = ? AND RequestStatus <> 'R'"),
                                  {request});
    if (changed == 0) {
        const Rows master = c.query(QStringLiteral("SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {request});
        if (!master.empty() && master.first().text(u"RequestStatus") == QLatin1String("R"))
            throw DbError(QStringLiteral("The request was already revoked."));
    }
    return {};
}

} // namespace

QUELLIX_PROCEDURE("Cardio..spHrt_RevokeRequest", revokeRequest);
QUELLIX_PROCEDURE("Cardio..spHrt_Cancel_Requests", cancelRequests);
QUELLIX_PROCEDURE("Cardio..spHrt_Cancel_GetRequestInfo", cancelGetRequestInfo);
QUELLIX_PROCEDURE("Cardio..spHrt_Cancel_GetRequests", cancelGetRequests);
QUELLIX_PROCEDURE("CARDIO..spHrt_Get_RefNum", getRefNum);
QUELLIX_PROCEDURE("LABORATORY.DBO.fn_LabCanCancelBilled", canCancelBilled);
QUELLIX_PROCEDURE("LABORATORY..Lab_CheckBillingDate", checkBillingDate);
QUELLIX_PROCEDURE("LABORATORY..Lab_Get_PatientInfo", getPatientInfo);
QUELLIX_PROCEDURE("Cardio..sp_HrtGetCancelRequest_New", getCancelRequestNew);

} // namespace server
