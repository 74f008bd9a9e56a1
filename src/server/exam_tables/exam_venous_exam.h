#pragma once
// The stored results of the venous scans charged in packages: the duplex scan
// of the legs and the Doppler scan of the arms, each finding in a column of
// its own, ten to a vein (five for the right side, then five for the left).
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& examVenousLowerTable();
const Writer& examVenousLowerWriter();
const Table& examVenousUpperTable();
const Writer& examVenousUpperWriter();

} // namespace server::exam
