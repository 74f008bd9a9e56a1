#pragma once
// The resting ECG's stored result.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& ecgTable();
const Writer& ecgWriter();

} // namespace server::exam
