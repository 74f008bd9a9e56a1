#include "platform/report/page_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace platform::report {

struct PageLayout::Part {
    virtual ~Part() = default;
    // Paints its share of page `page`, whose top is the painter's origin.
    virtual void paint(QPainter& p, int page) const = 0;
    // Appends its headings, in order, each with the page it stands on.
    virtual void headings(QVector<Heading>& out) const = 0;
    int firstPage = 0;
    int lastPage = 0;
    // Where it ends, from the top of the first page, the pages one under the other.
    qreal end = 0;
};

namespace {

using Part = PageLayout::Part;

const Qt::CaseSensitivity ci = Qt::CaseInsensitive;

// Lengths in the templates are CSS pixels, 96 to the inch, as QTextDocument reads them.
qreal devicePixels(qreal px, const QPaintDevice& device) { return px * device.logicalDpiY() / 96.0; }

QHash<QString, QString> attributes(QStringView tag)
{
    static const QRegularExpression attribute(QStringLiteral(R"re(([A-Za-z-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"));
    QHash<QString, QString> out;
    for (auto it = attribute.globalMatch(tag.toString()); it.hasNext();) {
        const auto m = it.next();
        out.insert(m.captured(1).toLower(), m.captured(2) + m.captured(3) + m.captured(4));
    }
    return out;
}

// One property of a style attribute ("background-color: #e0e0e0; margin-top: 8px").
QString styleProperty(const QString& style, QLatin1String name)
{
    if (style.isEmpty())
        return {};
    for (const QString& declaration : style.split(QLatin1Char(';'))) {
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        if (colon > 0 && declaration.left(colon).trimmed().compare(name, ci) == 0)
            return declaration.mid(colon + 1).trimmed();
    }
    return {};
}

qreal pixelsOf(const QString& length)
{
    QString t = length.trimmed();
    if (t.endsWith(QLatin1String("px"), ci))
        t.chop(2);
    return t.toDouble();
}

// A cell's span as browsers read it: its leading digits, from 1 to `most`,
// so that no sum of rows or columns overflows.
int spanOf(const QString& value, int most)
{
    int n = 0;
    for (const QChar ch : value.trimmed()) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            break;
        n = qMin(most, n * 10 + (ch.unicode() - '0'));
    }
    return qMax(1, n);
}

// The text of a cell that holds no markup, or nullopt when it holds some.
// Its blanks run together unless the cell keeps them as typed.
std::optional<QString> plainText(QStringView raw, bool preWrap)
{
    if (raw.contains(QLatin1Char('<')))
        return std::nullopt;
    const QString s = preWrap ? raw.toString().replace(QLatin1String("\r\n"), QLatin1String("\n")) : raw.toString().simplified();
    if (!s.contains(QLatin1Char('&')))
        return s;
    static const QHash<QString, QString> named = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", QString(QChar(0xA0))}};
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const qsizetype end = s[i] == QLatin1Char('&') ? s.indexOf(QLatin1Char(';'), i) : -1;
        if (end < 0) {
            out += s[i];
            continue;
        }
        const QString entity = s.mid(i + 1, end - i - 1);
        if (entity.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = entity.startsWith(QLatin1String("#x"), ci) ? entity.mid(2).toUInt(&ok, 16) : entity.mid(1).toUInt(&ok);
            if (!ok)
                return std::nullopt;
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        } else if (const auto it = named.find(entity); it != named.end())
            out += *it;
        else
            return std::nullopt;
        i = end;
    }
    return out;
}

// Headings and how far down a piece of content each stands.
using Found = std::vector<std::pair<qreal, Heading>>;

void textHeadings(const QTextDocument& doc, qreal top, Found& out)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level > 0 && !b.text().trimmed().isEmpty())
            out.push_back({top + doc.documentLayout()->blockBoundingRect(b).top(), {level, b.text().trimmed(), 0}});
    }
}

// Draws the lines of a text that start between `from` and `to` below its
// top, so that a line at the edge of two pages is drawn on one of them only.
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

// Running text, laid out by QTextDocument on pages of the body's size,
// starting `top` below the top of page `page`.
class Flow : public Part {
public:
    Flow(const QString& html, QPaintDevice& device, QSizeF pageSize, const QFont& font, int page, qreal top) : pageHeight_(pageSize.height())
    {
        doc_.documentLayout()->setPaintDevice(&device);
        doc_.setDefaultFont(font);
        doc_.setDocumentMargin(0);
        doc_.setHtml(html);
        // What stands above it on its first page is an empty line of that height.
        if (top > 0) {
            QTextCursor(doc_.rootFrame()->firstCursorPosition()).insertBlock();
            QTextBlockFormat spacer;
            spacer.setTopMargin(0);
            spacer.setBottomMargin(0);
            // The format's lengths are CSS pixels, which the layout scales to the device.
            spacer.setLineHeight(top / devicePixels(1, device), QTextBlockFormat::FixedHeight);
            QTextCursor(doc_.begin()).setBlockFormat(spacer);
        }
        // The page size comes last: the whole text is laid out once, on its
        // own pages. An edit after it is laid out again only in part, and
        // the rest of a long text is then neither painted nor counted.
        doc_.setPageSize(pageSize);
        firstPage = page;
        lastPage = page + doc_.pageCount() - 1;
        qreal bottom = top;
        auto* layout = doc_.documentLayout();
        for (auto it = doc_.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* frame = it.currentFrame())
                bottom = qMax(bottom, layout->frameBoundingRect(frame).bottom() + frame->frameFormat().bottomMargin());
            else if (const QTextBlock b = it.currentBlock(); b.isValid())
                bottom = qMax(bottom, layout->blockBoundingRect(b).bottom() + b.blockFormat().bottomMargin());
        }
        end = page * pageHeight_ + bottom;
    }

    void headings(QVector<Heading>& out) const override
    {
        Found found;
        textHeadings(doc_, 0, found);
        for (auto& [y, heading] : found) {
            heading.page = firstPage + int(y / pageHeight_);
            out.append(heading);
        }
    }

    void paint(QPainter& p, int page) const override
    {
        const qreal top = (page - firstPage) * pageHeight_;
        p.save();
        p.translate(0, -top);
        drawLines(p, doc_, top, top + pageHeight_);
        p.restore();
    }

private:
    qreal pageHeight_;
    mutable QTextDocument doc_; // drawing it is not const, but changes nothing
};

// A table as the papers write it, laid out by its own rules rather than by
// QTextDocument, whose table layout lays each cell out several times over and
// nested tables more times still: columns are sized once from all their
// cells, rows are placed whole, and a table that runs over a page breaks
// between its rows, repeating its header rows there.
class Table;

