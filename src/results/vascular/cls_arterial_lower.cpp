/*
 * Defines the leg study's field table, its search and the instance that shared() hands out.
 */
#include "results/vascular/cls_arterial_lower.h"

#include "server/exam_tables/exam_arterial.h"

namespace results {

namespace {

#define QUELLIX_ARTERIAL_LOWER_SPEC(name) {#name, #name},
const FieldSpec kFields[] = {{"RequestNum", "RequestNum"},
                             {"ResultDate", "ResultDate"},
                             QUELLIX_ARTERIAL_LOWER_TEXT_FIELDS(QUELLIX_ARTERIAL_LOWER_SPEC)};
#undef QUELLIX_ARTERIAL_LOWER_SPEC

// Both sides come to 67, the two leading fields plus 65 texts; a field added by hand to one side
// alone stops the build.
static_assert(std::size(kFields) == clsArterialLower::kFieldCount);

} // namespace

clsArterialLower::clsArterialLower() : ExamRecord(server::exam::arterialLowerWriter(), kFields) {}

bool clsArterialLower::SearchArterialLower(const QString& strRequestNumber2find)
{
    if (searchRow(strRequestNumber2find))
        return true;
    // These texts are not in kFields, so they are emptied by hand; a search that finds a row
    // leaves them unchanged.
    mPhysicalExam_.clear();
    mHsitory_.clear();
    mReasonForReferral_.clear();
    return false;
}

clsArterialLower& clsArterialLower::shared()
{
    static clsArterialLower instance;
    return instance;
}

} // namespace results
