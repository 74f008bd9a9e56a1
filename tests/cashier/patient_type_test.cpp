/*
 * Checks that an id made up of digits, with outer blanks ignored, is an admission of type I, and
 * that anything else is type O.
 */
#include "cashier/patient_type.h"

#include <gtest/gtest.h>

namespace {

TEST(PatientType, OnlyANumberOfDigitsIsAnAdmission)
{
    struct Case {
        const char* idNum;
        bool admission;
    };
    // Text that a numeric conversion might accept, such as 1E5, inf or -5, must still be refused.
    const Case cases[] = {
        {"2026000003", true}, {" 2026000003 ", true}, {"0", true},
        {"W0000003", false},  {"2026E5", false},      {"1E5", false}, {"inf", false}, {"nan", false},
        {"-5", false},        {"1.5", false},         {"", false},    {"   ", false}, {"2026 0003", false},
    };
    for (const Case& k : cases) {
        const QString idNum = QString::fromLatin1(k.idNum);
        EXPECT_EQ(cashier::isAdmissionNumber(idNum), k.admission) << '"' << k.idNum << '"';
        EXPECT_EQ(cashier::patientTypeOf(idNum), k.admission ? QStringLiteral("I") : QStringLiteral("O")) << '"' << k.idNum << '"';
    }
}

} // namespace
