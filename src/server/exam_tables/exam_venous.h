#pragma once
// The venous grid studies' stored results. Each grid's findings are columns
// Cell001 onwards, column by column of the grid, each column's rows in turn.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

// "Cell001" for n = 1.
QString cellColumn(int n);

const Writer& venousLowerWriter();
const Writer& venousCompressionWriter();
const Writer& venousDuplexLowerWriter();
const Writer& venousDuplexUpperWriter();
const Writer& cardiographyWriter();

} // namespace server::exam
