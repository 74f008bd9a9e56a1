/*
 * Loads an admission's patient details into one shared object; each lookup overwrites the one
 * before, so read the properties right after calling.
 */
#include "billing/cls_get_patient_info.h"

namespace billing {

bool clsGetPatientInfo::GetPatientInfo(platform::db::Connection& c, const QString& IdNum)
{
    const auto rows = c.call(QStringLiteral("LABORATORY..Lab_Get_PatientInfo"), {IdNum.trimmed()});
    const bool found = !rows.empty();
    // Testing found first keeps rows.first() from running on an empty result; a miss writes an
    // empty string instead, and with several rows only the first counts.
    const auto read = [&](QString& property, QStringView column) { property = found ? rows.first().text(column) : QString(); };
    read(HospitalNumber, u"HospNum");
    read(Sex, u"Sex");
    read(Age, u"Age");
    read(HouseStreet, u"HouseStreet");
    read(Barangay, u"Barangay");
    read(ZipCode, u"ZipCode");
    read(CivilStatus, u"CivilStatus");
    read(PatientName, u"PatientName");
    read(RoomID, u"RoomID");
    read(RoomClass, u"RoomClass");
    read(Physician, u"Physician");
    read(StationID, u"StationID");
    read(Company, u"Company");
    read(PhysicianID, u"PhysicianID");
    read(PackageID, u"PackageID");
    read(Package, u"Package");
    return found;
}

clsGetPatientInfo& sharedPatientInfo()
{
    static clsGetPatientInfo info;
    return info;
}

} // namespace billing
