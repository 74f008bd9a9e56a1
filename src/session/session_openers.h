#pragma once

namespace session {

// Registers the windows of this folder that other folders open.
void installSessionOpeners();

} // namespace session
