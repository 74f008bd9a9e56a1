/*
 * Gives the abdominal aorta record its table of field names and columns, expanded from the same
 * macro list as the class's enum so that a field's number is also its place in the table.
 */
#include "results/cerebro_abdominal/cls_abdominal_aorta.h"

#include "server/exam_tables/exam_abdominal_aorta.h"

namespace results {

namespace {

#define QUELLIX_AORTA_FIELD(name) {#name, #name},
const FieldSpec kFields[] = {QUELLIX_CLS_ABDOMINAL_AORTA_TEXTS(QUELLIX_AORTA_FIELD){"ResultDate", "ResultDate"}};
#undef QUELLIX_AORTA_FIELD
// Compares counts only, 32 texts and the result date making 33; a changed order would still pass.
static_assert(std::size(kFields) == clsAbdominalAorta::kFieldCount);

} // namespace

clsAbdominalAorta::clsAbdominalAorta() : ClassRecord(server::exam::examAbdominalAortaWriter(), kFields) {}

clsAbdominalAorta& clsAbdominalAorta::shared()
{
    static clsAbdominalAorta instance;
    return instance;
}

} // namespace results