// Spans from the top of a piece of content that a page may not break inside.
using Spans = std::vector<std::pair<qreal, qreal>>;

// Markup a cell holds beside plain text: a run of text and tables, laid out
// one under the other at the cell's width.
class Stack {
public:
    Stack(QStringView html, QPaintDevice& device, const QFont& font, Qt::Alignment align);
    qreal natural() const;
    qreal narrowest() const;
    qreal layout(qreal width);
    // Paints the lines that start between `from` and `to` below its top.
    void paint(QPainter& p, qreal from, qreal to) const;
    // Its tables' bands, or with `lines` every line of their cells.
    void spans(qreal top, Spans& out, bool lines) const;
    void headings(qreal top, Found& out) const;

private:
    struct Item {
        std::unique_ptr<QTextDocument> text;
        std::shared_ptr<Table> table;
        qreal y = 0;
        qreal height = 0;
    };
    std::vector<Item> items_;
};

struct Piece {
    bool table = false;
    QString html;
};

const QRegularExpression& tagPattern()
{
    static const QRegularExpression tag(QStringLiteral(R"(<(/?)([A-Za-z][A-Za-z0-9]*)\b[^>]*>)"));
    return tag;
}

// The text cut into running text and the tables that stand at its top
// level, each table whole with the tables inside it.
std::vector<Piece> cut(QStringView html)
{
    static const QStringList containers = {"div", "blockquote", "center", "ul", "ol", "dl", "li", "table"};
    std::vector<Piece> pieces;
    int depth = 0;
    int tables = 0; // open tables of the one being cut
    qsizetype textStart = 0, tableStart = -1;
    for (auto it = tagPattern().globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(2).toLower();
        const bool closing = !m.captured(1).isEmpty();
        if (tableStart >= 0) {
            if (name != QLatin1String("table"))
                continue;
            tables += closing ? -1 : 1;
            if (tables == 0) {
                pieces.push_back({false, html.mid(textStart, tableStart - textStart).toString()});
                pieces.push_back({true, html.mid(tableStart, m.capturedEnd() - tableStart).toString()});
                textStart = m.capturedEnd();
                tableStart = -1;
            }
            continue;
        }
        if (!containers.contains(name))
            continue;
        if (name == QLatin1String("table") && !closing && depth == 0) {
            tableStart = m.capturedStart();
            tables = 1;
            continue;
        }
        depth = qMax(0, depth + (closing ? -1 : 1));
    }
    // A table left open runs to the end, as the text would show it.
    pieces.push_back({false, html.mid(textStart).toString()});
    if (tableStart >= 0) {
        pieces.back().html = html.mid(textStart, tableStart - textStart).toString();
        pieces.push_back({true, html.mid(tableStart).toString() + QStringLiteral("</table>")});
    }
    return pieces;
}

// A piece of running text laid out at a given width, on no page of its own.
std::unique_ptr<QTextDocument> textDocument(const QString& html, QPaintDevice& device, const QFont& font, Qt::Alignment align)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(&device);
    doc->setDefaultFont(font);
    doc->setDocumentMargin(0);
    // A word longer than its line breaks inside rather than run past the column.
    QTextOption option(align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(option);
    doc->setHtml(html);
    return doc;
}

// The narrowest a piece of running text can be laid out: its longest word.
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

// The lines of a piece of running text, `top` below the origin.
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

// The lowest point from `start` to `limit` that no span stands across,
// and no lower than the end of a span that ends above it; `start` when there is none.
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

class Table {
public:
    Table(const QString& html, QPaintDevice& device, const QFont& font) : device_(device), font_(font)
    {
        parse(html);
    }

    // Lays the table out `width` wide; gives its height from its top margin
    // down, as one block on no page.
    qreal layout(qreal width)
    {
        sizeColumns(width);
        for (Row& r : rows_)
            measure(r);
        spreadRowSpans();
        qreal y = marginTop_ + edge();
        for (Row& r : rows_) {
            r.y = y;
            y += r.height + step();
        }
        return rows_.empty() ? marginTop_ + 2 * edge() : y - step() + edge();
    }

    // The widest its cells ask for and the narrowest they can be, with its edges.
    qreal natural() const { return contentWidth([](const Cell& c) { return c.natural; }); }
    qreal narrowest() const { return contentWidth([this](const Cell& c) { return narrowest(c); }); }

