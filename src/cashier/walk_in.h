#pragma once
// Walk-in registration: the next walk-in hospital number from the hospital's
// counter row, and the save of a new cash patient under it.
#include <QString>

namespace platform::db {
class Connection;
}

namespace cashier {

// How other windows open walk-in registration: by its window name, with the
// receipt number and amount request entry hands it (empty from the cash desk).
using WalkInOpener = void(const QString& PatOrNum, const QString& PatAmount);
inline const QString kWalkInWindow = QStringLiteral("frmPatients");

// What a registration leaves for the cash assessment's patient search: the
// new walk-in's number, and that the search is to run again with it.
struct AssessmentSearch {
    QString HospitalNumber;
    bool SearchNow = false;
};
AssessmentSearch& assessmentSearch();

// The number after `lastopd`: its first character followed by the number
// after it plus one, without leading zeros ("A0041" gives "A42", "A" "A1").
struct WalkInNumber {
    QString hospNum;
    qint64 value = 0;
};
WalkInNumber nextWalkInNumber(const QString& lastopd);

// The fields of a registration, as the form holds them (untrimmed).
struct WalkInPatient {
    QString lastName, firstName, middleName, house, barangay, townCode, sex, birthDate, civilStatus, age;
};

// Draws the next walk-in number under the counter row's lock and registers
// the patient under it, in one transaction; a number some other desk already
// registered is passed over, never overwritten. Answers the number.
QString registerWalkIn(platform::db::Connection& c, const WalkInPatient& patient);

} // namespace cashier
