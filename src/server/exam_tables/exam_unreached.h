#pragma once
// The stored results of six vascular and abdominal studies that no form of
// the program fills: each one row per request, written by one call that
// takes every column, without a mode.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

const Writer& mesentericWriter();
// Its values travel from the request number to the left kidney.
const Writer& renalDopplerWriter();
const Writer& dialysisAccessGraftWriter();
// Right symptoms and Doppler, then left Doppler and symptoms.
const Writer& thoracicOutletWriter();
const Writer& preOperativeWriter();
const Writer& portalDuplexWriter();

} // namespace server::exam
