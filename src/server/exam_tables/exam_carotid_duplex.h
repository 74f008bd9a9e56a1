#pragma once
// The carotid duplex study's stored result: the forty cells of its B-mode and
// Doppler grids (cellColumn(1) onwards, the B-mode grid's two columns and then
// the Doppler grid's four data columns, each column's rows in turn), the
// interpretation boxes as one check box string, and the named values.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Writer& carotidDuplexWriter();

} // namespace server::exam
