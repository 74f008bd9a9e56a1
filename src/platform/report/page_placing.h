#pragma once
// Placing a laid-out table of the body on the pages band by band: a band
// that does not fit below what stands before it starts the next page, under
// the table's header rows again. A row too tall for that, a block rather
// than a line, runs on over the pages, each cell breaking between its own lines.
#include "platform/report/layout_model.h"

#include <QVector>
#include <optional>

namespace platform::report::layout {

// How far a line may end below a window and still stand in it: a cell's
// height and its last line's bottom differ in their last digits.
constexpr qreal kLineSlack = 1;

// What one page shows of a row too tall for it: each cell's content from
// `from` to `to`, below its top; or of a band the pages cut, from the table's
// top. Each line is printed on the one page that holds it whole: the lines
// that end below `done`, where the page before stopped, and by `to`. `from`
// stands above `done` where the page before cut through a line.
struct Window {
    qreal from = 0;
    qreal to = 0;
    qreal done = 0;
    bool holds(qreal bottom) const { return bottom > done + kLineSlack && bottom <= to + kLineSlack; }
    Window shifted(qreal by) const { return {from - by, to - by, done - by}; }
};
using Windows = std::vector<Window>;

// A run of rows a page shows.
struct Placed {
    int first;
    int last;
    qreal y;                    // where it starts, from the top of its page
    Windows windows;            // what it shows of a row that runs over pages
    std::optional<Window> cut;  // what it shows of a band the pages cut, from the table's top
};

struct Placement {
    int firstPage = 0;
    int lastPage = 0;
    // Where it ends, from the top of the first page, the pages one under the other.
    qreal end = 0;
    std::vector<std::vector<Placed>> pages; // from its first page
};

// Places a table laid out at the page's width, its top `top` below the top
// of the first page.
Placement placeOnPages(const Table& table, qreal pageHeight, qreal top);

// The height a page gives windows `w` of row `row`.
qreal windowsHeight(const Table& table, int row, const Windows& w);

// Appends the table's headings, in order, each with the page it stands on:
// a heading of a cell stands on the first page its row stands on, or, in a
// row that runs over pages, on the page that shows its line.
void placedHeadings(const Table& table, const Placement& placement, QVector<Heading>& out);
// The headings of a text, by how far below `top` each stands.
void textHeadings(const QTextDocument& doc, qreal top, Found& out);

// The lines of a piece of running text, `top` below the origin.
void lineSpans(const QTextDocument& doc, qreal top, Spans& out);
// Each of a table's bands as one span, or with `lines` every line of its
// cells, `top` below the origin.
void tableSpans(const Table& table, qreal top, Spans& out, bool lines);
// Where the page after a cut at `cut` starts: at the top of the highest line
// the cut stands across that `room` holds, so that it stands whole there.
qreal resumeAt(const Spans& lines, qreal cut, qreal room);
// The lowest point from `start` to `limit` that no span stands across,
// and no lower than the end of a span that ends above it; `start` when there is none.
qreal cutBetween(const Spans& spans, qreal start, qreal limit);

} // namespace platform::report::layout
