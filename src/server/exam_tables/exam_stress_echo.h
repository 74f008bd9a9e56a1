#pragma once
// The treadmill stress echo's stored result: the echo measurements, the
// Doppler grid, the baseline and exercise findings and the conclusions, one
// row per request.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& stressEchoTable();
// No mode: the same call serves the first save and every later one.
const Writer& stressEchoWriter();

} // namespace server::exam
