#pragma once
// The two measurement pages of the adult echo: the quantitative page of
// format 1 (78 boxes) and the second page of format 2 (29 boxes).
#include "results/framework/measurement_page.h"

namespace results {

const PageLayout& quantitativePageLayout(); // "frmEcho_Cardio"
const PageLayout& secondPageLayout();       // "frmEcho"

// The second page's two pictures, beside its Doppler table.
void addSecondPagePictures(MeasurementPage& page);

} // namespace results
