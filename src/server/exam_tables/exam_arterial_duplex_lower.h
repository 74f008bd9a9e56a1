#pragma once
// The arterial duplex study of both legs: the 88 cells of its grid (each
// leg's velocity and waveform of 22 segments, column by column) right after
// the request number, then the named findings: the ABI panel as typed, the
// interpretation boxes as one check box string in `Interpretation` and the
// interpretation's text in `Interpret`.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Writer& arterialDuplexLowerWriter();

} // namespace server::exam
