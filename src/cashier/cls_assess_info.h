#pragma once
// The patient an assessment is made for, as the cash desk's patient look-up
// answers it.
#include "platform/db/rows.h"

#include <QString>
#include <optional>

namespace cashier {

// Patient kinds of the look-up.
enum PatientKind : int { kWalkIn = 1, kInPatient = 3, kOutPatient = 4 };

class clsAssessInfo {
public:
    QString TelNum, CivilStatus, Age, BirthDate, Sex, Barangay, HouseStreet, ZipCode, MiddleName, FirstName, LastName,
        HospNumber, Idnumber;

    // The patients of the kind matching the text (mode 1 lists, mode 2 one
    // patient); nothing when none matched.
    std::optional<platform::db::Rows> PatientList(int intOption1, int intOption2, const QString& strSearch) const;
    // Fills every property from the patient found and answers True; False
    // leaves them as the last patient found filled them.
    bool PatientInformationFound(int intOption1, int intOption2, const QString& strSearch);
};

// Whether an admission ("I") or visit ("O") may be assessed for cash.
bool isOnCashBasis(const QString& table, const QString& idNum);

// The one instance of the program.
clsAssessInfo& assessInfo();

} // namespace cashier
