#pragma once
// The measurement and Doppler page of the client echo edition with its own
// page: the dimension, volume and diastolic tables, the wall-motion grid and
// the Doppler grid, 97 boxes of at most five characters.
#include "results/framework/measurement_page.h"

namespace results {

const PageLayout& moskPageLayout(); // "frmEcho_Cardio_MOSK"

// Shows the page over the opener, filled from the opener's study; only the
// page's OK hands its values back, and only to that study. True on OK.
bool openMoskPage(StudyFields& study, QWidget* opener);

} // namespace results
