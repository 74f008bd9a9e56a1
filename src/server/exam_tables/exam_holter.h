#pragma once
// The 24-hour blood pressure monitor's stored result: the indications,
// medications and interpretation, the start time, the recorder number and
// the hook-up date, one row per request.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Writer& holterWriter();

} // namespace server::exam
