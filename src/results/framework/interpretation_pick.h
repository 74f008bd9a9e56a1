#pragma once
// The interpretation a result form takes from the section's list of coded
// interpretations; the caller appends it to its box.
#include <QString>
#include <optional>

namespace results {

// The picked interpretation without the list's stored line-break marks (a
// character 236 before a line feed); nothing when the list closed without a pick.
std::optional<QString> pickSectionList();

} // namespace results
