#pragma once
// The stored results of the forms a package exam opens.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

// The hemodynamic study: its result date and one interpretation per request.
const Table& hemodynamicTable();
const Writer& hemodynamicWriter();

} // namespace server::exam
