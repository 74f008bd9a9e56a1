/*
 * Helpers that the request code shares: numbers as text for the server, lookups of reader fees and
 * room classes, the postings of stock cards and request items, and the search for a previous
 * patient. The caller passes the connection, so the calls made on it join whatever transaction it
 * has open. A lookup that finds no row answers an empty value instead of throwing. GetPatient
 * leaves its result in the object's fields, and sharedFunction hands out one object, so the next
 * patient found replaces the last.
 */
#include "requests/cls_function.h"

#include "platform/db/error.h"
#include "requests/frm_list_prev_patients.h"
#include "session/session.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace requests {

using platform::db::DbError;
using platform::db::Rows;

// Zeros are cut only behind a decimal point: "12.50" becomes "12.5" and "12.00" becomes "12",
// while "100" stays. "-0.00" shrinks to "-0" and is answered as "0".
QString decimalText(Money amount)
{
    QString text = amount.toText();
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The fewest digits that read back as the same double, without an exponent: a million is
// "1000000", not "1e+06".
QString decimalText(double quantity) { return QString::number(quantity, 'f', QLocale::FloatingPointShortest); }

// A revenue other than HS, or an exam that is not in the table, gives a default Money.
Money clsFunction::ReaderRate(Connection& c, const QString& strGrevenueid, const QString& strCode, const QString& strClassID)
{
    if (strGrevenueid != QLatin1String("HS"))
        return {};
    const Rows exam = c.query(QStringLiteral("SELECT ProfFeeA, ProfFeeB, ProfFeeC, ProfFeeD, ProfFeeE FROM Build_File..tbCoHsExam "
                                             "WHERE HsExamID = ?"),
                              {strCode});
    if (exam.empty())
        return {};
    static const QStringList classes{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                     QStringLiteral("E")};
    // The letter is compared as given: "c", "F" or no class at all take ProfFeeA.
    const qsizetype column = classes.indexOf(strClassID);
    // Class "C" has index 2 and reads ProfFeeC. The name is built from the fixed list, so the
    // caller's text does not get into it.
    return exam.first().money(QStringLiteral("ProfFee") + (column < 0 ? QStringLiteral("A") : classes[column]));
}

QString clsFunction::getRoomClassID(Connection& c, const QString& strRoomID)
{
    const Rows room = c.query(QStringLiteral("SELECT RoomClassID FROM Build_File..tbCoRoom WHERE RoomID = ?"), {strRoomID});
    return room.empty() ? QString() : room.first().text(u"RoomClassID");
}

// Posts through the session's drug object, which is not handed c. That is why c must be the
// session's own connection, and another one is refused.
qint64 clsFunction::Save_StockPharmaCSRItem(Connection& c, const QString& strHospNum, const QString& strIdNum,
                                            const QString& strItemID, const QString& strRefNum, double dblQuantity,
                                            Money dblAmount, const QString& strRequestedByID, const QString& strLocationID,
                                            const QString& strRoomID, const QString& strRequestNum, const QString& strHRevenueID)
{
    auto& s = session::state();
    if (!s.gDrug || !s.gDrug->Drug)
        throw DbError(QStringLiteral("Cannot load supplies list."));
    // A line posted on another connection would escape the save's transaction.
    if (s.gConnection.get() != &c)
        throw DbError(QStringLiteral("The stock card must be posted on the connection of the save."));
    // The workstation's clock, 24-hour, as the stock card takes it.
    const QString when = QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm"));
    // The session's user goes in beside the one who requested the item, and strHRevenueID fills
    // two neighbouring places.
    return s.gDrug->Drug->AppendStockCard(strHospNum, strIdNum, strItemID, when, strRefNum, dblQuantity, 0, dblAmount,
                                          s.gCurrentUser->EmployeeCode(), QStringLiteral("PRN"), strRequestedByID, strLocationID,
                                          QString(), strRoomID, 0, strHRevenueID, strHRevenueID, QStringLiteral("HS"), QString(),
                                          QString(), strRequestNum);
}

// The procedure takes its values in another order than this method does: the revenue comes second
// and the location stands before the item.
void clsFunction::SaveRequestItems(Connection& c, const QString& strRequestNum, const QString& strHospNum, const QString& strIdNum,
                                   const QString& strTransdate, const QString& strItemID, double dblQuantity, Money dblAmount,
                                   const QString& strRefNum, const QString& strNurseRequest, const QString& strDoctorsID,
                                   const QString& strRoomID, const QString& strLocationID, const QString& strRevenueID)
{
    c.call(QStringLiteral("Cardio.dbo.spHrt_SaveRequestItems"),
           {strRequestNum, strRevenueID, strTransdate, strHospNum, strIdNum, strLocationID, strItemID, decimalText(dblQuantity),
            decimalText(dblAmount), strRoomID, strRefNum, strNurseRequest, strDoctorsID});
}

// Searches until a patient is found or the user picks none. strSearchString is changed on the way
// and keeps the last pick, even when the answer is false; the fields are then left as they were.
bool clsFunction::GetPatient(Connection& c, const QString& strPatientType, QString& strSearchString)
{
    for (;;) {
        const Rows found = c.call(QStringLiteral("Cardio.dbo.spHrt_SearchPreviousPatient"), {strPatientType, 2, strSearchString});
        if (!found.empty()) {
            const auto row = found.first();
            HospNum = row.text(u"HospNum");
            IdNum = row.text(u"IdNum");
            RoomID = row.text(u"RoomID");
            AccountNum = row.text(u"AccountNum");
            FullName = row.text(u"FullName");
            RequestDoctor = row.text(u"RequestDoctor");
            Age = row.text(u"Age");
            return true;
        }
        // The pick only becomes the next search text, so the fields are filled from a row of the
        // procedure alone.
        const QString picked = pickPreviousPatient(strPatientType, strSearchString);
        if (picked.isEmpty())
            return false;
        strSearchString = picked;
    }
}

// Asks by the patient's ID number, where getRoomClassID asks by room.
QString clsFunction::GetRoomClass(Connection& c, const QString& strIDNumber)
{
    const Rows room = c.call(QStringLiteral("Cardio.dbo.Cardio_GetRoomClass"), {strIDNumber});
    return room.empty() ? QString() : room.first().text(u"RoomClassID");
}

clsFunction& sharedFunction()
{
    static clsFunction instance;
    return instance;
}

} // namespace requests
