#pragma once
// The renal duplex study: the 64 cells of its segment, parenchyma and size
// grids right after the request number, then the named findings (the four
// Doppler boxes as "X" or empty).
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Writer& renalArteryWriter();

} // namespace server::exam
