#pragma once
// Reading a filled body's markup into the layout's model: the body cut into
// running text and the tables at its top level, and each table read into
// rows and cells with their styles, the cells shaped on lines as long as they run.
#include "platform/report/layout_model.h"

namespace platform::report::layout {

struct Piece {
    bool table = false;
    QString html;
};

// The text cut into running text and the tables that stand at its top
// level, each table whole with the tables inside it.
std::vector<Piece> cut(QStringView html);

// A table's markup read into the model, its cells measured on one line.
Table readTable(const QString& html, QPaintDevice& device, const QFont& font);

// A piece of running text laid out at a given width, on no page of its own.
std::unique_ptr<QTextDocument> textDocument(const QString& html, QPaintDevice& device, const QFont& font, Qt::Alignment align);

} // namespace platform::report::layout
