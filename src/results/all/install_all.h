#pragma once

namespace results {

// Registers every result form and window of the laboratory, as the program
// does at start-up.
void installAllResultWindows();

} // namespace results
