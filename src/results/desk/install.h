#pragma once

namespace results::desk {

// Registers the laboratory's own windows: the worklist, the package picker,
// the combined-exam chooser and the coded interpretations.
void installDeskWindows();

} // namespace results::desk
