#pragma once
// The echo format register: which echo form holds a request's echo result,
// "0" the adult cardiosonogram, "1" the pediatric echo.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& echoFormatTable();
// Cardio..spEchoFormat: the request, its format, the hospital number and the
// admission number; a request registered again takes the new values.
const Writer& echoFormatWriter();

} // namespace server::exam
