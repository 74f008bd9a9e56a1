#pragma once
// Sizing a table's columns once from all their cells: the widest each cell
// asks for, the narrowest it can be, and the widths the room gives them.
#include "platform/report/layout_model.h"

namespace platform::report::layout {

// The widest a table's cells ask for and the narrowest they can be, with its edges.
qreal naturalWidth(const Table& table);
qreal narrowestWidth(const Table& table);
qreal naturalWidth(const Stack& stack);
qreal narrowestWidth(const Stack& stack);

// Where each letter of a plain cell starts, from the start of its line as
// typed, as its text shaped on lines as long as they run places it; asked
// before its lines are broken.
const std::vector<qreal>& letterStarts(const Cell& c);
// The narrowest a cell can be: its longest word.
qreal narrowest(const Cell& c);
// The narrowest a piece of running text can be laid out: its longest word.
qreal narrowestOf(QTextDocument& doc);

// Sets the table's width and its columns' within `available`.
void sizeColumns(Table& table, qreal available);

} // namespace platform::report::layout
