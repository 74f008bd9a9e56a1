#pragma once
// The dobutamine stress echo's stored result: the 2-D echo measurements with
// the stress study's own entries, one row per request.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& dobuEchoTable();
// No mode: the same call serves the first save and every later one.
const Writer& dobuEchoWriter();

} // namespace server::exam
