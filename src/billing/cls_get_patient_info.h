#pragma once
// The patient of an admission as the hospital's laboratory database has it,
// read by the request cancellation for the patient's pre-paid package.
#include "platform/db/connection.h"

#include <QString>

namespace billing {

class clsGetPatientInfo {
public:
    // True when the admission was found. A miss empties every property, so
    // that an earlier patient's package is never read as this one's.
    bool GetPatientInfo(platform::db::Connection& c, const QString& IdNum);

    QString HospitalNumber, Sex, Age, HouseStreet, Barangay, ZipCode, CivilStatus, PatientName, RoomID, RoomClass, Physician, StationID,
        Company, PhysicianID, PackageID, Package;
};

// The one instance the program shares.
clsGetPatientInfo& sharedPatientInfo();

} // namespace billing
