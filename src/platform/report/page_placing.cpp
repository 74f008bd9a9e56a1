#include "platform/report/page_placing.h"

#include "platform/report/page_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <cmath>

namespace platform::report::layout {

namespace {

void stackSpans(const Stack& stack, qreal top, Spans& out, bool lines)
{
    for (const Stack::Item& item : stack.items) {
        if (item.table)
            tableSpans(*item.table, top + item.y, out, lines);
        else
            lineSpans(*item.text, top + item.y, out);
    }
}

// The lines of a cell's content, its top `top` below the origin.
void contentSpans(const Cell& c, qreal top, Spans& out, bool lines)
{
    if (c.rich)
        lineSpans(*c.rich, top, out);
    else if (c.nested)
        stackSpans(*c.nested, top, out, lines);
    else if (c.lines) {
        for (int i = 0; i < c.lines->lineCount(); ++i) {
            const QTextLine line = c.lines->lineAt(i);
            out.push_back({top + line.y(), top + line.y() + line.height()});
        }
    }
}

void tableHeadings(const Table& t, qreal top, Found& out);

void cellHeadings(const Cell& c, qreal top, Found& out)
{
    if (c.rich)
        textHeadings(*c.rich, top, out);
    else if (c.nested)
        for (const Stack::Item& item : c.nested->items) {
            if (item.table)
                tableHeadings(*item.table, top + item.y, out);
            else
                textHeadings(*item.text, top + item.y, out);
        }
}

// The headings of a table's cells, `top` below the origin (a table inside a cell).
void tableHeadings(const Table& t, qreal top, Found& out)
{
    for (int i = 0; i < int(t.rows.size()); ++i)
        for (const Cell& c : t.rows[size_t(i)].cells)
            cellHeadings(c, top + t.contentTop(c, i), out);
}

// The windows of row `row` that go on from `from` (empty at its start)
// and fit `room`, each cell breaking between its own lines; nullopt
// when no cell can show a line more. A cell's line taller than the room
// is cut through only where `cutThrough`.
std::optional<Windows> cutRow(const Table& t, int row, const Windows& from, qreal room, bool cutThrough)
{
    const Row& r = t.rows[size_t(row)];
    Windows out(r.cells.size());
    bool more = false;
    for (size_t i = 0; i < r.cells.size(); ++i) {
        const Cell& c = r.cells[i];
        const qreal done = from.empty() ? 0 : from[i].to;
        Spans lines;
        qreal start = done;
        if (done > 0 && done < c.height - 0.5) {
            contentSpans(c, 0, lines, true);
            start = resumeAt(lines, done, room - t.cellFrame() - c.padTop);
        }
        const qreal avail = room - t.cellFrame() - (start == 0 ? c.padTop : 0);
        out[i] = {start, c.height, done};
        if (c.height - start <= avail)
            continue;
        Spans spans;
        contentSpans(c, 0, spans, false);
        const qreal limit = start + avail;
        qreal end = cutBetween(spans, start, limit);
        // A band of a table inside it taller than the room breaks between its lines.
        if (end <= done + 0.5 && c.nested) {
            if (lines.empty())
                contentSpans(c, 0, lines, true);
            end = cutBetween(lines, start, limit);
        }
        if (end <= done + 0.5 && cutThrough)
            end = limit;
        out[i] = end > done + 0.5 ? Window{start, end, done} : Window{done, done, done};
    }
    for (const Window& w : out)
        more = more || w.to > w.done + 0.5;
    if (!more)
        return std::nullopt;
    return out;
}

// True when the windows show every cell to its end.
bool finished(const Table& t, int row, const Windows& w)
{
    const Row& r = t.rows[size_t(row)];
    for (size_t i = 0; i < r.cells.size(); ++i)
        if (w[i].to < r.cells[i].height)
            return false;
    return true;
}

// The most room a cell's frame takes from a page.
qreal widestFrame(const Table& t)
{
    qreal padTop = 0;
    for (const Row& r : t.rows)
        for (const Cell& c : r.cells)
            padTop = qMax(padTop, c.padTop);
    return t.cellFrame() + padTop;
}

int pageOf(const Placement& placement, int row, size_t cell, qreal y)
{
    int found = placement.firstPage;
    for (size_t page = 0; page < placement.pages.size(); ++page)
        for (const Placed& placed : placement.pages[page]) {
            if (row < placed.first || row > placed.last)
                continue;
            if (placed.windows.empty())
                return placement.firstPage + int(page);
            if (placed.windows[cell].from <= y + 0.5)
                found = placement.firstPage + int(page);
        }
    return found;
}

} // namespace

void textHeadings(const QTextDocument& doc, qreal top, Found& out)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level > 0 && !b.text().trimmed().isEmpty())
            out.push_back({top + doc.documentLayout()->blockBoundingRect(b).top(), {level, b.text().trimmed(), 0}});
    }
}

