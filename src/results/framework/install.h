#pragma once

namespace results {

// Registers the result framework's windows: the worklist, the package picker,
// the combined-exam chooser and the coded interpretations.
void installResultFramework();

} // namespace results
