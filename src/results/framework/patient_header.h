#pragma once
// The patient and visit a result form shows: the patient master with the
// admission or the out-patient visit, else the cash patient of the request.
#include <QString>

namespace results {

struct PatientRules {
    // A cash patient's birth date of 01/01/1900 means unknown: shown empty, age from the row.
    bool unknownBirthDate1900 = true;
    // A cash patient's zip code is looked up for its town and province.
    bool cashZipLookUp = true;
    // A cash patient's age is the row's as stored, whatever the birth date.
    bool cashAgeAsStored = false;
};

struct PatientHeader {
    enum class Source { None, PatientMaster, Cash };
    Source source = Source::None;
    QString hospNum, lastName, firstName, middleName, birthDate, age, sex;
    QString idNum, room, admissionDate;
    QString houseStreet, barangay, town, zipCode;
    QString occupation;
    // The civil status code as the patient's record keeps it.
    QString civilStatus;
};

// The town text of a zip code ("Town, Province"), when the code search knows it.
struct ZipTown {
    QString zipCode, town;
};
bool lookUpZip(const QString& zipCode, ZipTown& out);

PatientHeader loadPatientHeader(const QString& hospNum, const QString& idNum, const PatientRules& rules);

} // namespace results
