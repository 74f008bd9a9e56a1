/*
 * Ties the mesenteric study's field table to its writer; searching and saving run in
 * ExamDataClass.
 */
#include "results/unreached/cls_mesenteric.h"

#include "server/exam_tables/exam_unreached.h"

namespace results {

namespace {
const FieldSpec kFields[] = {QUELLIX_CLS_MESENTERIC_FIELDS(QUELLIX_EXAM_FIELD_SPEC)};
} // namespace

clsMesenteric::clsMesenteric() : ExamDataClass(server::exam::mesentericWriter(), kFields, false) {}

} // namespace results
