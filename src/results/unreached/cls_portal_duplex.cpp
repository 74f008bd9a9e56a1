/*
 * Hands the portal duplex field table and writer to ExamDataClass, which blanks every field on
 * construction.
 */
#include "results/unreached/cls_portal_duplex.h"

#include "server/exam_tables/exam_unreached.h"

namespace results {

namespace {
const FieldSpec kFields[] = {QUELLIX_CLS_PORTALDUPLEX_FIELDS(QUELLIX_EXAM_FIELD_SPEC)};
} // namespace

clsPortalDuplex::clsPortalDuplex() : ExamDataClass(server::exam::portalDuplexWriter(), kFields, false) {}

} // namespace results
