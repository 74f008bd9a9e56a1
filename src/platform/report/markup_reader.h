#pragma once
// Reading a filled body's markup into the layout's model. The body is read
// once, by an HTML parser, into one tree: the tables at its top level are
// read from that tree into rows and cells, their cells shaped on lines as
// long as they run, and the running text between them, and any cell of
// other markup, is handed to QTextDocument as markup written back from the
// tree, so that what the tables show and what the text shows were read alike.
#include "platform/report/layout_model.h"

#include <QSizeF>

namespace platform::report::layout {

// A piece of the body: running text, as markup, or a table at its top level.
struct Block {
    QString text;
    std::unique_ptr<Table> table;
};

// The body's pieces in order; whitespace between two tables is no piece.
// Every length of a table is held to what a page of size `page` can hold.
// Throws LayoutRefused for markup nested deeper than the parser reads.
std::vector<Block> readBody(const QString& html, QPaintDevice& device, QSizeF page, const QFont& font);

// A piece of running text laid out at a given width, on no page of its own.
std::unique_ptr<QTextDocument> textDocument(const QString& html, QPaintDevice& device, const QFont& font, Qt::Alignment align);

} // namespace platform::report::layout
