#pragma once

namespace results {

// Registers the treadmill result forms by name.
void installStressForms();

} // namespace results