    // Rows that must stand on one page, one band after another: a cell that
    // spans rows binds them.
    std::vector<std::pair<int, int>> bands() const
    {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < int(rows_.size());) {
            int last = i;
            for (int j = i; j <= last; ++j)
                for (const Cell& c : rows_[size_t(j)].cells)
                    last = qMax(last, qMin(int(rows_.size()) - 1, j + c.rows - 1));
            out.push_back({i, last});
            i = last + 1;
        }
        return out;
    }

    qreal bandHeight(std::pair<int, int> band) const
    {
        return rows_[size_t(band.second)].y + rows_[size_t(band.second)].height - rows_[size_t(band.first)].y;
    }

    // Each of its bands as one span, or with `lines` every line of its
    // cells, `top` below the origin (a table inside a cell).
    void spans(qreal top, Spans& out, bool lines) const
    {
        if (!lines) {
            for (const auto& band : bands())
                out.push_back({top + rows_[size_t(band.first)].y, top + rows_[size_t(band.first)].y + bandHeight(band)});
            return;
        }
        for (int i = 0; i < int(rows_.size()); ++i)
            for (const Cell& c : rows_[size_t(i)].cells)
                contentSpans(c, top + contentTop(c, i), out, true);
    }

    // The headings of its cells, `top` below the origin (a table inside a cell).
    void headings(qreal top, Found& out) const
    {
        for (int i = 0; i < int(rows_.size()); ++i)
            for (const Cell& c : rows_[size_t(i)].cells)
                cellHeadings(c, top + contentTop(c, i), out);
    }

    // The headings of cell `cell` of row `row`, by how far down its content each stands.
    void headings(int row, size_t cell, Found& out) const { cellHeadings(rows_[size_t(row)].cells[cell], 0, out); }
    int rowCount() const { return int(rows_.size()); }
    size_t cellCount(int row) const { return rows_[size_t(row)].cells.size(); }

    // What one page shows of a row too tall for it: each cell's content
    // from `from` to `to`, below its top.
    struct Window {
        qreal from = 0;
        qreal to = 0;
    };
    using Windows = std::vector<Window>;

    // The windows of row `row` that go on from `from` (empty at its start)
    // and fit `room`, each cell breaking between its own lines; nullopt
    // when no cell can show a line more. A cell's line taller than the room
    // is cut through only where `cutThrough`.
    std::optional<Windows> cutRow(int row, const Windows& from, qreal room, bool cutThrough) const
    {
        const Row& r = rows_[size_t(row)];
        Windows out(r.cells.size());
        bool more = false;
        for (size_t i = 0; i < r.cells.size(); ++i) {
            const Cell& c = r.cells[i];
            const qreal start = from.empty() ? 0 : from[i].to;
            const qreal avail = room - cellFrame() - (start == 0 ? c.padTop : 0);
            out[i] = {start, c.height};
            if (c.height - start <= avail)
                continue;
            Spans spans;
            contentSpans(c, 0, spans, false);
            const qreal limit = start + avail;
            qreal end = cutBetween(spans, start, limit);
            // A band of a table inside it taller than the room breaks between its lines.
            if (end <= start + 0.5 && c.nested) {
                spans.clear();
                contentSpans(c, 0, spans, true);
                end = cutBetween(spans, start, limit);
            }
            if (end <= start + 0.5 && cutThrough)
                end = limit;
            out[i].to = qMax(start, end);
        }
        for (const Window& w : out)
            more = more || w.to > w.from + 0.5;
        if (!more)
            return std::nullopt;
        return out;
    }

    // The height a page gives the windows of row `row`.
    qreal windowsHeight(int row, const Windows& w) const
    {
        const Row& r = rows_[size_t(row)];
        qreal content = 0;
        for (size_t i = 0; i < r.cells.size(); ++i)
            content = qMax(content, w[i].to - w[i].from + (w[i].from == 0 ? r.cells[i].padTop : 0));
        return content + cellFrame();
    }

    // True when the windows show every cell to its end.
    bool finished(int row, const Windows& w) const
    {
        const Row& r = rows_[size_t(row)];
        for (size_t i = 0; i < r.cells.size(); ++i)
            if (w[i].to < r.cells[i].height)
                return false;
        return true;
    }

    // Paints what windows `w` show of row `row`, their top `y` below the painter's origin.
    void paintWindows(QPainter& p, int row, const Windows& w, qreal y) const
    {
        const Row& r = rows_[size_t(row)];
        const qreal height = windowsHeight(row, w);
        QVector<QRectF> borders;
        for (size_t i = 0; i < r.cells.size(); ++i) {
            const Cell& c = r.cells[i];
            const QRectF box(left(c), y, right(c) - left(c), height);
            paintGround(p, r, c, box, borders);
            p.save();
            p.setClipRect(box); // a line taller than a page is cut through
            paintCell(p, c, box, w[i].from, w[i].to);
            p.restore();
        }
        paintBorders(p, borders, y, y + height);
    }

    bool isHeader(int row) const { return rows_[size_t(row)].header; }
    // The most room a cell's frame takes from a page.
    qreal widestFrame() const
    {
        qreal padTop = 0;
        for (const Row& r : rows_)
            for (const Cell& c : r.cells)
                padTop = qMax(padTop, c.padTop);
        return cellFrame() + padTop;
    }
    qreal marginTop() const { return marginTop_; }
    qreal rowTop(int row) const { return rows_[size_t(row)].y; }
    qreal edge() const { return collapse_ ? border_ : border_ + spacing_; }
    qreal step() const { return collapse_ ? border_ : spacing_; }

    // Paints rows `first` to `last`, the first one's top `y` below the painter's origin.
    void paintRows(QPainter& p, int first, int last, qreal y) const
    {
        const qreal shift = y - rows_[size_t(first)].y;
        QVector<QRectF> borders;
        for (int i = first; i <= last; ++i) {
            const Row& row = rows_[size_t(i)];
            for (const Cell& cell : row.cells) {
                const int end = qMin(int(rows_.size()) - 1, i + cell.rows - 1);
                if (end > last)
                    continue; // its rows are not all here: it stands with them elsewhere
                const QRectF box = cellBox(cell, i, -shift);
                paintGround(p, row, cell, box, borders);
                paintCell(p, cell, box);
            }
        }
        paintBorders(p, borders, y, rows_[size_t(last)].y + rows_[size_t(last)].height + shift);
    }

    // The cells' borders, and the table's own around rows from `top` to `bottom`.
    void paintBorders(QPainter& p, QVector<QRectF>& borders, qreal top, qreal bottom) const
    {
        if (border_ > 0 && !collapse_) {
            top -= edge();
            bottom += edge();
            borders.append(QRectF(x_.front() - edge() + border_ / 2, top + border_ / 2, tableWidth_ - border_, bottom - top - border_));
        }
        if (!borders.isEmpty()) {
            p.save();
            p.setPen(QPen(QColor(Qt::darkGray), border_));
            p.setBrush(Qt::NoBrush);
            p.drawRects(borders);
            p.restore();
        }
    }

    // Paints what stands between `from` and `to` below its top: the bands
    // there whole, and of a band a page cuts the lines that start there.
    void paint(QPainter& p, qreal from, qreal to) const
    {
        int first = -1, last = -1;
        auto paintWhole = [&] {
            if (first >= 0)
                paintRows(p, first, last, rows_[size_t(first)].y);
            first = -1;
        };
        for (const auto& band : bands()) {
            const qreal top = rows_[size_t(band.first)].y, bottom = top + bandHeight(band);
            if (bottom <= from + 0.5 || top >= to - 0.5)
                continue;
            if (top >= from - 0.5 && bottom <= to + 0.5) {
                if (first < 0)
                    first = band.first;
                last = band.second;
                continue;
            }
            paintWhole();
            paintCut(p, band, from, to);
        }
        paintWhole();
    }

