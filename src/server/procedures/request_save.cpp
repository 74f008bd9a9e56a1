// Procedures of the request saves: the request and charge-slip counters, the
// request master row, bill lines, request items, the cash update, package
// items, the wards' copies of a charge and the already-charged check.
#include "platform/core/date_text.h"
#include "platform/core/money.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"

namespace server {
namespace {

using platform::Money;
using namespace platform::db;

// The counters draw in the first call of each pair (one atomic statement inside
// the caller's transaction); the second call of the pair has nothing left to do.
Rows getRefNum(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtgetrefnum"), args, {0});
    return Rows({QStringLiteral("ChargeSlip")}, {{c.nextCounter(QStringLiteral("ChargeSlip"))}});
}

Rows incRefNum(Connection&, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtincrefnum"), args, {0});
    return {};
}

// A save that knows how many requests it writes passes that count and gets
// the first of as many consecutive numbers.
Rows getRequestNum(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtgetrequestnum"), args, {0, 1});
    const int count = args.isEmpty() ? 1 : args.first().toInt();
    return Rows({QStringLiteral("RequestNum")}, {{c.nextCounter(QStringLiteral("RequestNum"), count)}});
}

Rows incRequestNum(Connection&, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtincrequestnum"), args, {0, 1});
    return {};
}

// INSERT INTO Cardio..tbHrtMaster, one column per value (18 and 19 are not
// kept), waiting for its result ('X') from the server's time.
Rows addRequest(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtaddrequest"), args, {21});
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (HospNum, IdNum, RequestNum, ItemID, Amount, DoctorID, PatientType, RefNum, "
                             "UserID, NurseRequestNum, FormType, Quantity, ProfFeeFlag, ReaderCode, ReaderFee, OutsideDoctor, RoomID, "
                             "RevenueID, RequestFlag, RequestStatus, TransDate) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'X', ?)"),
              {argTrimmed(args, 0), argTrimmed(args, 1), argRequired(args, 2, "RequestNum"), argTrimmed(args, 3), argMoney(args, 4),
               argTrimmed(args, 5), argTrimmed(args, 6), argTrimmed(args, 7), argTrimmed(args, 8), argTrimmed(args, 9),
               argTrimmed(args, 10), argNumber(args, 11), argTrimmed(args, 12), argTrimmed(args, 13), argMoney(args, 14), argText(args, 15),
               argTrimmed(args, 16), argTrimmed(args, 19), argTrimmed(args, 20), c.serverNow()});
    return {};
}

// INSERT INTO Billing..tbBillCharges; a revoke's reversing line gives only
// the first eleven values. The fourteenth value, when given and not empty,
// names the package the line came from, and the fifteenth the request the
// line charges.
Rows addBill(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_addbill"), args, {11, 13, 14, 15});
    const auto optional = [&](int i) { return args.size() > i && !argTrimmed(args, i).isEmpty() ? QVariant(argTrimmed(args, i)) : QVariant(); };
    c.execute(QStringLiteral("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate, RefNum, ItemID, Amount, RevenueID, "
                             "UserID, Quantity, DepartmentID, BillKind, DoctorID, OutsideDoctor, PackageID, RequestNum) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {argRequired(args, 0, "PatientType"), argTrimmed(args, 1), argMoment(args, 2), argTrimmed(args, 3), argTrimmed(args, 4),
               argMoney(args, 5), argTrimmed(args, 6), argTrimmed(args, 7), argNumber(args, 8), argTrimmed(args, 9), argTrimmed(args, 10),
               argTrimmed(args, 11), argText(args, 12), optional(13), optional(14)});
    return {};
}

// Marks one paid assessment line of the receipt and item as turned into a
// request, so that a paid line is charged once; with no such line waiting
// (charged already, or never paid) the save fails rather than charge twice.
// The in-patient save passes the line's own revenue code third (four values):
// only a line under that code is marked. The out-patient save passes the
// department's code ("HS") and two empty values, as it cannot know the line's
// revenue code: a line under that code goes first, then the receipt's order,
// so one item paid under two revenue codes marks one line per call. The
// conditions stand in the update's own test, which the server checks again on
// a line another save held, so two saves of one receipt never both mark it.
Rows updateCash(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_updatecash"), args, {4, 5});
    const QString orNum = argRequired(args, 0, "ORNum");
    const QString item = argTrimmed(args, 1);
    const QString revenue = argTrimmed(args, 2);
    QString waiting = QStringLiteral("ORNum = ? AND ItemID = ? AND ChargedDate IS NULL AND RecordStatus = 'A' AND COALESCE(PackageID, '') = ''");
    QVariantList line{orNum, item};
    const bool exactRevenue = args.size() == 4;
    if (exactRevenue) {
        waiting += QStringLiteral(" AND RevenueID = ?");
        line << revenue;
    }
    if (c.execute(QStringLiteral("UPDATE Cardio..tbHrtCashAssessment SET ChargedDate = ? WHERE ") + waiting
                      + QStringLiteral(" AND LineID = (SELECT LineID FROM Cardio..tbHrtCashAssessment WHERE ") + waiting
                      + QStringLiteral(" ORDER BY CASE WHEN RevenueID = ? THEN 0 ELSE 1 END, LineID LIMIT 1)"),
                  QVariantList{c.serverNow()} + line + line + QVariantList{revenue})
        == 0)
        throw DbError(QStringLiteral("Receipt %1 has no paid %2%3 waiting to be charged: it was charged already or never paid.")
                          .arg(orNum, item, exactRevenue ? QStringLiteral(" under %1").arg(revenue) : QString()));
    return {};
}

// INSERT INTO Cardio..tbHrtRequestItems, one column per value.
Rows saveRequestItems(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_SaveRequestItems"), args, {13});
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtRequestItems (RequestNum, RevenueID, TransDate, HospNum, IdNum, LocationID, ItemID, "
                             "Quantity, Amount, RoomID, RefNum, NurseRequestNum, DoctorID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {argRequired(args, 0, "RequestNum"), argTrimmed(args, 1), argMoment(args, 2), argTrimmed(args, 3), argTrimmed(args, 4),
               argTrimmed(args, 5), argTrimmed(args, 6), argNumber(args, 7), argMoney(args, 8), argTrimmed(args, 9), argTrimmed(args, 10),
               argTrimmed(args, 11), argTrimmed(args, 12)});
    return {};
}

