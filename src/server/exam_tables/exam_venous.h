#pragma once
// The venous grid studies' stored results. Each grid's findings are the
// columns cellColumn(1) onwards, column by column of the grid, each column's
// rows in turn.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Writer& venousLowerWriter();
const Writer& venousCompressionWriter();
const Writer& venousDuplexLowerWriter();
const Writer& venousDuplexUpperWriter();
const Writer& cardiographyWriter();

} // namespace server::exam
