#include "cashier/patient_type.h"

namespace cashier {

bool isAdmissionNumber(const QString& idNum)
{
    bool ok = false;
    idNum.trimmed().toDouble(&ok);
    return ok;
}

QString patientTypeOf(const QString& idNum) { return isAdmissionNumber(idNum) ? QStringLiteral("I") : QStringLiteral("O"); }

} // namespace cashier
