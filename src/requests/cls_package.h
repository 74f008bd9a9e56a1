#pragma once
// Expands one exam package into the lines of its items: bill lines and
// stock-card lines when it is charged, assessment lines when it is assessed.
// The caller writes the package's own request row and line first; this class
// writes only the items, on the caller's connection inside its transaction,
// and lets every failure reach the caller.
#include "platform/db/connection.h"

#include <QDateTime>
#include <QString>

namespace requests {

using platform::db::Connection;

class clsPackage {
public:
    // Takes the server's time for the lines of the next save.
    void getTime(Connection& c);
    // True when the package lists at least one item.
    bool Check_ExistsPackage(Connection& c, const QString& strPackageID);
    // One assessment line per item, under the assessment and line numbers of the package row.
    void Save_AssessPackage(Connection& c, const QString& strRefNum, const QString& strRequestNum, const QString& strPackageCode);
    // One bill line per item, or a stock-card line tagged with the package for
    // an item kept in stock, under the charge slip of the package row.
    void Save_ChargePackage(Connection& c, const QString& strPType, const QString& strRefNum, const QString& strRequestNum,
                            const QString& strPackageCode);

    // The patient and doctor of the next save; the caller sets all six each time.
    void setDoctorCode(const QString& value) { doctorCode_ = value; }
    void setOutsideDoctor(const QString& value) { outsideDoctor_ = value; }
    void setHospNum(const QString& value) { hospNum_ = value; }
    void setIdNum(const QString& value) { idNum_ = value; }
    void setPatientName(const QString& value) { patientName_ = value; }
    void setRoomID(const QString& value) { roomID_ = value; }

private:
    QString doctorCode_;
    QString outsideDoctor_;
    QString hospNum_;
    QString idNum_;
    QString patientName_;
    QString roomID_;
    QDateTime stamp_;
};

} // namespace requests
