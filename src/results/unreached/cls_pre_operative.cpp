/*
 * Gives ExamDataClass the pre-operative field table and writer; a missed search also blanks the
 * request number.
 */
#include "results/unreached/cls_pre_operative.h"

#include "server/exam_tables/exam_unreached.h"

namespace results {

namespace {
const FieldSpec kFields[] = {QUELLIX_CLS_PREOPERATIVE_FIELDS(QUELLIX_EXAM_FIELD_SPEC)};
} // namespace

clsPreOperative::clsPreOperative() : ExamDataClass(server::exam::preOperativeWriter(), kFields, false) {}

} // namespace results
