/*
 * Builds the arm scan's field table and the shared instance.
 */
#include "results/vascular/cls_venous_upper.h"

#include "server/exam_tables/exam_venous_exam.h"

namespace results {

namespace {

#define QUELLIX_VENOUS_FIELD(name) {#name, #name},
const FieldSpec kFields[] = {QUELLIX_CLS_VENOUS_UPPER_FIELDS(QUELLIX_VENOUS_FIELD)};
#undef QUELLIX_VENOUS_FIELD

} // namespace

clsVenousUpper::clsVenousUpper() : ClassRecord(server::exam::examVenousUpperWriter(), kFields) {}

clsVenousUpper& clsVenousUpper::shared()
{
    // The first call constructs it; every call returns a reference to this same object, so changes
    // made through one are seen by all.
    static clsVenousUpper instance;
    return instance;
}

} // namespace results
