#pragma once
// The stored results of the arterial studies of the limbs.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

// The arterial study of both arms: the velocities and waveforms of five
// arteries, the Doppler signals of eight, the finger values, the comment and
// both interpretations; named without its database, as its callers name it.
const Table& arterialUpperTable();
const Writer& arterialUpperWriter();

// The arterial study of both legs: the velocities and waveforms of nine
// segments, the Doppler signals of nine arteries, the segmental pressures,
// the reason, the remarks and both interpretations; named without its database.
const Table& arterialLowerTable();
const Writer& arterialLowerWriter();

// The arterial duplex scan of the legs: the flow velocity and wave form of
// six arteries of each leg, the duplex result, the impression and the reason.
const Table& arterialDuplexTable();
const Writer& arterialDuplexWriter();

} // namespace server::exam
