#pragma once
// The pediatric echo's measurement page "frmEcho_Pedia": the dimension,
// volume and mass block and the left-ventricular function block with their
// normal values, and the colour-flow Doppler table by valve ending with the
// Palacio's score: 125 value boxes and nine caption boxes that keep nothing.
#include "results/framework/measurement_page.h"

namespace results {

const PageLayout& pediatricPageLayout();

// Shows the page filled from the study, with no owner; only its OK hands the
// values back. True on OK.
bool openPediatricPage(StudyFields& study);

} // namespace results
