#pragma once
// The wards' copies of a charged exam: the nurse communication file and the
// nurse log book. A request save marks the ward's copies of a ward request as
// charged, or adds a log-book line for a charge that did not come from a
// ward. Both run on the save's connection inside its transaction; a failing
// call reaches the save, which rolls back.
#include "platform/core/money.h"
#include "platform/db/connection.h"

#include <QDateTime>
#include <QString>

namespace requests {

// What a save hands over of one exam row.
struct WardCharge {
    QString patientType;    // "I" or "O"
    QString hospNum;        // the hospital number box, as typed
    QString admission;      // the admission or visit number the form was opened for
    QString admissionText;  // the text of the admission number box
    QString itemCode;       // the row's code
    QString description;    // the row's description
    platform::Money amount; // the row's amount
    double quantity = 0;
    QString requestNum;     // the row's request number
    QString wardRequestNum; // the ward's request number of a row loaded from a ward request
    QString chargeSlip;     // empty on the cash route
    QString employeeCode;   // the user who charges
    QDateTime saveTime;     // the save's server time
};

// The ward's communication-file row gets the charge slip and "X"; its
// log-book row also who charged it and when. A copy not found is skipped.
void MarkWardRequestCharged(platform::db::Connection& c, const WardCharge& charge);
// A new log-book line for the charge, filed under the department "HS".
void AddWardLogBookLine(platform::db::Connection& c, const WardCharge& charge);

} // namespace requests
