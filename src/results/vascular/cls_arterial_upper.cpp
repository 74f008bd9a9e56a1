/*
 * Defines the arm study's field table and its shared instance; the memory-only texts are absent
 * from the table, so row loads and saves pass them by.
 */
#include "results/vascular/cls_arterial_upper.h"

#include "server/exam_tables/exam_arterial.h"

namespace results {

namespace {

#define QUELLIX_ARTERIAL_UPPER_SPEC(name) {#name, #name},
const FieldSpec kFields[] = {{"RequestNum", "RequestNum"},
                             {"ResultDate", "ResultDate"},
                             QUELLIX_ARTERIAL_UPPER_TEXT_FIELDS(QUELLIX_ARTERIAL_UPPER_SPEC)
                                 QUELLIX_ARTERIAL_UPPER_GENERIC_FIELDS(QUELLIX_ARTERIAL_UPPER_SPEC)};
#undef QUELLIX_ARTERIAL_UPPER_SPEC

// Both sides come to 44: two leading fields, 38 texts and 4 generic ones. Order is not checked.
static_assert(std::size(kFields) == clsArterialUpper::kFieldCount);

} // namespace

clsArterialUpper::clsArterialUpper() : ExamRecord(server::exam::arterialUpperWriter(), kFields) {}

clsArterialUpper& clsArterialUpper::shared()
{
    // Built on the first call and kept until the program ends.
    static clsArterialUpper instance;
    return instance;
}

} // namespace results
