#pragma once
// The transcranial study's stored result: one row per request, which the
// Doppler layout and the scan layout share; the Doppler layout writes its
// columns in one call, the scan layout in two.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& transcranialTable();
// Mean velocity and pulsatility index of eleven arteries, right and left.
const Writer& transcranialDopplerWriter();
// Depth, velocities and pulsatility index of the ten window and vessel lines.
const Writer& transcranialScanWriter();
// The scan layout's two further lines, the ICA and the PCA2.
const Writer& transcranialScanAddInfoWriter();

} // namespace server::exam
