#pragma once
// The grids float their typing box and drop-down list over a cell, on the
// grid's viewport. Qt's interface of a table lists only the cells, which
// leaves those boxes and the list's items out of reach of screen readers and
// desktop automation, and Qt offers no way to extend its own table without
// keeping a second interface for the grid. The grids' interface is a table
// of their own: the corner, the headers and the cells numbered as Qt numbers
// them, then the viewport, and what floats on it, as one more child.

namespace platform::ui {

// Once per program; each grid's constructor calls it.
void installGridAccessibility();

} // namespace platform::ui
