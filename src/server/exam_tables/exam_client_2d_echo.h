#pragma once
// The client 2-D echo's stored result: the study header by name, then the
// measurements, the valve cells and the wall-motion cells, which its form
// reads back by their places in the row.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& client2dEchoTable();
// A '0' (insert) or '1' (update) first, then the 85 values.
const Writer& client2dEchoWriter();

// The columns the form reads back by place, in the row's order: the 27
// measurements, the 16 valve cells and the 24 wall-motion cells.
const QStringList& client2dEchoMeasurements();
const QStringList& client2dEchoValves();
const QStringList& client2dEchoWallMotion();
QStringList client2dEchoByPlace();

} // namespace server::exam
