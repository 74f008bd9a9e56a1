#pragma once
// The request header as a form reads it from the rows themselves: the
// log-book row of a stored result, or the master row of a new one with the
// server's clock as its result date.
#include "hospital/outside_objects.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace results {

struct RequestHeader {
    QDateTime transDate, resultDate; // invalid when the row holds none
    QString examCode, examName, patientType, formType, doctorId, readerId, userId, nurseRequestNum;
    QString fellowId;     // a stored result's cardiology fellow
    QString technologist; // a stored result's technologist, as typed
    std::optional<hospital::DoctorEntry> doctor, reader, fellow; // when the code search knows the code
};

// nullopt when the request has no such row. The form letter of a stored
// result is the log book's, of a new one the exam catalogue's; only a stored
// result has a reader and a saving user, only a new one a ward request number.
std::optional<RequestHeader> readRequestHeader(const QString& requestNum, bool stored);

// "Trans. Date": the request's date without its time of day, as the
// workstation writes dates.
QString transDateText(const QDateTime& moment);

} // namespace results