// The class of the admission's room (column RoomClassID); no row for an
// unknown admission or a room not on file.
Rows getRoomClass(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Cardio_GetRoomClass"), args, {1});
    const Rows rows = c.query(QStringLiteral("SELECT r.RoomClassID FROM Patient_Data..tbPatient p "
                                             "JOIN Build_File..tbCoRoom r ON r.RoomID = p.RoomID WHERE p.IdNum = ?"),
                              {argTrimmed(args, 0)});
    QVector<QVector<QVariant>> data;
    for (int i = 0; i < rows.size(); ++i)
        data.append({rows[i].value(0)});
    return Rows({QStringLiteral("RoomClassID")}, data);
}

// The package's items in the order they were entered.
Rows showPackageList(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHrt_ShowPackageList"), args, {1});
    const Rows rows = c.query(QStringLiteral("SELECT RevenueID, ItemID, ItemDesc, Quantity, Price, Amount, LocationID, InvCode "
                                             "FROM Cardio..tbHrtPackageItems WHERE PackageID = ? ORDER BY LineID"),
                              {argTrimmed(args, 0)});
    QVector<QVector<QVariant>> data;
    for (int i = 0; i < rows.size(); ++i) {
        QVector<QVariant> row;
        for (int col = 0; col < 8; ++col)
            row << rows.value(i, col);
        data << row;
    }
    return Rows({QStringLiteral("RevenueId"), QStringLiteral("itemid"), QStringLiteral("itemdesc"), QStringLiteral("quantity"),
                 QStringLiteral("price"), QStringLiteral("Amount"), QStringLiteral("LocationID"), QStringLiteral("invcode")},
                data);
}

// INSERT INTO Station..tbNurseLogBook: a charge the department made for the
// ward, charged ('X') by the user at the server's time (the user is asked for
// twice: as who requested it and who processed it).
Rows addNurseLogBook(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_addnurselogbook"), args, {12});
    const QDateTime now = c.serverNow();
    c.execute(QStringLiteral("INSERT INTO Station..tbNurseLogBook (HospNum, IdNum, ItemID, Description, Amount, RequestBy, ProcessBy, "
                             "ReferenceNum, RevenueID, PatientType, RequestNum, Quantity, RecordStatus, RequestDate, ProcessDate) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'X', ?, ?)"),
              {argTrimmed(args, 0), argRequired(args, 1, "IdNum"), argRequired(args, 2, "ItemID"), argText(args, 3), argMoney(args, 4),
               argTrimmed(args, 5), argTrimmed(args, 6), argTrimmed(args, 7), argRequired(args, 8, "RevenueID"), argTrimmed(args, 9),
               argRequired(args, 10, "RequestNum"), argNumber(args, 11), now, now});
    return {};
}

