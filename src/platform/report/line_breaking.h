#pragma once
// Breaking a table's cells into lines at their columns' widths, which gives
// each row its height and each row its place in the table.
#include "platform/report/layout_model.h"

namespace platform::report::layout {

// Lays the table out `width` wide: sizes its columns, breaks its cells into
// lines and places its rows; gives its height from its top margin down, as
// one block on no page.
qreal layOutTable(Table& table, qreal width);
// Lays a cell's stack of text and tables out `width` wide; gives its height.
qreal layOutStack(Stack& stack, qreal width);

// Lays a plain cell out on `device` in lines `width` wide, in a layout of
// its own; gives their height.
qreal breakLines(Cell& c, qreal width, QPaintDevice& device);

// Lays the text out in lines `width` wide, one under the other; gives their height.
qreal layOut(QTextLayout& layout, qreal width);

} // namespace platform::report::layout
