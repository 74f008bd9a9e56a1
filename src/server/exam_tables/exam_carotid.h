#pragma once
// The carotid report's stored result: the reason for the exam, the B-mode
// findings and spectral analysis of each carotid, the impression and the
// interpretation, one row per request, written in one call.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& examCarotidTable();
const Writer& examCarotidWriter();

} // namespace server::exam
