#pragma once
// The free-text result of a request: the patient's numbers, the exam, its
// dates, the requesting doctor, the reader and co-reader, the interpretation
// and remarks, the film's file and control numbers, one row per request.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

// Its procedure also files the film number under the patient, so it is
// served by its own code around the declared row.
const Writer& freeTextResultWriter();

} // namespace server::exam
