#pragma once
// The hospital's admission numbers are numeric and its out-patient visit
// numbers carry letters: the number itself tells an in-patient from an
// out-patient.
#include <QString>

namespace cashier {

bool isAdmissionNumber(const QString& idNum);
// "I" for an admission, "O" for a visit.
QString patientTypeOf(const QString& idNum);

} // namespace cashier
