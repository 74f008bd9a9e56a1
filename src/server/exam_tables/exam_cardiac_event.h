#pragma once
// The cardiac event recording's stored result: the indications and
// medications, the recorder model, the start time, hook-up date and recorder
// number as typed, and the interpretation, one row per request.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Writer& cardiacEventWriter();

} // namespace server::exam