void placedHeadings(const Table& t, const Placement& placement, QVector<Heading>& out)
{
    for (int row = 0; row < int(t.rows.size()); ++row)
        for (size_t cell = 0; cell < t.rows[size_t(row)].cells.size(); ++cell) {
            Found found;
            cellHeadings(t.rows[size_t(row)].cells[cell], 0, found);
            for (auto& [y, heading] : found) {
                heading.page = pageOf(placement, row, cell, y);
                out.append(heading);
            }
        }
}

void lineSpans(const QTextDocument& doc, qreal top, Spans& out)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal y = top + layout->position().y() + line.y();
            out.push_back({y, y + line.height()});
        }
    }
}

void tableSpans(const Table& t, qreal top, Spans& out, bool lines)
{
    if (!lines) {
        for (const auto& band : t.bands())
            out.push_back({top + t.rows[size_t(band.first)].y, top + t.rows[size_t(band.first)].y + t.bandHeight(band)});
        return;
    }
    for (int i = 0; i < int(t.rows.size()); ++i)
        for (const Cell& c : t.rows[size_t(i)].cells)
            contentSpans(c, top + t.contentTop(c, i), out, true);
}

qreal resumeAt(const Spans& lines, qreal cut, qreal room)
{
    qreal at = cut;
    for (const auto& [top, bottom] : lines)
        if (top < cut - 0.5 && bottom > cut + kLineSlack && bottom - top <= room)
            at = qMin(at, top);
    return at;
}

qreal cutBetween(const Spans& spans, qreal start, qreal limit)
{
    qreal end = start;
    for (const auto& span : spans)
        if (span.second <= limit + 0.5)
            end = qMax(end, span.second);
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& span : spans)
            if (span.first < end - 0.5 && end < span.second - 0.5 && qMax(start, span.first) < end) {
                end = qMax(start, span.first);
                moved = true;
            }
    }
    return end;
}

qreal windowsHeight(const Table& t, int row, const Windows& w)
{
    const Row& r = t.rows[size_t(row)];
    qreal content = 0;
    for (size_t i = 0; i < r.cells.size(); ++i)
        content = qMax(content, w[i].to - w[i].from + (w[i].from == 0 ? r.cells[i].padTop : 0));
    return content + t.cellFrame();
}

namespace {

// True when rows `band` paint nothing: no text, ground, rule or border.
bool paintsNothing(const Table& t, std::pair<int, int> band)
{
    if (t.border > 0)
        return false;
    for (int i = band.first; i <= band.second; ++i) {
        const Row& r = t.rows[size_t(i)];
        if (r.background.isValid())
            return false;
        for (const Cell& c : r.cells)
            if (!c.text.isEmpty() || c.rich || c.nested || c.background.isValid() || c.rule > 0)
                return false;
    }
    return true;
}

} // namespace

