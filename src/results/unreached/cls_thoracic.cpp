/*
 * Supplies the thoracic outlet field table and writer that ExamDataClass needs to load and save a
 * row.
 */
#include "results/unreached/cls_thoracic.h"

#include "server/exam_tables/exam_unreached.h"

namespace results {

namespace {
const FieldSpec kFields[] = {QUELLIX_CLS_THORACIC_FIELDS(QUELLIX_EXAM_FIELD_SPEC)};
} // namespace

clsThoracic::clsThoracic() : ExamDataClass(server::exam::thoracicOutletWriter(), kFields, false) {}

} // namespace results
