#pragma once

namespace cashier {

// Registers the cash desk's windows: walk-in registration frmPatients.
void installCashierOpeners();

} // namespace cashier
