#pragma once
// The stage-grid dobutamine stress echocardiography result: the echo number,
// seven observations at each of ten stages (rest, I to V, recovery at 1, 3, 5
// and 8 minutes) and six texts, one row per request; and the staging of its
// printed report, which carries the patient's line besides.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

// The stages in the grid's order, and each stage's observations in the
// grid's column order, as the stored columns spell them: "Stage" + stage + observation.
const QStringList& dobutamineStages();
const QStringList& dobutamineObservations();
// The 76 values of the study in order: the 70 stage columns row by row, then
// the six texts.
const QStringList& dobutamineStudyColumns();

const Writer& dobutamineWriter();

} // namespace server::exam
