/*
 * Expands the shared field list into the table that the base class receives together with the
 * table writer.
 */
#include "results/unreached/cls_dialysis.h"

#include "server/exam_tables/exam_unreached.h"

namespace results {

namespace {
const FieldSpec kFields[] = {QUELLIX_CLS_DIALYSIS_FIELDS(QUELLIX_EXAM_FIELD_SPEC)};
} // namespace

clsDialysis::clsDialysis() : ExamDataClass(server::exam::dialysisAccessGraftWriter(), kFields, false) {}

} // namespace results
