#pragma once
// The stored results of the ECG examination form and of the two client ECG
// forms.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

// The examination's row: the request number, the clinical diagnosis and the
// information desired, then the twelve readings, then the rest.
const Table& ecgExamTable();
const Writer& ecgExamWriter();
// The columns of the twelve readings: durations, rates, rhythm and morphology.
// The result search hands them back in the table's places, whatever it names them.
const QStringList& ecgExamReadings();

const Table& ecgZunaTable();
const Writer& ecgZunaWriter();

const Table& ecgKeldTable();
const Writer& ecgKeldWriter();

} // namespace server::exam
