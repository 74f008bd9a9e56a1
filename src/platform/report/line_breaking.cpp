#include "platform/report/line_breaking.h"

#include "platform/report/column_sizing.h"

#include <QFontMetricsF>

namespace platform::report::layout {

namespace {

void measure(Table& t, Row& r)
{
    qreal content = 0;
    const qreal cellFrame = t.cellFrame();
    for (Cell& c : r.cells) {
        qreal w = qMax<qreal>(1, t.right(c) - t.left(c) - cellFrame);
        // A column sized to its widest cell holds it on one line, and one
        // sized to its longest word holds that word whole, whatever the
        // sums of its widths left over in their last digits.
        if (c.natural <= w + 0.5)
            w = qMax(w, c.natural);
        else if (narrowest(c) <= w + 0.5)
            w = qMax(w, narrowest(c));
        if (c.rich) {
            c.rich->setTextWidth(w);
            c.height = c.rich->size().height();
        } else if (c.nested)
            c.height = layOutStack(*c.nested, w);
        else {
            c.wraps = c.natural > w || c.text.contains(QChar::LineSeparator);
            c.height = !c.lines ? QFontMetricsF(c.font, t.device).height()
                : c.wraps       ? breakLines(c, w, *t.device)
                                : c.lines->lineAt(0).height();
        }
        if (c.rows == 1)
            content = qMax(content, qMax(c.height + c.padTop, c.minHeight - cellFrame));
    }
    r.height = content + cellFrame;
}

// A cell spanning rows that need less than it does gives the rest to its last row.
void spreadRowSpans(Table& t)
{
    auto& rows = t.rows;
    for (int i = 0; i < int(rows.size()); ++i)
        for (const Cell& c : rows[size_t(i)].cells) {
            if (c.rows == 1)
                continue;
            const int last = qMin(int(rows.size()) - 1, i + c.rows - 1);
            qreal spanned = (last - i) * t.step();
            for (int j = i; j <= last; ++j)
                spanned += rows[size_t(j)].height;
            const qreal need = qMax(c.height + c.padTop, c.minHeight - t.cellFrame()) + t.cellFrame();
            if (need > spanned)
                rows[size_t(last)].height += need - spanned;
        }
}

// Lays the cell's own layout out again in the lines counted; false where
// a line does not end where it was counted.
bool relayOut(Cell& c, const std::vector<int>& counts, qreal width)
{
    const std::vector<qreal>& x = letterStarts(c);
    const QString& t = c.text;
    QTextLayout& layout = *c.lines;
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    int at = 0;
    bool exact = true;
    for (const int count : counts) {
        int end = at + count;
        while (end > at && t[end - 1].isSpace())
            --end;
        QTextLine line = layout.createLine();
        // A 64th, the layout's own unit, over the letters' width.
        line.setLineWidth(x[size_t(end)] - x[size_t(at)] + 1.0 / 64);
        exact = exact && line.isValid() && line.textStart() == at && line.textLength() == count;
        if (!exact)
            break;
        const qreal spare = width - line.naturalTextWidth();
        line.setPosition(QPointF(c.align & Qt::AlignRight ? spare : c.align & Qt::AlignHCenter ? spare / 2 : 0, y));
        y += line.height();
        at += count;
    }
    exact = exact && !layout.createLine().isValid();
    layout.endLayout();
    return exact;
}

} // namespace

qreal layOutTable(Table& t, qreal width)
{
    // Frames take at most half the width a table is given, so that its
    // text keeps the rest however deep it stands among its columns.
    if (const qreal frame = t.frameAcross(qMax(1, t.columns)); frame > width / 2)
        t.scaleFrame(qMax<qreal>(0, width / 2) / frame);
    sizeColumns(t, width);
    for (Row& r : t.rows)
        measure(t, r);
    spreadRowSpans(t);
    qreal y = t.marginTop + t.edge();
    for (Row& r : t.rows) {
        r.y = y;
        y += r.height + t.step();
    }
    return t.rows.empty() ? t.marginTop + 2 * t.edge() : y - t.step() + t.edge();
}

qreal layOutStack(Stack& stack, qreal width)
{
    qreal y = 0;
    for (Stack::Item& item : stack.items) {
        item.y = y;
        if (item.table)
            item.height = layOutTable(*item.table, width);
        else {
            item.text->setTextWidth(width);
            item.height = item.text->size().height();
        }
        y += item.height;
    }
    return y;
}

// Lines break between words only, as browsers break them, not after a slash,
// and not inside a unit in parentheses where the line can hold it; a word
// longer than a line breaks after a hyphen between letters where one fits
// (never inside a number or a date), else where it must.
qreal breakLines(Cell& c, qreal width, QPaintDevice& device)
{
    const std::vector<qreal>& x = letterStarts(c);
    const QString& t = c.text;
    const auto fits = [&](qsizetype from, qsizetype to) { return x[size_t(to)] - x[size_t(from)] <= width + 0.5; };
    std::vector<int> counts;
    for (qsizetype start = 0; start <= t.size();) {
        qsizetype end = t.indexOf(QChar::LineSeparator, start);
        if (end < 0)
            end = t.size();
        for (qsizetype s = start; s < end || s == start;) {
            qsizetype cut = end;
            if (!fits(s, end)) {
                // After the last blank that fits, outside parentheses if one is.
                qsizetype outside = -1, any = -1, hyphen = -1;
                int depth = 0;
                for (qsizetype i = s; i < end && fits(s, i); ++i) {
                    if (t[i] == QLatin1Char('-') && i > 0 && i + 1 < end && !t[i - 1].isDigit() && !t[i + 1].isDigit()
                        && !t[i + 1].isSpace() && fits(s, i + 1))
                        hyphen = i + 1;
                    else if (t[i] == QLatin1Char('('))
                        ++depth;
                    else if (t[i] == QLatin1Char(')'))
                        depth = qMax(0, depth - 1);
                    else if (t[i].isSpace() && i > s) {
                        any = i + 1;
                        if (depth == 0)
                            outside = i + 1;
                    }
                }
                cut = outside > 0 ? outside : any > 0 ? any : hyphen;
                if (cut < 0)
                    for (cut = s + 1; cut < end && fits(s, cut + 1); ++cut) {
                    }
            }
            // Blanks after a break hang at the end of its line, as browsers
            // hang them, rather than stand as a line of their own.
            while (cut < end && t[cut].isSpace())
                ++cut;
            // A line as typed keeps its break at its end.
            counts.push_back(int(cut - s + (cut == end && end < t.size() ? 1 : 0)));
            s = cut;
            if (s == end)
                break;
        }
        start = end + 1;
    }
    // Each line as wide as its letters but its hanging blanks, so that the
    // layout, shaped already, takes the letters counted; its lines placed by
    // the cell's alignment in the column. Told a number of letters instead,
    // a layout would count glyphs, and a ligature ("fi", "ff") would let a
    // line take a letter more.
    if (c.lines.use_count() == 1 && relayOut(c, counts, width))
        return c.lines->lineCount() ? c.lines->lineAt(c.lines->lineCount() - 1).rect().bottom() : 0;
    // Where a cluster stands across a count, or the layout is another
    // cell's too: a layout of its own, each line ending in a line separator.
    QString broken;
    broken.reserve(t.size() + qsizetype(counts.size()));
    qsizetype at = 0;
    for (const int count : counts) {
        broken += QStringView(t).mid(at, count);
        at += count;
        if (at > 0 && at < t.size() && t[at - 1] != QChar::LineSeparator)
            broken += QChar::LineSeparator;
    }
    c.lines = std::make_shared<QTextLayout>(broken, c.font, &device);
    QTextOption option(c.align);
    option.setWrapMode(QTextOption::ManualWrap);
    c.lines->setTextOption(option);
    return layOut(*c.lines, width);
}

qreal layOut(QTextLayout& layout, qreal width)
{
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

} // namespace platform::report::layout
