#pragma once
// The pediatric echo: one stored row per request with its weight, clinical
// diagnosis, interpretation and 125 study values.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& echoPediaTable();
// The 125 study values' columns in the record order: Measure1-40, NV1-40,
// Max1-7, VTI1-7, Grad1-6, PT1-6, Area1-7, Regurg1-7, then Mitral1 and
// Mitral4-7 (the mitral column has no second and third value).
const QStringList& echoPediaStudyColumns();
// Cardio..sp_HrtExamEchoPedia: the request, result date, weight, clinical
// diagnosis and interpretation, then the 125 study values.
const Writer& echoPediaWriter();

} // namespace server::exam
