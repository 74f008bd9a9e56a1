#pragma once
// The duplex result forms of the arteries and the ankle/brachial index.
namespace results {

// Registers them by name, and the settings windows of the grids' captions.
void installDuplexForms();

} // namespace results
