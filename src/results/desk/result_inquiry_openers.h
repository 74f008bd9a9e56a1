#pragma once
// Registers the free-text result form, the result inquiry and its viewer,
// previous results and the interpretation picker.

namespace results::desk {

void installResultInquiry();

} // namespace results::desk
