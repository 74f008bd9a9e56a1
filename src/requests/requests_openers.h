#pragma once

namespace requests {

// Fills the main window's openers of the request-entry windows.
void installRequestOpeners();

} // namespace requests
