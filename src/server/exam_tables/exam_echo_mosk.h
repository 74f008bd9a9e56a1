#pragma once
// The client echo edition with its own measurement and Doppler page: one
// stored row per request with the tape number, the previous exam, the
// clinical diagnosis, the interpretation and 97 study values.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& echoMoskTable();
// The 97 study values' columns in the record order: Measure1-24,
// Value1-24, Doppler1-49.
const QStringList& echoMoskStudyColumns();
// Cardio..sp_HrtExamEchoCardio_MOSK: the request, result date, tape number,
// previous exam, clinical diagnosis and interpretation, then the 97 values.
const Writer& echoMoskWriter();

} // namespace server::exam
