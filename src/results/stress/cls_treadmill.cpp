/*
 * Builds the treadmill record's field table from the macro list that also makes the header's enum,
 * so each enum value is the index of its own name, and holds the one shared record.
 */
#include "results/stress/cls_treadmill.h"

#include "server/exam_tables/exam_stress.h"

namespace results {

namespace {

#define QUELLIX_TREADMILL_SPEC(name) {#name, #name},
const FieldSpec kFields[] = {{"RequestNum", "RequestNum"}, {"ResultDate", "ResultDate"},
                             QUELLIX_TREADMILL_STORED_FIELDS(QUELLIX_TREADMILL_SPEC)};
#undef QUELLIX_TREADMILL_SPEC

static_assert(std::size(kFields) == clsTreadmill::kFieldCount);

} // namespace

clsTreadmill::clsTreadmill() : ExamRecord(server::exam::stressTestWriter(), kFields) {}

clsTreadmill& clsTreadmill::shared()
{
    static clsTreadmill instance;
    return instance;
}

} // namespace results
