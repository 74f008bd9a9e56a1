#pragma once
// The post of a ward request: one nurse log-book line per item, all in one
// transaction, refusing an item another workstation posted for the patient
// after this one checked it.
#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>

namespace platform::db {
class Connection;
}

namespace pharmacy {

struct WardLine {
    QString code, amount, quantity, frequency, remarks, description, genericMark;
    // The item's last log-book line when it was checked.
    qint64 checkedLine = 0;
};

struct WardPost {
    QString hospNum, idNum, patientType, section, attendingDoctor, requestedBy, department;
    QVector<WardLine> lines;
};

// Posts on the connection in one transaction; a DbError leaves nothing.
// serverDate reads the server's date and time inside the transaction.
void postWardRequest(platform::db::Connection& c, const WardPost& post, const std::function<QDateTime()>& serverDate);

} // namespace pharmacy