Placement placeOnPages(const Table& t, qreal pageHeight, qreal top)
{
    Placement out;
    auto& pages = out.pages;
    const qreal edge = t.edge(), step = t.step();
    std::vector<std::pair<int, int>> head, body;
    qreal headHeight = 0;
    for (const auto& band : t.bands()) {
        if (t.rows[size_t(band.first)].header) {
            head.push_back(band);
            headHeight += t.bandHeight(band) + step;
        } else
            body.push_back(band);
    }
    qreal room = pageHeight - 2 * edge - headHeight; // for rows, on a page of their own
    // Header rows that leave rows too little room stand once, as rows.
    if (room < pageHeight / 4 && !head.empty()) {
        body.insert(body.begin(), head.begin(), head.end());
        head.clear();
        headHeight = 0;
        room = pageHeight - 2 * edge;
    }
    // A row that runs over pages shows a line more on each page only
    // where its cells' frames leave room for one; otherwise it is cut by the page.
    const bool windowed = widestFrame(t) <= room / 2;
    qreal y = top + t.marginTop;
    int page = int(std::floor(y / pageHeight));
    qreal at = y - page * pageHeight;
    out.firstPage = page;
    pages.emplace_back();
    bool started = false; // the header stands on this page
    // Rows that follow one another on a page are painted as one run.
    auto place = [&](std::pair<int, int> band) {
        auto& placed = pages.back();
        if (!placed.empty() && placed.back().windows.empty() && !placed.back().cut && placed.back().last + 1 == band.first)
            placed.back().last = band.second;
        else
            placed.push_back({band.first, band.second, at, {}, {}});
    };
    auto newPage = [&] {
        if (++page >= kMostPages)
            throw LayoutRefused(QStringLiteral("it would make more than %1 pages.").arg(kMostPages));
        at = 0;
        pages.emplace_back();
        started = false;
    };
    // Whether a band fits below what the page holds, under the header where it starts the table here.
    auto fitsHere = [&](qreal height) { return at + (started ? 0 : edge + headHeight) + height + edge <= pageHeight; };
    // The header rows, when the page does not show them yet; false when
    // `need` does not fit below them and the page holds something else.
    auto startFor = [&](qreal need) {
        if (started)
            return true;
        if (at > 0 && !fitsHere(need))
            return false;
        at += edge;
        for (const auto& h : head) {
            place(h);
            at += t.bandHeight(h) + step;
        }
        started = true;
        return true;
    };
    for (const auto& b : body) {
        const qreal height = t.bandHeight(b);
        // Rows that only make room, and that the page cannot hold, end with
        // the page as blanks end with their line: they start no page of their own.
        if (paintsNothing(t, b) && (at > 0 ? !fitsHere(height) : height > room))
            continue;
        // Rows bound together taller than a page, or a row whose frame
        // leaves a page no room for a line: each page it reaches shows one window of it.
        if (height > room && (b.first != b.second || !windowed)) {
            startFor(0);
            const qreal top = t.rows[size_t(b.first)].y, bottom = top + height;
            Spans lines;
            tableSpans(t, 0, lines, true);
            std::erase_if(lines, [&](const auto& l) { return l.first < top - 0.5 || l.second > bottom + 0.5; });
            for (qreal from = top, done = top;;) {
                const qreal avail = pageHeight - at - edge;
                if (avail < pageHeight / 16 && at > 0) {
                    newPage();
                    started = true;
                    continue;
                }
                // Between its lines where one ends inside the page, else through
                // those the page cuts, which the next page shows whole.
                const qreal limit = from + qMax(avail, pageHeight / 16);
                qreal to = bottom <= limit ? bottom : cutBetween(lines, from, limit);
                if (to <= done + 0.5)
                    to = limit;
                pages.back().push_back({b.first, b.second, at, {}, Window{from, to, done}});
                at += to - from;
                if (to >= bottom - 0.5)
                    break;
                newPage();
                started = true;
                done = to;
                from = resumeAt(lines, to, pageHeight - edge);
            }
            at += step;
            continue;
        }
        if (b.first != b.second || height <= room / 4 || fitsHere(height) || (at == 0 && height <= room)) {
            if (!startFor(height) || !fitsHere(height)) {
                newPage();
                startFor(height);
            }
            place(b);
            at += height + step;
            continue;
        }
        // A block that does not fit, shown on as many pages as it needs.
        Windows windows;
        while (windows.empty() || !finished(t, b.first, windows)) {
            if (!startFor(pageHeight / 16)) {
                newPage();
                continue;
            }
            const bool fresh = at <= edge + headHeight + 0.5;
            // A page holding only the header shows a line more or cuts
            // through one, so this ends.
            const auto next = cutRow(t, b.first, windows, pageHeight - at - edge, fresh);
            if (!next && fresh) {
                // Nothing of it is left to show but its height: it stands whole here.
                place(b);
                at += height + step;
                break;
            }
            if (!next) {
                newPage();
                continue;
            }
            windows = *next;
            pages.back().push_back({b.first, b.first, at, windows, {}});
            at += windowsHeight(t, b.first, windows) + step;
            if (!finished(t, b.first, windows))
                newPage();
        }
    }
    startFor(0);
    out.lastPage = page;
    out.end = page * pageHeight + at + edge - (body.empty() && head.empty() ? 0 : step);
    return out;
}

} // namespace platform::report::layout
