/*
 * Maps the arterial duplex fields to their stored names and adds the clearing of the request
 * number to a missed search.
 */
#include "results/vascular/cls_arterial_duplex.h"

#include "server/exam_tables/exam_arterial.h"

namespace results {

namespace {

#define QUELLIX_ARTERIAL_DUPLEX_SPEC(name) {#name, #name},
// Must keep the order of the Field enum, since values are reached by index: RightComFlow is 6,
// DuplexResult 30. The artery macro ends each entry with its own comma, so none follows it.
const FieldSpec kFields[] = {{"RequestNum", "RequestNum"},
                             {"FileNum", "FileNum"},
                             {"TapeNum", "TapeNum"},
                             {"ResultDate", "ResultDate"},
                             {"ReferringPhysician", "ReferringPhysician"},
                             {"ReasonForExam", "ReasonForExam"},
                             QUELLIX_ARTERIAL_DUPLEX_ARTERIES(QUELLIX_ARTERIAL_DUPLEX_SPEC){"DuplexResult", "DuplexResults"},
                             {"Impression", "Impression"}};
#undef QUELLIX_ARTERIAL_DUPLEX_SPEC

// Compares the counts, 32 on each side, but not the order: two swapped entries would still
// compile.
static_assert(std::size(kFields) == clsArterialDuplex::kFieldCount);

} // namespace

clsArterialDuplex::clsArterialDuplex() : ExamRecord(server::exam::arterialDuplexWriter(), kFields) {}

bool clsArterialDuplex::SearchArterialDuplex(const QString& strRequestNumber2find)
{
    if (searchRow(strRequestNumber2find))
        return true;
    // Without this the record could still carry a request number that has no stored row.
    setRequestNum(QString());
    return false;
}

} // namespace results
