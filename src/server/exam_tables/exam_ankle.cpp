/*
 * Builds the ankle/brachial writer and its table from one list of 32 columns, made on first use
 * and kept, and registers the writer at start-up.
 */
#include "server/exam_tables/exam_ankle.h"

namespace server::exam {

const Writer& ankleWriter()
{
    static const QStringList columns = [] {
        QStringList c{QStringLiteral("RequestNum"), QStringLiteral("ResultDate"), QStringLiteral("Facility"), QStringLiteral("Test"),
                      QStringLiteral("Notes")};
        // The list runs 5 + 11 + 8 + 8: Indication1 is at index 5, Symptom1 at 16 and Pressure1 at
        // 24. The writer's arguments follow the same order.
        for (int n = 1; n <= 11; ++n)
            c << QStringLiteral("Indication%1").arg(n);
        for (int n = 1; n <= 8; ++n)
            c << QStringLiteral("Symptom%1").arg(n);
        c << QStringLiteral("Pressure1") << QStringLiteral("Pressure2") << QStringLiteral("RightAnkle") << QStringLiteral("LeftAnkle")
          << QStringLiteral("HighArm1") << QStringLiteral("HighArm2") << QStringLiteral("ABI1") << QStringLiteral("ABI2");
        return c;
    }();
    static const Table table = textTable(QStringLiteral("tbHrt_Ankle"), QStringLiteral("RequestNum"), columns);
    static const Writer writer{QStringLiteral("sp_HrtAnkle"), &table, columns, true};
    return writer;
}

namespace {
const WriterRegistration ankle(ankleWriter());
} // namespace

} // namespace server::exam
