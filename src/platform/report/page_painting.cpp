#include "platform/report/page_painting.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

namespace platform::report::layout {

namespace {

void paintTable(QPainter& p, const Table& t, qreal from, qreal to);

void paintStack(QPainter& p, const Stack& stack, qreal from, qreal to)
{
    for (const Stack::Item& item : stack.items) {
        if (item.y + item.height <= from + 0.5 || item.y >= to - 0.5)
            continue;
        p.save();
        p.translate(0, item.y);
        if (item.table)
            paintTable(p, *item.table, from - item.y, to - item.y);
        else
            drawLines(p, *item.text, from - item.y, to - item.y);
        p.restore();
    }
}

// A cell's background, and its border among those painted last.
void paintGround(QPainter& p, const Table& t, const Row& r, const Cell& c, const QRectF& box, QVector<QRectF>& borders)
{
    const QColor background = c.background.isValid() ? c.background : r.background;
    if (background.isValid())
        p.fillRect(box, background);
    const qreal border = t.border;
    if (border > 0)
        borders.append(t.collapse ? box.adjusted(-border / 2, -border / 2, border / 2, border / 2)
                                  : box.adjusted(border / 2, border / 2, -border / 2, -border / 2));
}

// The cells' borders, and the table's own around rows from `top` to `bottom`.
void paintBorders(QPainter& p, const Table& t, QVector<QRectF>& borders, qreal top, qreal bottom)
{
    if (t.border > 0 && !t.collapse) {
        top -= t.edge();
        bottom += t.edge();
        borders.append(QRectF(t.x.front() - t.edge() + t.border / 2, top + t.border / 2, t.tableWidth - t.border, bottom - top - t.border));
    }
    if (!borders.isEmpty()) {
        p.save();
        p.setPen(QPen(QColor(Qt::darkGray), t.border));
        p.setBrush(Qt::NoBrush);
        p.drawRects(borders);
        p.restore();
    }
}

void paintRule(QPainter& p, const Cell& c, const QRectF& box)
{
    if (c.rule <= 0)
        return;
    p.save();
    p.setPen(QPen(Qt::black, c.rule));
    p.drawLine(box.topLeft() + QPointF(0, c.rule / 2), box.topRight() + QPointF(0, c.rule / 2));
    p.restore();
}

// Paints the lines of a cell's content that start between `from` and
// `to` below its top, which stands at `top`, in the column of `area`.
void paintContent(QPainter& p, const Cell& c, const QRectF& area, qreal top, qreal from, qreal to)
{
    if (c.rich || c.nested) {
        p.save();
        p.translate(area.left(), top);
        if (c.rich)
            drawLines(p, *c.rich, from, to);
        else
            paintStack(p, *c.nested, from, to);
        p.restore();
        return;
    }
    if (!c.lines)
        return;
    const auto startsHere = [&](qreal y) { return y >= from - 0.5 && y < to - 0.5; };
    p.setPen(Qt::black);
    if (c.wraps) {
        for (int i = 0; i < c.lines->lineCount(); ++i) {
            const QTextLine line = c.lines->lineAt(i);
            if (startsHere(line.y()))
                line.draw(&p, QPointF(area.left(), top));
        }
        return;
    }
    if (!startsHere(0))
        return;
    const qreal x = c.align & Qt::AlignRight ? area.right() - c.natural
        : c.align & Qt::AlignHCenter         ? area.left() + (area.width() - c.natural) / 2
                                             : area.left();
    c.lines->lineAt(0).draw(&p, QPointF(x, top));
}

// Paints a cell in its box, the box showing its content from `from` to
// `to`; its rule only at its start.
void paintCell(QPainter& p, const Table& t, const Cell& c, const QRectF& box, qreal from = 0, qreal to = 1e12)
{
    const bool start = from <= 0;
    if (start)
        paintRule(p, c, box);
    const qreal inset = t.cellFrame() / 2;
    const QRectF area = box.adjusted(inset, inset + (start ? c.padTop : 0), -inset, -inset);
    paintContent(p, c, area, area.top() + (start && to >= c.height ? t.offset(c, box) : 0) - from, from, to);
}

// Paints rows `first` to `last`, the first one's top `y` below the painter's origin.
void paintRows(QPainter& p, const Table& t, int first, int last, qreal y)
{
    const qreal shift = y - t.rows[size_t(first)].y;
    QVector<QRectF> borders;
    for (int i = first; i <= last; ++i) {
        const Row& row = t.rows[size_t(i)];
        for (const Cell& cell : row.cells) {
            const int end = qMin(int(t.rows.size()) - 1, i + cell.rows - 1);
            if (end > last)
                continue; // its rows are not all here: it stands with them elsewhere
            const QRectF box = t.cellBox(cell, i, -shift);
            paintGround(p, t, row, cell, box, borders);
            paintCell(p, t, cell, box);
        }
    }
    paintBorders(p, t, borders, y, t.rows[size_t(last)].y + t.rows[size_t(last)].height + shift);
}

// Paints what windows `w` show of row `row`, their top `y` below the painter's origin.
void paintWindows(QPainter& p, const Table& t, int row, const Windows& w, qreal y)
{
    const Row& r = t.rows[size_t(row)];
    const qreal height = windowsHeight(t, row, w);
    QVector<QRectF> borders;
    for (size_t i = 0; i < r.cells.size(); ++i) {
        const Cell& c = r.cells[i];
        const QRectF box(t.left(c), y, t.right(c) - t.left(c), height);
        paintGround(p, t, r, c, box, borders);
        p.save();
        p.setClipRect(box); // a line taller than a page is cut through
        paintCell(p, t, c, box, w[i].from, w[i].to);
        p.restore();
    }
    paintBorders(p, t, borders, y, y + height);
}

// Paints what a page shows of band `band`, which it cuts: the lines
// of its cells that start between `from` and `to` below the table's top.
void paintCut(QPainter& p, const Table& t, std::pair<int, int> band, qreal from, qreal to)
{
    p.save();
    p.setClipRect(QRectF(-1e6, from, 2e6, to - from), Qt::IntersectClip);
    QVector<QRectF> borders;
    for (int i = band.first; i <= band.second; ++i)
        for (const Cell& c : t.rows[size_t(i)].cells) {
            const QRectF box = t.cellBox(c, i, 0);
            paintGround(p, t, t.rows[size_t(i)], c, box, borders);
            paintRule(p, c, box);
            const qreal top = t.contentTop(c, i);
            const qreal inset = t.cellFrame() / 2;
            paintContent(p, c, box.adjusted(inset, inset + c.padTop, -inset, -inset), top, from - top, to - top);
        }
    paintBorders(p, t, borders, t.rows[size_t(band.first)].y, t.rows[size_t(band.second)].y + t.rows[size_t(band.second)].height);
    p.restore();
}

// Paints what stands between `from` and `to` below its top: the bands
// there whole, and of a band a page cuts the lines that start there.
void paintTable(QPainter& p, const Table& t, qreal from, qreal to)
{
    int first = -1, last = -1;
    auto paintWhole = [&] {
        if (first >= 0)
            paintRows(p, t, first, last, t.rows[size_t(first)].y);
        first = -1;
    };
    for (const auto& band : t.bands()) {
        const qreal top = t.rows[size_t(band.first)].y, bottom = top + t.bandHeight(band);
        if (bottom <= from + 0.5 || top >= to - 0.5)
            continue;
        if (top >= from - 0.5 && bottom <= to + 0.5) {
            if (first < 0)
                first = band.first;
            last = band.second;
            continue;
        }
        paintWhole();
        paintCut(p, t, band, from, to);
    }
    paintWhole();
}

} // namespace

void paintPlaced(QPainter& p, const Table& t, const Placed& placed)
{
    if (placed.cut) {
        p.save();
        p.translate(0, placed.y - placed.cut->from);
        paintTable(p, t, placed.cut->from, placed.cut->to);
        p.restore();
    } else if (placed.windows.empty())
        paintRows(p, t, placed.first, placed.last, placed.y);
    else
        paintWindows(p, t, placed.first, placed.windows, placed.y);
}

void drawLines(QPainter& p, const QTextDocument& doc, qreal from, qreal to)
{
    QAbstractTextDocumentLayout::PaintContext context;
    p.save();
    if (from > 0 || to < doc.size().height()) {
        p.setClipRect(QRectF(-1e6, from, 2e6, to - from), Qt::IntersectClip);
        // The layout draws each line that touches its clip, edges included.
        context.clip = QRectF(-1e6, from + 0.5, 2e6, qMax<qreal>(0, to - from - 1));
    }
    doc.documentLayout()->draw(&p, context);
    p.restore();
}

} // namespace platform::report::layout
