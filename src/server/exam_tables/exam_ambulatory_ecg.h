#pragma once
// The ambulatory ECG (Holter) report: the recording's header, the findings of
// rhythm, SA and AV conduction, intraventricular conduction, ectopic activity
// and ST shift, and the conclusion, one row per request. Texts are kept as
// typed; each option group keeps its letter or digit.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Writer& ambulatoryEcgWriter();

} // namespace server::exam
