#pragma once
// The stored results of the ECG examination form and of the two client ECG
// forms.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

// The examination's row: the request number, the clinical diagnosis and the
// information desired, then the twelve readings in the fourth to fifteenth
// columns (a stored result is read back by those positions), then the rest.
const Table& ecgExamTable();
const Writer& ecgExamWriter();

const Table& ecgZunaTable();
const Writer& ecgZunaWriter();

const Table& ecgKeldTable();
const Writer& ecgKeldWriter();

} // namespace server::exam