void requireMode(const QString& procedure, const QVariantList& args)
{
    const QString mode = argTrimmed(args, 0);
    if (mode != QLatin1String("0") && mode != QLatin1String("1"))
        throw DbError(QStringLiteral("%1: unknown mode '%2'.").arg(procedure, mode));
}

// The ward's communication-file row of the ward request, admission, section
// and exam, open for update by its key; the same row serves both modes
// ('0' the charge, '1' the result).
Rows checkNurseCommunicationFile(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_checknursecommunicationfile"), args, {6});
    requireMode(QStringLiteral("sp_checknursecommunicationfile"), args);
    Rows rows = c.query(QStringLiteral("SELECT RequestNum, ReferenceNum, RecordStatus FROM Station..tbNurseCommunicationFile "
                                       "WHERE RequestNum = ? AND IdNum = ? AND RevenueID = ? AND ItemID = ?"),
                        {argTrimmed(args, 5), argTrimmed(args, 4), argTrimmed(args, 2), argTrimmed(args, 3)});
    rows.setSource(QStringLiteral("Station..tbNurseCommunicationFile"), {QStringLiteral("RequestNum")});
    return rows;
}

// The ward's log-book lines of the ward request, admission, section and exam,
// oldest first, open for update by their line key; both modes alike.
Rows checkNurseLogBook(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_checknurselogbook"), args, {6});
    requireMode(QStringLiteral("sp_checknurselogbook"), args);
    Rows rows = c.query(QStringLiteral("SELECT LineID, ReferenceNum, RecordStatus, ProcessBy, ProcessDate, ResultDate, ResultBy "
                                       "FROM Station..tbNurseLogBook WHERE RequestNum = ? AND IdNum = ? AND RevenueID = ? AND ItemID = ? "
                                       "ORDER BY LineID"),
                        {argTrimmed(args, 5), argTrimmed(args, 2), argTrimmed(args, 3), argTrimmed(args, 4)});
    rows.setSource(QStringLiteral("Station..tbNurseLogBook"), {QStringLiteral("LineID")});
    return rows;
}

// One row (Amount, DateCharge) when the admission has bill lines of the item
// under the revenue code: what they add up to (a reversed charge adds up to
// 0) and when the latest was billed; no row otherwise.
Rows checkCurrentCharges(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_Check_CurrentCharges"), args, {3});
    const Rows rows = c.query(QStringLiteral("SELECT COUNT(*), SUM(Amount), MAX(TransDate) FROM Billing..tbBillCharges "
                                             "WHERE IdNum = ? AND RevenueID = ? AND ItemID = ?"),
                              {argTrimmed(args, 0), argTrimmed(args, 1), argTrimmed(args, 2)});
    Rows out({QStringLiteral("Amount"), QStringLiteral("DateCharge")}, {});
    if (rows.first().text(0).toInt() > 0)
        out.append({Money::fromText(rows.first().text(1)).toText(), platform::toGeneralDate(platform::fromDatabase(rows.first().value(2)))});
    return out;
}

} // namespace

QUELLIX_PROCEDURE("Cardio..sp_hrtgetrefnum", getRefNum);
QUELLIX_PROCEDURE("Cardio..sp_hrtincrefnum", incRefNum);
QUELLIX_PROCEDURE("Cardio..sp_hrtgetrequestnum", getRequestNum);
QUELLIX_PROCEDURE("Cardio..sp_hrtincrequestnum", incRequestNum);
QUELLIX_PROCEDURE("Cardio..sp_hrtaddrequest", addRequest);
QUELLIX_PROCEDURE("Cardio..sp_addbill", addBill);
QUELLIX_PROCEDURE("Cardio..sp_updatecash", updateCash);
QUELLIX_PROCEDURE("Cardio.dbo.spHrt_SaveRequestItems", saveRequestItems);
QUELLIX_PROCEDURE("Cardio.dbo.Cardio_GetRoomClass", getRoomClass);
QUELLIX_PROCEDURE("CARDIO..spHrt_ShowPackageList", showPackageList);
QUELLIX_PROCEDURE("Cardio..sp_addnurselogbook", addNurseLogBook);
QUELLIX_PROCEDURE("Cardio..sp_checknursecommunicationfile", checkNurseCommunicationFile);
QUELLIX_PROCEDURE("Cardio..sp_checknurselogbook", checkNurseLogBook);
QUELLIX_PROCEDURE("Cardio..sp_Check_CurrentCharges", checkCurrentCharges);

} // namespace server
