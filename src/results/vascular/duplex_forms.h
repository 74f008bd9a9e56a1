#pragma once
// The duplex result forms of the arteries and the ankle/brachial index.
namespace results {

// Registers them by name.
void installDuplexForms();

} // namespace results
