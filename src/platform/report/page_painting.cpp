#include "platform/report/page_painting.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>

namespace platform::report::layout {

namespace {

void paintTable(QPainter& p, const Table& t, const Window& w);

void paintStack(QPainter& p, const Stack& stack, const Window& w)
{
    for (const Stack::Item& item : stack.items) {
        if (item.y + item.height <= w.done + 0.5 || item.y >= w.to - 0.5)
            continue;
        p.save();
        p.translate(0, item.y);
        if (item.table)
            paintTable(p, *item.table, w.shifted(item.y));
        else
            drawLines(p, *item.text, w.shifted(item.y));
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

// Paints the lines of a cell's content that window `w` holds, below its
// top, which stands at `top`, in the column of `area`.
void paintContent(QPainter& p, const Cell& c, const QRectF& area, qreal top, const Window& w)
{
    if (c.rich || c.nested) {
        p.save();
        p.translate(area.left(), top);
        if (c.rich)
            drawLines(p, *c.rich, w);
        else
            paintStack(p, *c.nested, w);
        p.restore();
        return;
    }
    if (!c.lines)
        return;
    p.setPen(Qt::black);
    if (c.wraps) {
        for (int i = 0; i < c.lines->lineCount(); ++i) {
            const QTextLine line = c.lines->lineAt(i);
            if (w.holds(line.y() + line.height()))
                line.draw(&p, QPointF(area.left(), top));
        }
        return;
    }
    if (!w.holds(c.lines->lineAt(0).height()))
        return;
    const qreal x = c.align & Qt::AlignRight ? area.right() - c.natural
        : c.align & Qt::AlignHCenter         ? area.left() + (area.width() - c.natural) / 2
                                             : area.left();
    c.lines->lineAt(0).draw(&p, QPointF(x, top));
}

// Paints a cell in its box, the box showing window `w` of its content; its
// rule only at its start.
void paintCell(QPainter& p, const Table& t, const Cell& c, const QRectF& box, const Window& w = {0, 1e12, 0})
{
    const bool start = w.from <= 0;
    if (start)
        paintRule(p, c, box);
    const qreal inset = t.cellFrame() / 2;
    const QRectF area = box.adjusted(inset, inset + (start ? c.padTop : 0), -inset, -inset);
    paintContent(p, c, area, area.top() + (start && w.to >= c.height ? t.offset(c, box) : 0) - w.from, w);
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
        // A line taller than a page is cut through; a letter wider than its column still shows.
        p.setClipRect(QRectF(-1e6, box.top(), 2e6, box.height()), Qt::IntersectClip);
        paintCell(p, t, c, box, w[i]);
        p.restore();
    }
    paintBorders(p, t, borders, y, y + height);
}

// Paints what a page shows of band `band`, which it cuts: the lines of its
// cells that window `w`, below the table's top, holds.
void paintCut(QPainter& p, const Table& t, std::pair<int, int> band, const Window& w)
{
    p.save();
    p.setClipRect(QRectF(-1e6, w.from, 2e6, w.to - w.from + kLineSlack), Qt::IntersectClip);
    QVector<QRectF> borders;
    for (int i = band.first; i <= band.second; ++i)
        for (const Cell& c : t.rows[size_t(i)].cells) {
            const QRectF box = t.cellBox(c, i, 0);
            paintGround(p, t, t.rows[size_t(i)], c, box, borders);
            paintRule(p, c, box);
            const qreal top = t.contentTop(c, i);
            const qreal inset = t.cellFrame() / 2;
            paintContent(p, c, box.adjusted(inset, inset + c.padTop, -inset, -inset), top, w.shifted(top));
        }
    paintBorders(p, t, borders, t.rows[size_t(band.first)].y, t.rows[size_t(band.second)].y + t.rows[size_t(band.second)].height);
    p.restore();
}

// Paints what window `w` shows below its top: the bands it holds whole,
// and of a band a page cuts the lines it holds.
void paintTable(QPainter& p, const Table& t, const Window& w)
{
    int first = -1, last = -1;
    auto paintWhole = [&] {
        if (first >= 0)
            paintRows(p, t, first, last, t.rows[size_t(first)].y);
        first = -1;
    };
    for (const auto& band : t.bands()) {
        const qreal top = t.rows[size_t(band.first)].y, bottom = top + t.bandHeight(band);
        if (bottom <= w.done + 0.5 || top >= w.to - 0.5)
            continue;
        if (top >= w.done - 0.5 && bottom <= w.to + 0.5) {
            if (first < 0)
                first = band.first;
            last = band.second;
            continue;
        }
        paintWhole();
        paintCut(p, t, band, w);
    }
    paintWhole();
}

} // namespace

void paintPlaced(QPainter& p, const Table& t, const Placed& placed)
{
    if (placed.cut) {
        p.save();
        p.translate(0, placed.y - placed.cut->from);
        paintTable(p, t, *placed.cut);
        p.restore();
    } else if (placed.windows.empty())
        paintRows(p, t, placed.first, placed.last, placed.y);
    else
        paintWindows(p, t, placed.first, placed.windows, placed.y);
}

void drawLines(QPainter& p, const QTextDocument& doc, const Window& w)
{
    QAbstractTextDocumentLayout::PaintContext context;
    if (w.done <= 0 && w.to >= doc.size().height()) {
        doc.documentLayout()->draw(&p, context);
        return;
    }
    // A table in the text sets blocks side by side, each placed in its cell:
    // the layout draws the lines that start in the window, edges excluded.
    if (!doc.rootFrame()->childFrames().isEmpty()) {
        p.save();
        p.setClipRect(QRectF(-1e6, w.done, 2e6, w.to - w.done), Qt::IntersectClip);
        context.clip = QRectF(-1e6, w.done + 0.5, 2e6, qMax<qreal>(0, w.to - w.done - 1));
        doc.documentLayout()->draw(&p, context);
        p.restore();
        return;
    }
    // The lines the window holds, one after another: the top of the first and the bottom of the last.
    qreal first = -1, last = -1;
    const QTextLayout* partial = nullptr; // the block of the first, where that is not its block's first line
    int from = 0;
    // Its blocks stand one under another: the first that ends below `done` is found by halves.
    const auto ends = [](const QTextBlock& b) {
        const QTextLayout* layout = b.layout();
        const int count = layout ? layout->lineCount() : 0;
        return count == 0 ? -1e12 : layout->position().y() + layout->lineAt(count - 1).rect().bottom();
    };
    int low = 0;
    for (int high = doc.blockCount() - 1; low < high;) {
        const int mid = (low + high) / 2;
        if (ends(doc.findBlockByNumber(mid)) <= w.done + kLineSlack)
            low = mid + 1;
        else
            high = mid;
    }
    for (QTextBlock b = doc.findBlockByNumber(low); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        const int count = layout ? layout->lineCount() : 0;
        if (count == 0 || ends(b) <= w.done + kLineSlack)
            continue;
        if (layout->position().y() > w.to + kLineSlack)
            break;
        for (int i = 0; i < count; ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal bottom = layout->position().y() + line.y() + line.height();
            if (!w.holds(bottom))
                continue;
            if (first < 0) {
                first = bottom - line.height();
                partial = i > 0 ? layout : nullptr;
                from = i;
            }
            last = bottom;
        }
    }
    if (first < 0)
        return;
    p.save();
    p.setClipRect(QRectF(-1e6, w.from, 2e6, w.to - w.from + kLineSlack), Qt::IntersectClip);
    // The layout draws, in each block it draws, the line above its clip too:
    // the rest of a block begun on a page before is drawn line by line.
    qreal drawn = first;
    if (partial) {
        for (int i = from; i < partial->lineCount(); ++i) {
            const QTextLine line = partial->lineAt(i);
            const qreal bottom = partial->position().y() + line.y() + line.height();
            if (!w.holds(bottom))
                break;
            line.draw(&p, partial->position());
            drawn = bottom;
        }
    }
    if (last > drawn + 0.5) {
        context.clip = QRectF(-1e6, drawn + 0.5, 2e6, last - drawn - 1);
        doc.documentLayout()->draw(&p, context);
    }
    p.restore();
}

} // namespace platform::report::layout
