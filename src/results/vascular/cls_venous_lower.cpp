/*
 * Builds the leg scan's field table and the shared instance.
 */
#include "results/vascular/cls_venous_lower.h"

#include "server/exam_tables/exam_venous_exam.h"

namespace results {

namespace {

#define QUELLIX_VENOUS_FIELD(name) {#name, #name},
const FieldSpec kFields[] = {QUELLIX_CLS_VENOUS_LOWER_FIELDS(QUELLIX_VENOUS_FIELD)};
#undef QUELLIX_VENOUS_FIELD

} // namespace

clsVenousLower::clsVenousLower() : ClassRecord(server::exam::examVenousLowerWriter(), kFields) {}

clsVenousLower& clsVenousLower::shared()
{
    // Constructed once, on the first call; later callers get the same object with whatever values
    // it then holds.
    static clsVenousLower instance;
    return instance;
}

} // namespace results
