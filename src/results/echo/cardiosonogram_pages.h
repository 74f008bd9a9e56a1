#pragma once
// The echo cardiosonogram's three measurement pages: the measurement page of
// the measurement-page edition (78 boxes), the two-dimensional, M-mode and
// wall-motion page of the two-dimensional edition (48) and its Doppler page (42).
#include "results/framework/measurement_page.h"

namespace results {

const PageLayout& cardiosonogramPageLayout(); // "frmEcho_Cardiosonogram"
const PageLayout& wallMotionPageLayout();     // "frmEcho_Cardio_ZUN"
const PageLayout& dopplerPageLayout();        // "frmEcho_Doppler"

// Shows the page of the layout over the opener, filled from the opener's
// study; only the page's OK hands its values back, and only to that study.
// Any other close (the measurement page's "x", the Doppler page's close box
// or Escape) changes nothing; the two borderless pages ignore Escape. True on OK.
bool openCardiosonogramPage(const PageLayout& layout, StudyFields& study, QWidget* opener);

} // namespace results
