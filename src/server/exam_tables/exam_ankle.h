#pragma once
// The ankle/brachial index's stored result: the facility, the test and the
// notes, the nineteen indication and symptom flags ("X" or empty), and the
// pressures and indexes of both legs as typed.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Writer& ankleWriter();

} // namespace server::exam
