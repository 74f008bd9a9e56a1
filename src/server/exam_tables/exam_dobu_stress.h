#pragma once
// The dobutamine stress test's stored result.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& dobuStressTestTable();
// Its 110 values, the file number before the result date, named without a
// database as its callers name it.
const Writer& dobuStressTestWriter();

} // namespace server::exam
