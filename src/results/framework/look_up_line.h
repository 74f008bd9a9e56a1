#pragma once
// A caption and, beside it on one line of a form's grid, a code box, its
// "..." button and the name or town it looks up.
class QGridLayout;
class QString;
class QWidget;

namespace results {

// The caption in column 0, the line from column 1 over `columns` columns.
void addLookUpLine(QGridLayout& grid, int row, const QString& caption, QWidget* code, QWidget* button, QWidget* name, int columns);

} // namespace results
