#pragma once
namespace billing {

// Registers the billing windows with the session's window registry.
void installBillingOpeners();

} // namespace billing
