#pragma once
// The echo cardiosonogram: one stored row per request holding the study of
// both editions, written by the writer of the reader's edition.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& cardiosonogramTable();
// The 168 study values' columns in the record order: Measure, Normal,
// Simpson, Aortic, Mitral, Tricuspid, Pulmonic, Pressure (the measurement
// page's 78), then Mode, Motion (the two-dimensional page's 48) and Doopler
// (the Doppler page's 42).
const QStringList& cardiosonogramStudyColumns();
// The measurement page's 78 of them, in the same order.
const QStringList& cardiosonogramMeasurementColumns();
// The measurement-page edition: the request, result date, clinical text and
// interpretation, then the 78 measurement-page values.
const Writer& cardiosonogramWriter();
// The two-dimensional edition: the same four, then Mode, Motion and Doopler.
const Writer& cardiosonogramZunWriter();

} // namespace server::exam
