#pragma once
// Registers the free-text result form, the result inquiry and its viewer,
// previous results and the interpretation picker.

namespace results {

void installResultInquiry();

} // namespace results
