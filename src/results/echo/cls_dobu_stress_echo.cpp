/*
 * Keeps one dobutamine stress echo as a list of values indexed by the class's Field enum. The
 * field table pairs each index with its column; Search2dEcho() walks it to load a row, and the
 * inherited saveRow() writes through the same record.
 */
#include "results/echo/cls_dobu_stress_echo.h"

#include "platform/core/date_text.h"
#include "server/exam_tables/exam_dobu_echo.h"
#include "session/session.h"

namespace results {

namespace {

#define QUELLIX_DOBU_ECHO_SPEC(name) {#name, #name},
// Entries must stand in the order of the Field enum, since the loop below uses one index for both;
// the assertion catches a differing count, not a swapped pair.
const FieldSpec kFields[] = {
    QUELLIX_DOBU_ECHO_TEXT_FIELDS(QUELLIX_DOBU_ECHO_SPEC){"ResultDate", "ResultDate"},
    {"Height", "Height", Transform::Backtick},
    {"Weight", "Weight"},
};
#undef QUELLIX_DOBU_ECHO_SPEC
static_assert(std::size(kFields) == clsDobuStressEcho::kFieldCount);

} // namespace

clsDobuStressEcho::clsDobuStressEcho() : ExamRecord(server::exam::dobuEchoWriter(), kFields) {}

bool clsDobuStressEcho::Search2dEcho(const QString& strRequestNumber2find)
{
    const server::exam::Table& table = server::exam::dobuEchoTable();
    const auto rows = session::state().gConnection->query(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table.name, table.key), {strRequestNumber2find.trimmed()});
    // Runs on a miss too, so nothing of the previously loaded request survives in the shared
    // instance.
    for (int i = 0; i < kFieldCount; ++i) {
        if (i == kResultDate) {
            setValue(i, rows.empty() ? QVariant() : QVariant(platform::fromDatabase(rows.first().value(QString::fromLatin1(kFields[i].column)))));
            continue;
        }
        const QVariant v = rows.empty() ? QVariant() : rows.first().value(QString::fromLatin1(kFields[i].column));
        setValue(i, v.isNull() ? QString() : v.toString());
    }
    return !rows.empty();
}

clsDobuStressEcho& clsDobuStressEcho::shared()
{
    static clsDobuStressEcho instance;
    return instance;
}

} // namespace results