private:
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

    void parse(const QString& html)
    {
        bool inHead = false;
        Row* row = nullptr;
        Cell* cell = nullptr;
        QString cellStyle;
        qsizetype contentStart = 0;
        auto closeCell = [&](qsizetype at) {
            if (cell)
                setContent(*cell, QStringView(html).mid(contentStart, at - contentStart), cellStyle);
            cell = nullptr;
        };
        int depth = 0; // tables open inside a cell
        for (auto it = tagPattern().globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const QString name = m.captured(2).toLower();
            const bool closing = !m.captured(1).isEmpty();
            if (name == QLatin1String("table") && !closing && depth++ == 0) {
                readTable(attributes(m.capturedView()));
                continue;
            }
            if (name == QLatin1String("table") && closing)
                --depth;
            if (depth > 1 || (depth == 1 && name == QLatin1String("table")))
                continue; // inside a table of a cell: it is the cell's
            if (name == QLatin1String("thead"))
                inHead = !closing;
            if (name == QLatin1String("td") || name == QLatin1String("th")) {
                closeCell(m.capturedStart());
                if (closing)
                    continue;
                if (!row) {
                    rows_.emplace_back();
                    row = &rows_.back();
                    row->header = inHead;
                }
                row->cells.emplace_back();
                cell = &row->cells.back();
                cell->header = name == QLatin1String("th");
                const auto a = attributes(m.capturedView());
                cellStyle = a.value(QStringLiteral("style"));
                startCell(*cell, a);
                contentStart = m.capturedEnd();
            } else if (name == QLatin1String("tr") || name == QLatin1String("table") || name == QLatin1String("thead")
                       || name == QLatin1String("tbody") || name == QLatin1String("tfoot")) {
                closeCell(m.capturedStart());
                row = nullptr;
                if (name == QLatin1String("tr") && !closing) {
                    rows_.emplace_back();
                    row = &rows_.back();
                    row->header = inHead;
                    const QString bg = styleProperty(attributes(m.capturedView()).value(QStringLiteral("style")), QLatin1String("background-color"));
                    if (!bg.isEmpty())
                        row->background = QColor(bg);
                }
            }
        }
        closeCell(html.size());
        shaped_.clear();
        // Rows opened and left without a cell take no room.
        rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.cells.empty(); }), rows_.end());
        // Columns as a browser counts them: a cell takes the first column no
        // cell from a row above still spans.
        std::vector<int> busy; // per column, the rows it is still taken for
        for (Row& r : rows_) {
            int column = 0;
            for (Cell& c : r.cells) {
                while (column < int(busy.size()) && busy[size_t(column)] > 0)
                    ++column;
                c.column = column;
                if (int(busy.size()) < column + c.span)
                    busy.resize(size_t(column + c.span), 0);
                for (int i = column; i < column + c.span; ++i)
                    busy[size_t(i)] = c.rows;
                column += c.span;
            }
            columns_ = qMax(columns_, int(busy.size()));
            for (int& b : busy)
                b = qMax(0, b - 1);
        }
        // Columns that no cell's edge parts are one, as browsers count them:
        // a span wider than the cells under it takes no room of its own.
        std::vector<int> index(size_t(columns_) + 1, 0);
        for (const Row& r : rows_)
            for (const Cell& c : r.cells)
                index[size_t(c.column + c.span)] = 1;
        for (size_t i = 1; i < index.size(); ++i)
            index[i] += index[i - 1];
        for (Row& r : rows_)
            for (Cell& c : r.cells) {
                const int end = index[size_t(c.column + c.span)];
                c.column = index[size_t(c.column)];
                c.span = end - c.column;
            }
        columns_ = index.back();
    }

    void readTable(const QHash<QString, QString>& a)
    {
        border_ = devicePixels(a.value(QStringLiteral("border")).toDouble(), device_);
        padding_ = devicePixels(a.value(QStringLiteral("cellpadding")).toDouble(), device_);
        // QTextDocument's spacing when a table names none.
        spacing_ = devicePixels(a.value(QStringLiteral("cellspacing"), QStringLiteral("2")).toDouble(), device_);
        const QString style = a.value(QStringLiteral("style"));
        marginTop_ = devicePixels(pixelsOf(styleProperty(style, QLatin1String("margin-top"))), device_);
        collapse_ = styleProperty(style, QLatin1String("border-collapse")).compare(QLatin1String("collapse"), ci) == 0;
        fontSize(font_, style);
        const QString w = a.value(QStringLiteral("width"));
        if (w.endsWith(QLatin1Char('%')))
            widthPercent_ = w.chopped(1).toDouble();
        else if (!w.isEmpty())
            width_ = devicePixels(w.toDouble(), device_);
        centred_ = a.value(QStringLiteral("align")).compare(QLatin1String("center"), ci) == 0;
    }

    // A font size a style gives, in points.
    static void fontSize(QFont& font, const QString& style)
    {
        QString size = styleProperty(style, QLatin1String("font-size"));
        if (size.endsWith(QLatin1String("pt"), ci)) {
            size.chop(2);
            if (const qreal points = size.toDouble(); points > 0)
                font.setPointSizeF(points);
        }
    }

    void startCell(Cell& c, const QHash<QString, QString>& a)
    {
        c.span = spanOf(a.value(QStringLiteral("colspan")), 1000);
        c.rows = spanOf(a.value(QStringLiteral("rowspan")), 65534);
        const QString align = a.value(QStringLiteral("align")).toLower();
        c.align = align == QLatin1String("right")    ? Qt::AlignRight
            : align == QLatin1String("center")       ? Qt::AlignHCenter
            : align.isEmpty() && c.header            ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
        const QString valign = a.value(QStringLiteral("valign")).toLower();
        c.valign = valign == QLatin1String("middle") ? Qt::AlignVCenter : valign == QLatin1String("bottom") ? Qt::AlignBottom : Qt::AlignTop;
        const QString style = a.value(QStringLiteral("style"));
        c.padTop = devicePixels(pixelsOf(styleProperty(style, QLatin1String("padding-top"))), device_);
        const QString rule = styleProperty(style, QLatin1String("border-top"));
        if (!rule.isEmpty())
            c.rule = devicePixels(qMax<qreal>(1, pixelsOf(rule.section(QLatin1Char(' '), 0, 0))), device_);
        if (const QString bg = styleProperty(style, QLatin1String("background-color")); !bg.isEmpty())
            c.background = QColor(bg);
        c.minHeight = devicePixels(a.value(QStringLiteral("height")).toDouble(), device_);
        const QString width = a.value(QStringLiteral("width"));
        if (width.endsWith(QLatin1Char('%')))
            c.widthPercent = width.chopped(1).toDouble();
        c.font = font_;
        // A font changed only where it differs, so that cells share their fonts.
        if (c.font.bold() != c.header)
            c.font.setBold(c.header);
        fontSize(c.font, style);
    }

    void setContent(Cell& c, QStringView raw, const QString& style)
    {
        const bool preWrap = styleProperty(style, QLatin1String("white-space")).compare(QLatin1String("pre-wrap"), ci) == 0;
        // A cell in bold or italics throughout is plain text in that face.
        static const QRegularExpression face(QStringLiteral(R"(^\s*<([bi])>((?:[^<]|<br\s*/?>)*)</\1>\s*$)"),
                                             QRegularExpression::CaseInsensitiveOption);
        QStringView text = raw;
        const auto whole = raw.contains(QLatin1Char('<')) ? face.match(raw) : QRegularExpressionMatch();
        if (whole.hasMatch()) {
            text = whole.capturedView(2);
            if (whole.capturedView(1).compare(QLatin1String("b"), ci) == 0)
                c.font.setBold(true);
            else
                c.font.setItalic(true);
        }
        if (const auto plain = plainLines(text, preWrap)) {
            c.text = *plain;
            if (c.text.isEmpty())
                return;
            // Shaped once: measured on lines as long as they run, painted as laid out last.
            c.lines = shaped(c.text, c.font);
            for (int i = 0; i < c.lines->lineCount(); ++i)
                c.natural = qMax(c.natural, c.lines->lineAt(i).naturalTextWidth());
            return;
        }
        if (raw.contains(QLatin1String("<table"), ci)) {
            c.nested = std::make_shared<Stack>(raw, device_, c.font, c.align);
            c.natural = c.nested->natural();
            return;
        }
        const QString html = preWrap ? QStringLiteral("<div style=\"white-space: pre-wrap\">%1</div>").arg(raw) : raw.toString();
        c.rich = textDocument(html, device_, c.font, c.align);
        c.natural = c.rich->idealWidth();
    }

    // Plain text, its lines broken where a line break stands and, kept as
    // typed, where the text has one: lines a text layout breaks.
    static std::optional<QString> plainLines(QStringView raw, bool preWrap)
    {
        static const QRegularExpression lineBreak(QStringLiteral(R"(<br\s*/?>)"), QRegularExpression::CaseInsensitiveOption);
        if (!raw.contains(QLatin1Char('<'))) {
            auto plain = plainText(raw, preWrap);
            if (plain && preWrap)
                plain->replace(QLatin1Char('\n'), QChar::LineSeparator);
            return plain;
        }
        QStringList lines;
        for (const QStringView part : raw.split(lineBreak)) {
            const auto plain = plainText(part, preWrap);
            if (!plain)
                return std::nullopt;
            lines << *plain;
        }
        return lines.join(QChar::LineSeparator).replace(QLatin1Char('\n'), QChar::LineSeparator);
    }

    // The narrowest a cell can be: its longest word.
    qreal narrowest(const Cell& c) const
    {
        if (c.narrowest >= 0)
            return c.narrowest;
        if (c.rich)
            c.narrowest = narrowestOf(*c.rich);
        else if (c.nested)
            c.narrowest = c.nested->narrowest();
        else {
            // Its longest word by the advances of its letters, or as its line
            // shapes it where that is wider, as hinting may make it.
            const QFontMetricsF fm(c.font, &device_);
            c.narrowest = 0;
            qreal word = 0;
            qsizetype start = 0, longest = 0, end = 0;
            for (qsizetype i = 0; i <= c.text.size(); ++i) {
                if (i < c.text.size() && !c.text[i].isSpace()) {
                    word += fm.horizontalAdvance(c.text[i]);
                    continue;
                }
                if (word > c.narrowest) {
                    c.narrowest = word;
                    longest = start;
                    end = i;
                }
                word = 0;
                start = i + 1;
            }
            if (const QTextLine line = c.lines ? c.lines->lineForTextPosition(int(longest)) : QTextLine();
                line.isValid() && end <= line.textStart() + line.textLength())
                c.narrowest = qMax(c.narrowest, line.cursorToX(int(end)) - line.cursorToX(int(longest)));
        }
        return c.narrowest;
    }

    // The lines of a cell's content, its top `top` below the origin.
    void contentSpans(const Cell& c, qreal top, Spans& out, bool lines) const
    {
        if (c.rich)
            lineSpans(*c.rich, top, out);
        else if (c.nested)
            c.nested->spans(top, out, lines);
        else if (c.lines) {
            for (int i = 0; i < c.lines->lineCount(); ++i) {
                const QTextLine line = c.lines->lineAt(i);
                out.push_back({top + line.y(), top + line.y() + line.height()});
            }
        }
    }

    void cellHeadings(const Cell& c, qreal top, Found& out) const
    {
        if (c.rich)
            textHeadings(*c.rich, top, out);
        else if (c.nested)
            c.nested->headings(top, out);
    }

    // How far below the table's top a cell's content starts.
    qreal contentTop(const Cell& c, int row) const
    {
        const QRectF box = cellBox(c, row, 0);
        return box.top() + cellFrame() / 2 + c.padTop + offset(c, box);
    }

    // Room a cell takes beside its content: its padding, and its own border
    // when the borders are not collapsed.
    qreal cellFrame() const { return 2 * padding_ + (collapse_ ? 0 : 2 * border_); }

    template<typename Width>
    qreal contentWidth(Width width) const
    {
        const int n = qMax(1, columns_);
        std::vector<qreal> widest(size_t(n), 0);
        for (const Row& r : rows_)
            for (const Cell& c : r.cells)
                if (c.span == 1)
                    widest[size_t(c.column)] = qMax(widest[size_t(c.column)], width(c) + cellFrame());
        qreal sum = 2 * edge() + (n - 1) * step();
        for (qreal w : widest)
            sum += w;
        return sum;
    }

    // Columns as QTextDocument sizes them: each at least as wide as its
    // longest word; a width in percent kept where that is wider; the room
    // left shared out evenly among the others, none wider than its widest
    // cell asks, and what is still left spread over them all.
    void sizeColumns(qreal available)
    {
        const int n = qMax(1, columns_);
        std::vector<qreal> widest(size_t(n), 0), narrow(size_t(n), 0), fixed(size_t(n), 0);
        std::vector<const Cell*> single;
        for (Row& r : rows_)
            for (Cell& c : r.cells)
                if (c.span == 1) {
                    widest[size_t(c.column)] = qMax(widest[size_t(c.column)], c.natural + cellFrame());
                    if (c.widthPercent > 0 && fixed[size_t(c.column)] == 0)
                        fixed[size_t(c.column)] = c.widthPercent;
                    single.push_back(&c);
                }
        const qreal frame = 2 * edge() + (n - 1) * step();
        qreal sumWidest = 0;
        for (int i = 0; i < n; ++i)
            sumWidest += fixed[size_t(i)] > 0 ? available * fixed[size_t(i)] / 100 : widest[size_t(i)];
        tableWidth_ = widthPercent_ > 0 ? available * qMin(widthPercent_, 100.0) / 100
            : width_ > 0                ? qMin(available, width_)
                                        : qMin(available, sumWidest + frame);
        // Longest words matter to a column of a width in percent, and to the
        // others where their widest cells do not all fit. A cell no wider than
        // a column's longest word so far cannot lengthen it: the widest cells
        // are asked first, and the rest mostly not at all.
        std::sort(single.begin(), single.end(), [](const Cell* a, const Cell* b) { return a->natural > b->natural; });
        auto askLongestWords = [&](bool inFixedColumns) {
            for (const Cell* c : single)
                if ((fixed[size_t(c->column)] > 0) == inFixedColumns && c->natural + cellFrame() > narrow[size_t(c->column)])
                    narrow[size_t(c->column)] = qMax(narrow[size_t(c->column)], narrowest(*c) + cellFrame());
        };
        askLongestWords(true);
        qreal need = frame;
        for (int i = 0; i < n; ++i)
            need += fixed[size_t(i)] > 0 ? qMax(narrow[size_t(i)], tableWidth_ * fixed[size_t(i)] / 100 - step()) : widest[size_t(i)];
        if (need > tableWidth_ + 0.01)
            askLongestWords(false);
        std::vector<qreal> width(size_t(n), 0);
        qreal left = tableWidth_ - frame;
        std::vector<int> variable;
        for (int i = 0; i < n; ++i) {
            width[size_t(i)] = fixed[size_t(i)] > 0 ? qMax(narrow[size_t(i)], tableWidth_ * fixed[size_t(i)] / 100 - step()) : narrow[size_t(i)];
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
        if (left > 0.01 && !variable.empty() && (widthPercent_ > 0 || width_ > 0))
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
            qreal rest = qMax<qreal>(0, tableWidth_ - frame), cap = rest;
            for (size_t k = 0; k < ascending.size(); ++k) {
                cap = rest / qreal(ascending.size() - k);
                if (ascending[k] >= cap)
                    break;
                rest -= ascending[k];
            }
            for (qreal& w : width)
                w = qMin(w, cap);
        }
        x_.assign(size_t(n) + 1, (centred_ ? (available - tableWidth_) / 2 : 0) + edge());
        for (int i = 0; i < n; ++i)
            x_[size_t(i) + 1] = x_[size_t(i)] + width[size_t(i)] + step();
    }

    qreal left(const Cell& c) const { return x_[size_t(qMin(c.column, columns_))]; }
    qreal right(const Cell& c) const { return x_[size_t(qMin(c.column + c.span, columns_))] - step(); }

    // The box of a cell of row `row`, its table's top `origin` above the painter's origin.
    QRectF cellBox(const Cell& c, int row, qreal origin) const
    {
        const int end = qMin(int(rows_.size()) - 1, row + c.rows - 1);
        const qreal top = rows_[size_t(row)].y;
        return QRectF(left(c), top - origin, right(c) - left(c), rows_[size_t(end)].y + rows_[size_t(end)].height - top);
    }

    // How far down its box a cell's content stands, by its vertical alignment.
    qreal offset(const Cell& c, const QRectF& box) const
    {
        const qreal spare = box.height() - cellFrame() - c.padTop - c.height;
        return c.valign == Qt::AlignVCenter ? spare / 2 : c.valign == Qt::AlignBottom ? spare : 0;
    }

    void measure(Row& r)
    {
        qreal content = 0;
        for (Cell& c : r.cells) {
            qreal w = qMax<qreal>(1, right(c) - left(c) - cellFrame());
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
                c.height = c.nested->layout(w);
            else {
                c.wraps = c.natural > w || c.text.contains(QChar::LineSeparator);
                // A cell breaking its lines breaks them in a layout of its own.
                if (c.wraps && c.lines.use_count() > 1) {
                    c.lines = std::make_shared<QTextLayout>(c.text, c.font, &device_);
                    layOut(*c.lines, 1e7);
                }
                c.height = !c.lines ? QFontMetricsF(c.font, &device_).height()
                    : c.wraps       ? breakLines(c, w)
                                    : c.lines->lineAt(0).height();
            }
            if (c.rows == 1)
                content = qMax(content, qMax(c.height + c.padTop, c.minHeight - cellFrame()));
        }
        r.height = content + cellFrame();
    }

    // A cell spanning rows that need less than it does gives the rest to its last row.
    void spreadRowSpans()
    {
        for (int i = 0; i < int(rows_.size()); ++i)
            for (const Cell& c : rows_[size_t(i)].cells) {
                if (c.rows == 1)
                    continue;
                const int last = qMin(int(rows_.size()) - 1, i + c.rows - 1);
                qreal spanned = (last - i) * step();
                for (int j = i; j <= last; ++j)
                    spanned += rows_[size_t(j)].height;
                const qreal need = qMax(c.height + c.padTop, c.minHeight - cellFrame()) + cellFrame();
                if (need > spanned)
                    rows_[size_t(last)].height += need - spanned;
            }
    }

    // Where each letter of a plain cell starts, from the start of its line as typed.
    const std::vector<qreal>& letterStarts(const Cell& c) const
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

    // Lays a plain cell out in lines `width` wide; gives their height. Lines
    // break between words only, as browsers break them, not after a slash,
    // and not inside a unit in parentheses where the line can hold it; a word
    // longer than a line breaks where it must.
    qreal breakLines(const Cell& c, qreal width) const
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
                    qsizetype outside = -1, any = -1;
                    int depth = 0;
                    for (qsizetype i = s; i < end && fits(s, i); ++i) {
                        if (t[i] == QLatin1Char('('))
                            ++depth;
                        else if (t[i] == QLatin1Char(')'))
                            depth = qMax(0, depth - 1);
                        else if (t[i].isSpace() && i > s) {
                            any = i + 1;
                            if (depth == 0)
                                outside = i + 1;
                        }
                    }
                    cut = outside > 0 ? outside : any;
                    if (cut < 0)
                        for (cut = s + 1; cut < end && fits(s, cut + 1); ++cut) {
                        }
                }
                // A line as typed keeps its break at its end.
                counts.push_back(int(cut - s + (cut == end && end < t.size() ? 1 : 0)));
                s = cut;
                if (s == end)
                    break;
            }
            start = end + 1;
        }
        // The layout may cut anywhere, and its lines are wider than the
        // lines counted, so that it cuts where they were counted; what it
        // would still hold goes on lines of the column's width.
        QTextLayout& layout = *c.lines;
        QTextOption option(c.align);
        option.setWrapMode(QTextOption::WrapAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        size_t k = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++k) {
            if (k < counts.size())
                line.setNumColumns(counts[k], width + 1);
            else
                line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        return y;
    }

    // A text shaped on lines as long as they run; the same text in the same
    // font, as a list's codes and names repeat, is shaped once.
    std::shared_ptr<QTextLayout> shaped(const QString& text, const QFont& font)
    {
        auto known = std::find_if(shaped_.begin(), shaped_.end(), [&](const auto& f) { return f.first == font; });
        if (known == shaped_.end())
            known = shaped_.insert(shaped_.end(), {font, {}});
        std::shared_ptr<QTextLayout>& layout = known->second[text];
        if (!layout) {
            layout = std::make_shared<QTextLayout>(text, font, &device_);
            layOut(*layout, 1e7);
        }
        return layout;
    }

    // Lays the text out in lines `width` wide, one under the other; gives their height.
    static qreal layOut(QTextLayout& layout, qreal width)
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

    // A cell's background, and its border among those painted last.
    void paintGround(QPainter& p, const Row& r, const Cell& c, const QRectF& box, QVector<QRectF>& borders) const
    {
        const QColor background = c.background.isValid() ? c.background : r.background;
        if (background.isValid())
            p.fillRect(box, background);
        if (border_ > 0)
            borders.append(collapse_ ? box.adjusted(-border_ / 2, -border_ / 2, border_ / 2, border_ / 2)
                                     : box.adjusted(border_ / 2, border_ / 2, -border_ / 2, -border_ / 2));
    }

    void paintRule(QPainter& p, const Cell& c, const QRectF& box) const
    {
        if (c.rule <= 0)
            return;
        p.save();
        p.setPen(QPen(Qt::black, c.rule));
        p.drawLine(box.topLeft() + QPointF(0, c.rule / 2), box.topRight() + QPointF(0, c.rule / 2));
        p.restore();
    }

    // Paints a cell in its box, the box showing its content from `from` to
    // `to`; its rule only at its start.
    void paintCell(QPainter& p, const Cell& c, const QRectF& box, qreal from = 0, qreal to = 1e12) const
    {
        const bool start = from <= 0;
        if (start)
            paintRule(p, c, box);
        const qreal inset = cellFrame() / 2;
        const QRectF area = box.adjusted(inset, inset + (start ? c.padTop : 0), -inset, -inset);
        paintContent(p, c, area, area.top() + (start && to >= c.height ? offset(c, box) : 0) - from, from, to);
    }

    // Paints what a page shows of band `band`, which it cuts: the lines
    // of its cells that start between `from` and `to` below the table's top.
    void paintCut(QPainter& p, std::pair<int, int> band, qreal from, qreal to) const
    {
        p.save();
        p.setClipRect(QRectF(-1e6, from, 2e6, to - from), Qt::IntersectClip);
        QVector<QRectF> borders;
        for (int i = band.first; i <= band.second; ++i)
            for (const Cell& c : rows_[size_t(i)].cells) {
                const QRectF box = cellBox(c, i, 0);
                paintGround(p, rows_[size_t(i)], c, box, borders);
                paintRule(p, c, box);
                const qreal top = contentTop(c, i);
                const qreal inset = cellFrame() / 2;
                paintContent(p, c, box.adjusted(inset, inset + c.padTop, -inset, -inset), top, from - top, to - top);
            }
        paintBorders(p, borders, rows_[size_t(band.first)].y, rows_[size_t(band.second)].y + rows_[size_t(band.second)].height);
        p.restore();
    }

    // Paints the lines of a cell's content that start between `from` and
    // `to` below its top, which stands at `top`, in the column of `area`.
    void paintContent(QPainter& p, const Cell& c, const QRectF& area, qreal top, qreal from, qreal to) const
    {
        if (c.rich || c.nested) {
            p.save();
            p.translate(area.left(), top);
            if (c.rich)
                drawLines(p, *c.rich, from, to);
            else
                c.nested->paint(p, from, to);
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

    QPaintDevice& device_;
    QFont font_;
    qreal border_ = 0;
    qreal spacing_ = 0;
    qreal padding_ = 0;
    qreal marginTop_ = 0;
    qreal widthPercent_ = 0;
    qreal width_ = 0;
    bool collapse_ = false;
    bool centred_ = false;
    int columns_ = 0;
    qreal tableWidth_ = 0;
    std::vector<Row> rows_;
    std::vector<qreal> x_;
    std::vector<std::pair<QFont, QHash<QString, std::shared_ptr<QTextLayout>>>> shaped_; // while parsing
};

Stack::Stack(QStringView html, QPaintDevice& device, const QFont& font, Qt::Alignment align)
{
    for (const Piece& piece : cut(html)) {
        if (piece.table)
            items_.push_back({nullptr, std::make_shared<Table>(piece.html, device, font)});
        else if (!piece.html.trimmed().isEmpty())
            items_.push_back({textDocument(piece.html, device, font, align), nullptr});
    }
}

qreal Stack::natural() const
{
    qreal widest = 0;
    for (const Item& item : items_)
        widest = qMax(widest, item.table ? item.table->natural() : item.text->idealWidth());
    return widest;
}

qreal Stack::narrowest() const
{
    qreal widest = 0;
    for (const Item& item : items_)
        widest = qMax(widest, item.table ? item.table->narrowest() : narrowestOf(*item.text));
    return widest;
}

qreal Stack::layout(qreal width)
{
    qreal y = 0;
    for (Item& item : items_) {
        item.y = y;
        if (item.table)
            item.height = item.table->layout(width);
        else {
            item.text->setTextWidth(width);
            item.height = item.text->size().height();
        }
        y += item.height;
    }
    return y;
}

void Stack::spans(qreal top, Spans& out, bool lines) const
{
    for (const Item& item : items_) {
        if (item.table)
            item.table->spans(top + item.y, out, lines);
        else
            lineSpans(*item.text, top + item.y, out);
    }
}

void Stack::headings(qreal top, Found& out) const
{
    for (const Item& item : items_) {
        if (item.table)
            item.table->headings(top + item.y, out);
        else
            textHeadings(*item.text, top + item.y, out);
    }
}

void Stack::paint(QPainter& p, qreal from, qreal to) const
{
    for (const Item& item : items_) {
        if (item.y + item.height <= from + 0.5 || item.y >= to - 0.5)
            continue;
        p.save();
        p.translate(0, item.y);
        if (item.table)
            item.table->paint(p, from - item.y, to - item.y);
        else
            drawLines(p, *item.text, from - item.y, to - item.y);
        p.restore();
    }
}

// A table of the body, placed on the pages band by band: a band that does
// not fit below what stands before it starts the next page, under the
// table's header rows again. A row too tall for that, a block rather than a
// line, runs on over the pages, each cell breaking between its own lines.
class PagedTable : public Part {
public:
    static std::unique_ptr<PagedTable> place(const QString& html, QPaintDevice& device, QSizeF page, const QFont& font, qreal top)
    {
        auto placed = std::unique_ptr<PagedTable>(new PagedTable(html, device, font));
        placed->table_.layout(page.width());
        placed->placeOn(page.height(), top);
        return placed;
    }

    void paint(QPainter& p, int page) const override
    {
        if (page < firstPage || page > lastPage)
            return;
        for (const Placed& placed : pages_[size_t(page - firstPage)]) {
            if (placed.cut) {
                p.save();
                p.translate(0, placed.y - placed.cut->from);
                table_.paint(p, placed.cut->from, placed.cut->to);
                p.restore();
            } else if (placed.windows.empty())
                table_.paintRows(p, placed.first, placed.last, placed.y);
            else
                table_.paintWindows(p, placed.first, placed.windows, placed.y);
        }
    }

    // A heading of a cell stands on the first page its row stands on, or,
    // in a row that runs over pages, on the page that shows its line.
    void headings(QVector<Heading>& out) const override
    {
        for (int row = 0; row < table_.rowCount(); ++row)
            for (size_t cell = 0; cell < table_.cellCount(row); ++cell) {
                Found found;
                table_.headings(row, cell, found);
                for (auto& [y, heading] : found) {
                    heading.page = pageOf(row, cell, y);
                    out.append(heading);
                }
            }
    }

private:
    PagedTable(const QString& html, QPaintDevice& device, const QFont& font) : table_(html, device, font) {}

    struct Placed {
        int first;
        int last;
        qreal y;                // where it starts, from the top of its page
        Table::Windows windows; // what it shows of a row that runs over pages
        std::optional<Table::Window> cut; // what it shows of a band the pages cut, from the table's top
    };

    int pageOf(int row, size_t cell, qreal y) const
    {
        int found = firstPage;
        for (size_t page = 0; page < pages_.size(); ++page)
            for (const Placed& placed : pages_[page]) {
                if (row < placed.first || row > placed.last)
                    continue;
                if (placed.windows.empty())
                    return firstPage + int(page);
                if (placed.windows[cell].from <= y + 0.5)
                    found = firstPage + int(page);
            }
        return found;
    }

    void placeOn(qreal pageHeight, qreal top)
    {
        const qreal edge = table_.edge(), step = table_.step();
        std::vector<std::pair<int, int>> head, body;
        qreal headHeight = 0;
        for (const auto& band : table_.bands()) {
            if (table_.isHeader(band.first)) {
                head.push_back(band);
                headHeight += table_.bandHeight(band) + step;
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
        const bool windowed = table_.widestFrame() <= room / 2;
        qreal y = top + table_.marginTop();
        int page = int(std::floor(y / pageHeight));
        qreal at = y - page * pageHeight;
        firstPage = page;
        pages_.emplace_back();
        bool started = false; // the header stands on this page
        // Rows that follow one another on a page are painted as one run.
        auto place = [&](std::pair<int, int> band) {
            auto& placed = pages_.back();
            if (!placed.empty() && placed.back().windows.empty() && !placed.back().cut && placed.back().last + 1 == band.first)
                placed.back().last = band.second;
            else
                placed.push_back({band.first, band.second, at, {}, {}});
        };
        auto newPage = [&] {
            ++page;
            at = 0;
            pages_.emplace_back();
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
                at += table_.bandHeight(h) + step;
            }
            started = true;
            return true;
        };
        for (const auto& b : body) {
            const qreal height = table_.bandHeight(b);
            // Rows bound together taller than a page, or a row whose frame
            // leaves a page no room for a line: each page it reaches shows one window of it.
            if (height > room && (b.first != b.second || !windowed)) {
                startFor(0);
                const qreal top = table_.rowTop(b.first), bottom = top + height;
                Spans lines;
                table_.spans(0, lines, true);
                std::erase_if(lines, [&](const auto& l) { return l.first < top - 0.5 || l.second > bottom + 0.5; });
                for (qreal from = top;;) {
                    const qreal avail = pageHeight - at - edge;
                    if (avail < pageHeight / 16 && at > 0) {
                        newPage();
                        started = true;
                        continue;
                    }
                    // Between its lines where one ends inside the page, else through the one the page cuts.
                    const qreal limit = from + qMax(avail, pageHeight / 16);
                    qreal to = bottom <= limit ? bottom : cutBetween(lines, from, limit);
                    if (to <= from + 0.5)
                        to = limit;
                    pages_.back().push_back({b.first, b.second, at, {}, Table::Window{from, to}});
                    at += to - from;
                    from = to;
                    if (from >= bottom - 0.5)
                        break;
                    newPage();
                    started = true;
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
            Table::Windows windows;
            while (windows.empty() || !table_.finished(b.first, windows)) {
                if (!startFor(pageHeight / 16)) {
                    newPage();
                    continue;
                }
                const bool fresh = at <= edge + headHeight + 0.5;
                // A page holding only the header shows a line more or cuts
                // through one, so this ends.
                const auto next = table_.cutRow(b.first, windows, pageHeight - at - edge, fresh);
                if (!next) {
                    newPage();
                    continue;
                }
                windows = *next;
                pages_.back().push_back({b.first, b.first, at, windows, {}});
                at += table_.windowsHeight(b.first, windows) + step;
                if (!table_.finished(b.first, windows))
                    newPage();
            }
        }
        startFor(0);
        lastPage = page;
        end = page * pageHeight + at + edge - (body.empty() && head.empty() ? 0 : step);
    }

    Table table_;
    std::vector<std::vector<Placed>> pages_;
};

} // namespace

PageLayout::PageLayout(const QString& html, QPaintDevice& device, QSizeF page, const QFont& font)
{
    std::vector<Piece> pieces = cut(html);
    qreal y = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const int at = int(std::floor(y / page.height()));
        // Text that is only the blanks between two tables takes no room.
        if (!piece.table && pieces.size() > 1 && piece.html.trimmed().isEmpty())
            continue;
        std::unique_ptr<Part> part;
        if (piece.table)
            part = PagedTable::place(piece.html, device, page, font, y);
        else
            part = std::make_unique<Flow>(piece.html, device, page, font, at, y - at * page.height());
        part->headings(headings_);
        y = qMax(y, part->end);
        pageCount_ = qMax(pageCount_, part->lastPage + 1);
        parts_.push_back(std::move(part));
    }
}

PageLayout::~PageLayout() = default;

void PageLayout::paintPage(QPainter& painter, int page) const
{
    for (const auto& part : parts_)
        if (page >= part->firstPage && page <= part->lastPage)
            part->paint(painter, page);
}

} // namespace platform::report
