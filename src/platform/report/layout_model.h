#pragma once
// What the page layout knows of a body's tables: the markup reader fills it,
// the column sizing and line breaking measure it, the placing cuts it into
// pages and the painting draws it. A table as the papers write it is laid
// out by rules of its own rather than by QTextDocument, whose table layout
// lays each cell out several times over and nested tables more times still.
#include "platform/report/heading.h"

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QRectF>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>
#include <utility>
#include <vector>

namespace platform::report::layout {

// Spans from the top of a piece of content that a page may not break inside.
using Spans = std::vector<std::pair<qreal, qreal>>;
// Headings and how far down a piece of content each stands.
using Found = std::vector<std::pair<qreal, Heading>>;

struct Table;

// Markup a cell holds beside plain text: a run of text and tables, laid out
// one under the other at the cell's width.
struct Stack {
    struct Item {
        std::unique_ptr<QTextDocument> text;
        std::shared_ptr<Table> table;
        qreal y = 0;
        qreal height = 0;
    };
    std::vector<Item> items;
};

struct Cell {
    int column = 0;
    int span = 1;
    int rows = 1;
    bool header = false;
    Qt::Alignment align = Qt::AlignLeft;
    Qt::Alignment valign = Qt::AlignTop;
    qreal padTop = 0;
    qreal minHeight = 0;
    qreal widthPercent = 0;
    qreal rule = 0; // a line along its top
    QColor background;
    QFont font;
    QString text;                        // a cell of plain text
    std::shared_ptr<QTextLayout> lines;  // and its lines, shared by the cells of its text and font until it breaks
    std::unique_ptr<QTextDocument> rich; // a cell of other markup
    std::shared_ptr<Stack> nested;       // a cell that holds tables
    qreal natural = 0;                   // its width on one line
    mutable qreal narrowest = -1;        // its longest word's, once asked
    qreal height = 0;                    // its content's height in its column
    bool wraps = false;
    mutable std::vector<qreal> x; // where each letter starts on its line as typed, once asked
};

struct Row {
    std::vector<Cell> cells;
    QColor background;
    bool header = false;
    qreal height = 0;
    qreal y = 0; // from the top of the table's margin
};

struct Table {
    QPaintDevice* device = nullptr;
    QFont font;
    qreal border = 0;
    qreal spacing = 0;
    qreal padding = 0;
    qreal marginTop = 0;
    qreal widthPercent = 0;
    qreal width = 0;
    bool collapse = false;
    bool centred = false;
    int columns = 0;
    std::vector<Row> rows;
    // Set when its columns are sized: its width and where each column starts.
    qreal tableWidth = 0;
    std::vector<qreal> x;

    qreal edge() const { return collapse ? border : border + spacing; }
    qreal step() const { return collapse ? border : spacing; }
    // Room a cell takes beside its content: its padding, and its own border
    // when the borders are not collapsed.
    qreal cellFrame() const { return 2 * padding + (collapse ? 0 : 2 * border); }
    qreal left(const Cell& c) const { return x[size_t(qMin(c.column, columns))]; }
    qreal right(const Cell& c) const { return x[size_t(qMin(c.column + c.span, columns))] - step(); }

    // The box of a cell of row `row`, its table's top `origin` above the painter's origin.
    QRectF cellBox(const Cell& c, int row, qreal origin) const
    {
        const int end = qMin(int(rows.size()) - 1, row + c.rows - 1);
        const qreal top = rows[size_t(row)].y;
        return QRectF(left(c), top - origin, right(c) - left(c), rows[size_t(end)].y + rows[size_t(end)].height - top);
    }

    // How far down its box a cell's content stands, by its vertical alignment.
    qreal offset(const Cell& c, const QRectF& box) const
    {
        const qreal spare = box.height() - cellFrame() - c.padTop - c.height;
        return c.valign == Qt::AlignVCenter ? spare / 2 : c.valign == Qt::AlignBottom ? spare : 0;
    }

    // How far below the table's top a cell's content starts.
    qreal contentTop(const Cell& c, int row) const
    {
        const QRectF box = cellBox(c, row, 0);
        return box.top() + cellFrame() / 2 + c.padTop + offset(c, box);
    }

    // Rows that must stand on one page, one band after another: a cell that
    // spans rows binds them.
    std::vector<std::pair<int, int>> bands() const
    {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < int(rows.size());) {
            int last = i;
            for (int j = i; j <= last; ++j)
                for (const Cell& c : rows[size_t(j)].cells)
                    last = qMax(last, qMin(int(rows.size()) - 1, j + c.rows - 1));
            out.push_back({i, last});
            i = last + 1;
        }
        return out;
    }

    qreal bandHeight(std::pair<int, int> band) const
    {
        return rows[size_t(band.second)].y + rows[size_t(band.second)].height - rows[size_t(band.first)].y;
    }
};

// Lengths in the templates are CSS pixels, 96 to the inch, as QTextDocument reads them.
inline qreal devicePixels(qreal px, const QPaintDevice& device) { return px * device.logicalDpiY() / 96.0; }

} // namespace platform::report::layout
