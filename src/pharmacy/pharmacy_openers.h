#pragma once

namespace pharmacy {

// Registers the ward request forms frmPHEntry and frmCSEntry.
void installPharmacyOpeners();

} // namespace pharmacy
