#pragma once
// The grids float their typing box and drop-down list over a cell, on the
// grid's viewport. Qt's interface of a table lists only the cells, which
// leaves those boxes and the list's items out of reach of screen readers and
// desktop automation; the grids' interface is the table's with the viewport,
// and what floats on it, as one more child after the cells.

namespace platform::ui {

// Once per program; each grid's constructor calls it.
void installGridAccessibility();

} // namespace platform::ui
