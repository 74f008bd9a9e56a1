#pragma once
// The stored results of the arterial studies of the limbs.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

// The arterial study of both arms: the velocities and waveforms of five
// arteries, the Doppler signals of eight, the finger values, the comment and
// both interpretations; named without its database, as its callers name it.
const Table& arterialUpperTable();
const Writer& arterialUpperWriter();

} // namespace server::exam
