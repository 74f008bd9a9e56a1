/*
 * Keeps one treadmill stress echo as values indexed by the Field enum, leaving both load and save
 * to the inherited row handling.
 */
#include "results/echo/cls_stress_echo.h"

#include "server/exam_tables/exam_stress_echo.h"

namespace results {

namespace {

#define QUELLIX_STRESS_ECHO_FIELD_ROW(name) {#name, #name},
const FieldSpec kFields[] = {
    QUELLIX_STRESS_ECHO_TEXT_FIELDS(QUELLIX_STRESS_ECHO_FIELD_ROW){"ResultDate", "ResultDate"},
    {"Height", "Height", Transform::Backtick},
    {"Weight", "Weight"},
};
#undef QUELLIX_STRESS_ECHO_FIELD_ROW
static_assert(std::size(kFields) == clsStressEcho::kFieldCount);
// 65 text members, the result date, height and weight make 68.
static_assert(clsStressEcho::kFieldCount == 68);

} // namespace

clsStressEcho::clsStressEcho() : ExamRecord(server::exam::stressEchoWriter(), kFields) {}

bool clsStressEcho::Search2dEcho(const QString& strRequestNumber2find)
{
    if (searchRow(strRequestNumber2find))
        return true;
    // After a miss the request number is blanked explicitly, so the shared instance does not carry
    // one.
    setRequestNum(QString());
    return false;
}

clsStressEcho& clsStressEcho::shared()
{
    static clsStressEcho instance;
    return instance;
}

} // namespace results
