#include "platform/report/column_sizing.h"

#include <algorithm>

namespace platform::report::layout {

namespace {

// A cell spanning columns asks of them together what a cell asks of one,
// `width(c)` with its frame, shared out evenly among them as QTextDocument
// shares it, where they do not have it already.
template<typename Width>
void askOfSpanned(const Table& t, std::vector<qreal>& columns, Width width)
{
    for (const Row& r : t.rows)
        for (const Cell& c : r.cells) {
            if (c.span == 1)
                continue;
            qreal have = (c.span - 1) * t.step();
            for (int i = c.column; i < c.column + c.span; ++i)
                have += columns[size_t(i)];
            // No width asked of a cell is more than its natural one.
            if (c.natural + t.cellFrame() <= have)
                continue;
            if (const qreal more = width(c) + t.cellFrame() - have; more > 0)
                for (int i = c.column; i < c.column + c.span; ++i)
                    columns[size_t(i)] += more / c.span;
        }
}

template<typename Width>
qreal contentWidth(const Table& t, Width width)
{
    const int n = qMax(1, t.columns);
    std::vector<qreal> widest(size_t(n), 0);
    for (const Row& r : t.rows)
        for (const Cell& c : r.cells)
            if (c.span == 1)
                widest[size_t(c.column)] = qMax(widest[size_t(c.column)], width(c) + t.cellFrame());
    askOfSpanned(t, widest, width);
    qreal sum = 2 * t.edge() + (n - 1) * t.step();
    for (qreal w : widest)
        sum += w;
    return sum;
}

} // namespace

qreal naturalWidth(const Table& table)
{
    return contentWidth(table, [](const Cell& c) { return c.natural; });
}

qreal narrowestWidth(const Table& table)
{
    return contentWidth(table, [&](const Cell& c) { return narrowest(c); });
}

qreal naturalWidth(const Stack& stack)
{
    qreal widest = 0;
    for (const Stack::Item& item : stack.items)
        widest = qMax(widest, item.table ? naturalWidth(*item.table) : item.text->idealWidth());
    return widest;
}

qreal narrowestWidth(const Stack& stack)
{
    qreal widest = 0;
    for (const Stack::Item& item : stack.items)
        widest = qMax(widest, item.table ? narrowestWidth(*item.table) : narrowestOf(*item.text));
    return widest;
}

qreal narrowestOf(QTextDocument& doc)
{
    const qreal width = doc.textWidth();
    const QTextOption option = doc.defaultTextOption();
    QTextOption wholeWords = option;
    wholeWords.setWrapMode(QTextOption::WordWrap);
    doc.setDefaultTextOption(wholeWords);
    doc.setTextWidth(1);
    const qreal narrow = doc.idealWidth();
    doc.setDefaultTextOption(option);
    doc.setTextWidth(width);
    return narrow;
}

const std::vector<qreal>& letterStarts(const Cell& c)
{
    if (!c.x.empty() || !c.lines)
        return c.x;
    c.x.assign(size_t(c.text.size()) + 1, 0);
    for (int i = 0; i < c.lines->lineCount(); ++i) {
        const QTextLine line = c.lines->lineAt(i);
        for (int at = line.textStart(); at <= line.textStart() + line.textLength() && at <= c.text.size(); ++at)
            c.x[size_t(at)] = line.cursorToX(at);
    }
    return c.x;
}

qreal narrowest(const Cell& c)
{
    if (c.narrowest >= 0)
        return c.narrowest;
    if (c.rich)
        c.narrowest = narrowestOf(*c.rich);
    else if (c.nested)
        c.narrowest = narrowestWidth(*c.nested);
    else {
        // Its longest word as its line shapes it, kerning and ligatures as
        // printed: lines break where the same positions say a word fits.
        const std::vector<qreal>& x = letterStarts(c);
        c.narrowest = 0;
        for (qsizetype i = 0, start = 0; i <= c.text.size() && !x.empty(); ++i)
            if (i == c.text.size() || c.text[i].isSpace()) {
                c.narrowest = qMax(c.narrowest, x[size_t(i)] - x[size_t(start)]);
                start = i + 1;
            }
    }
    return c.narrowest;
}

// Columns as QTextDocument sizes them: each at least as wide as its
// longest word; a width in percent kept where that is wider; the room
// left shared out evenly among the others, none wider than its widest
// cell asks, and what is still left spread over them all.
void sizeColumns(Table& t, qreal available)
{
    const int n = qMax(1, t.columns);
    const qreal cellFrame = t.cellFrame(), step = t.step();
    std::vector<qreal> widest(size_t(n), 0), narrow(size_t(n), 0), fixed(size_t(n), 0);
    std::vector<const Cell*> single;
    for (Row& r : t.rows)
        for (Cell& c : r.cells)
            if (c.span == 1) {
                widest[size_t(c.column)] = qMax(widest[size_t(c.column)], c.natural + cellFrame);
                if (c.widthPercent > 0 && fixed[size_t(c.column)] == 0)
                    fixed[size_t(c.column)] = c.widthPercent;
                single.push_back(&c);
            }
    askOfSpanned(t, widest, [](const Cell& c) { return c.natural; });
    const qreal frame = 2 * t.edge() + (n - 1) * step;
    qreal sumWidest = 0;
    for (int i = 0; i < n; ++i)
        sumWidest += fixed[size_t(i)] > 0 ? available * fixed[size_t(i)] / 100 : widest[size_t(i)];
    t.tableWidth = t.widthPercent > 0 ? available * qMin(t.widthPercent, 100.0) / 100
        : t.width > 0                 ? qMin(available, t.width)
                                      : qMin(available, sumWidest + frame);
    const qreal tableWidth = t.tableWidth;
    // Longest words matter to a column of a width in percent, and to the
    // others where their widest cells do not all fit. A cell no wider than
    // a column's longest word so far cannot lengthen it: the widest cells
    // are asked first, and the rest mostly not at all.
    std::sort(single.begin(), single.end(), [](const Cell* a, const Cell* b) { return a->natural > b->natural; });
    auto askLongestWords = [&](bool inFixedColumns) {
        for (const Cell* c : single)
            if ((fixed[size_t(c->column)] > 0) == inFixedColumns && c->natural + cellFrame > narrow[size_t(c->column)])
                narrow[size_t(c->column)] = qMax(narrow[size_t(c->column)], narrowest(*c) + cellFrame);
        if (!inFixedColumns)
            askOfSpanned(t, narrow, [](const Cell& c) { return narrowest(c); });
    };
    askLongestWords(true);
    qreal need = frame;
    for (int i = 0; i < n; ++i)
        need += fixed[size_t(i)] > 0 ? qMax(narrow[size_t(i)], tableWidth * fixed[size_t(i)] / 100 - step) : widest[size_t(i)];
    if (need > tableWidth + 0.01)
        askLongestWords(false);
    std::vector<qreal> width(size_t(n), 0);
    qreal left = tableWidth - frame;
    std::vector<int> variable;
    for (int i = 0; i < n; ++i) {
        width[size_t(i)] = fixed[size_t(i)] > 0 ? qMax(narrow[size_t(i)], tableWidth * fixed[size_t(i)] / 100 - step) : narrow[size_t(i)];
        left -= width[size_t(i)];
        if (fixed[size_t(i)] == 0)
            variable.push_back(i);
    }
    for (qreal last = -1; left > 0.01 && left != last;) {
        last = left;
        for (size_t k = 0; k < variable.size(); ++k) {
            const size_t i = size_t(variable[k]);
            const qreal add = qMin(widest[i] - width[i], left / qreal(variable.size() - k));
            if (add > 0) {
                width[i] += add;
                left -= add;
            }
        }
    }
    if (left > 0.01 && !variable.empty() && (t.widthPercent > 0 || t.width > 0))
        for (int i : variable)
            width[size_t(i)] += left / qreal(variable.size());
    // Too wide together: columns of a width in percent give up what they
    // have beyond their longest words; where that is not enough, the
    // widest columns give up what they must, down to a width they share,
    // and their words break inside, while the others keep theirs.
    if (left < 0) {
        qreal slack = 0;
        for (int i = 0; i < n; ++i)
            slack += width[size_t(i)] - narrow[size_t(i)];
        const qreal give = slack > 0 ? qMin<qreal>(1, -left / slack) : 0;
        for (int i = 0; i < n; ++i) {
            left += (width[size_t(i)] - narrow[size_t(i)]) * give;
            width[size_t(i)] -= (width[size_t(i)] - narrow[size_t(i)]) * give;
        }
    }
    if (left < -0.01) {
        std::vector<qreal> ascending = width;
        std::sort(ascending.begin(), ascending.end());
        qreal rest = qMax<qreal>(0, tableWidth - frame), cap = rest;
        for (size_t k = 0; k < ascending.size(); ++k) {
            cap = rest / qreal(ascending.size() - k);
            if (ascending[k] >= cap)
                break;
            rest -= ascending[k];
        }
        for (qreal& w : width)
            w = qMin(w, cap);
    }
    t.x.assign(size_t(n) + 1, (t.centred ? (available - tableWidth) / 2 : 0) + t.edge());
    for (int i = 0; i < n; ++i)
        t.x[size_t(i) + 1] = t.x[size_t(i)] + width[size_t(i)] + step;
}

} // namespace platform::report::layout
