#pragma once
// A caption and, beside it on one line of a form's grid, a code box, its
// "..." button and the name or town it looks up.
class QGridLayout;
class QLabel;
class QString;
class QWidget;

namespace results {

// The caption in column 0, the line from column 1 over `columns` columns,
// the name taking `nameStretch` shares of it to the code's one.
QLabel* addLookUpLine(QGridLayout& grid, int row, const QString& caption, QWidget* code, QWidget* button, QWidget* name, int columns,
                      int nameStretch = 4);

} // namespace results
