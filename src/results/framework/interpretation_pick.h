#pragma once
// The interpretation a result form takes from the section's list of coded
// interpretations (the caller appends it to its box) or from the coded list
// (the caller replaces its box with it).
#include <QString>
#include <optional>

namespace results {

// The picked interpretation without the list's stored line-break marks (a
// character 236 before a line feed); nothing when the list closed without a pick.
std::optional<QString> pickSectionList();

// The coded list's pick (the window "frmCodedValues", std::optional<QString>()
// in the window registry); nothing when it closed without a pick or is not built.
std::optional<QString> pickCodedList();

} // namespace results
