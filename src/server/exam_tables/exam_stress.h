#pragma once
// The treadmill stress test's stored result, and the one-page treadmill result.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& stressTestTable();
// The stress test's 65 values, named without a database as its callers name it.
const Writer& stressTestWriter();
// The one-page result; Cardio..sp_hrtTreadmill writes it with a mode before its 46 values.
const Table& treadmillTable();
// Its 46 values are the table's columns in order. The procedure is served
// by hand, for it keeps the ticks as numbers.
const Writer& treadmillWriter();

} // namespace server::exam
