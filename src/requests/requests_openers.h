#pragma once

namespace requests {

// Registers the request-entry windows that other folders open.
void installRequestOpeners();

} // namespace requests
