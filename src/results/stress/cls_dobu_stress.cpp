/*
 * Maps the stress test's properties to columns of the same names, through a table generated from
 * the header's two field lists. Saving goes through the base record; setArguments and asRow
 * instead move the values in and out in memory, without the database.
 */
#include "results/stress/cls_dobu_stress.h"

#include "platform/db/error.h"
#include "platform/ui/msg_box.h"
#include "server/exam_tables/exam_dobu_stress.h"

#include <iterator>

namespace results {

namespace {

#define QUELLIX_DOBU_STRESS_SPEC(name) {#name, #name},
// The position here is the index in the Field enum: Medication 0, Diagnosis 1, ResultDate 2,
// Conclusion2 3. The assertion below compares the counts, not the order, so both must be built
// from the lists in the same sequence.
const FieldSpec kFields[] = {QUELLIX_DOBU_STRESS_BEFORE_DATE(QUELLIX_DOBU_STRESS_SPEC){"ResultDate", "ResultDate"},
                             QUELLIX_DOBU_STRESS_AFTER_DATE(QUELLIX_DOBU_STRESS_SPEC)};
#undef QUELLIX_DOBU_STRESS_SPEC

static_assert(std::size(kFields) == clsDobuStress::kFieldCount);

int fieldOf(const QString& column)
{
    for (int i = 0; i < int(std::size(kFields)); ++i)
        if (column.compare(QLatin1String(kFields[i].column), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

clsDobuStress::clsDobuStress() : ExamRecord(server::exam::dobuStressTestWriter(), kFields) {}

bool clsDobuStress::SaveDobuStressTest(platform::db::Connection& c) const
{
    QString description;
    try {
        saveRow(c, {});
        return true;
    } catch (const platform::db::DbError& e) {
        // A database error brings its own description; other exceptions give their what() text.
        description = e.description();
    } catch (const std::exception& e) {
        description = QString::fromUtf8(e.what());
    }
    platform::ui::msgBox(QStringLiteral("Error : ") + description, platform::ui::vbOKOnly);
    return false;
}

void clsDobuStress::setArguments(const QVariantList& values)
{
    const QStringList& args = server::exam::dobuStressTestWriter().args;
    // Values pair with arguments by position and the shorter list ends the loop, so properties
    // without a value keep what they held.
    for (int i = 0; i < int(args.size()) && i < int(values.size()); ++i)
        setValue(fieldOf(args[i]), values[i]);
}

platform::db::Rows clsDobuStress::asRow() const
{
    QStringList columns;
    QVector<QVariant> row;
    for (int i = 0; i < kFieldCount; ++i) {
        columns << QLatin1String(kFields[i].column);
        row << value(i);
    }
    return platform::db::Rows(columns, {row});
}

clsDobuStress& clsDobuStress::shared()
{
    static clsDobuStress instance;
    return instance;
}

} // namespace results
