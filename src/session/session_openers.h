#pragma once

namespace session {

// Fills the openers of the windows that live in this folder.
void installSessionOpeners();

} // namespace session
