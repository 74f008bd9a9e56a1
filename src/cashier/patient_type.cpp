#include "cashier/patient_type.h"

#include <algorithm>

namespace cashier {

bool isAdmissionNumber(const QString& idNum)
{
    // Digits alone: a number the way a reader of numbers takes it ("1E5", "inf")
    // would make a visit number that holds an E an admission.
    const QString number = idNum.trimmed();
    return !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString patientTypeOf(const QString& idNum) { return isAdmissionNumber(idNum) ? QStringLiteral("I") : QStringLiteral("O"); }

} // namespace cashier
