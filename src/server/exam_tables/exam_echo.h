#pragma once
// The adult echo study: its stored row and the argument list of its save.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& echoTable();
// Served by its own procedure, which also dates the study.
const Writer& echoWriter();

} // namespace server::exam
