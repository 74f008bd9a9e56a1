#pragma once
// The abdominal aorta examination's stored result: the reason for referral,
// the description, the interpretation and the velocity, resistive index and
// waveform of eight vessel sites, one row per request, written in one call.
// The history and the physical examination are kept but never written.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Table& examAbdominalAortaTable();
const Writer& examAbdominalAortaWriter();

} // namespace server::exam
