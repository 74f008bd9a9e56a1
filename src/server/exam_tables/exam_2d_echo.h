#pragma once
// The 2-D echo's stored result and the echo normal values it is read against.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& echo2dTable();
// No mode: the same call serves the first save and every later one.
const Writer& echo2dWriter();

} // namespace server::exam
