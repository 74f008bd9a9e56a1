#pragma once
// The charge service class shared by request entry, the package charger, cash
// assessment and billing: readers' fees, room classes, the stock-card and
// request-item posts of drug and supply rows, and the previous-patient search.
// Every member works on the connection it is given; inside a save that is the
// connection holding the save's transaction, and every failure reaches the
// caller so that the save rolls back whole.
#include "platform/core/money.h"
#include "platform/db/connection.h"

#include <QString>

namespace requests {

using platform::Money;
using platform::db::Connection;

// Amounts and quantities as the procedures take them: the shortest decimal
// text, no grouping, no fixed decimals ("150", "12.5").
QString decimalText(Money amount);
QString decimalText(double quantity);

class clsFunction {
public:
    // The reader's fee of an exam for a room class ("A" to "E"; any other
    // class takes ProfFeeA). Only the department's own exams ("HS") have one.
    Money ReaderRate(Connection& c, const QString& strGrevenueid, const QString& strCode, const QString& strClassID);
    // The class of a room; empty when the room is not on file.
    QString getRoomClassID(Connection& c, const QString& strRoomID);
    // Posts one stock-card line through the session's drug object and answers
    // that line's key. The drug object writes on the session's connection, so
    // `c` must be that connection (it is refused otherwise).
    qint64 Save_StockPharmaCSRItem(Connection& c, const QString& strHospNum, const QString& strIdNum, const QString& strItemID,
                                   const QString& strRefNum, double dblQuantity, Money dblAmount, const QString& strRequestedByID,
                                   const QString& strLocationID, const QString& strRoomID, const QString& strRequestNum,
                                   const QString& strHRevenueID);
    // Records one drug or supply item of a request.
    void SaveRequestItems(Connection& c, const QString& strRequestNum, const QString& strHospNum, const QString& strIdNum,
                          const QString& strTransdate, const QString& strItemID, double dblQuantity, Money dblAmount,
                          const QString& strRefNum, const QString& strNurseRequest, const QString& strDoctorsID,
                          const QString& strRoomID, const QString& strLocationID, const QString& strRevenueID);
    // Finds a previously charged patient by the text; when the search finds
    // none, the previous-patient list lets the clerk pick one, and the picked
    // admission or visit number replaces the text. False when the list was
    // cancelled. The patient found fills the seven properties below.
    bool GetPatient(Connection& c, const QString& strPatientType, QString& strSearchString);
    // The class of the room of an admission; empty when none comes back.
    QString GetRoomClass(Connection& c, const QString& strIDNumber);

    QString HospNum;
    QString AccountNum;
    QString IdNum;
    QString RoomID;
    QString FullName;
    QString RequestDoctor;
    QString Age;
};

// The program's one instance.
clsFunction& sharedFunction();

} // namespace requests
