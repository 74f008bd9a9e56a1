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

#include <cmath>

namespace platform::report {

struct PageLayout::Part {
    virtual ~Part() = default;
    // Paints its share of page `page`, whose top is the painter's origin.
    virtual void paint(QPainter& p, int page) const = 0;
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

// The text of a cell that holds no markup, or nullopt when it holds some.
std::optional<QString> plainText(QStringView raw)
{
    if (raw.contains(QLatin1Char('<')))
        return std::nullopt;
    const QString s = raw.toString().simplified();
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

// Running text, laid out by QTextDocument on pages of the body's size,
// starting `top` below the top of page `page`.
class Flow : public Part {
public:
    Flow(const QString& html, QPaintDevice& device, QSizeF pageSize, const QFont& font, int page, qreal top) : pageHeight_(pageSize.height())
    {
        doc_.documentLayout()->setPaintDevice(&device);
        doc_.setDefaultFont(font);
        doc_.setDocumentMargin(0);
        // The page size goes first, so the text is laid out once, on its own pages.
        doc_.setPageSize(pageSize);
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

    void headings(QVector<Heading>& out) const
    {
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            const int level = b.blockFormat().headingLevel();
            if (level > 0 && !b.text().trimmed().isEmpty())
                out.append({level, b.text().trimmed(), firstPage + int(doc_.documentLayout()->blockBoundingRect(b).top() / pageHeight_)});
        }
    }

    void paint(QPainter& p, int page) const override
    {
        const qreal top = (page - firstPage) * pageHeight_;
        p.save();
        p.translate(0, -top);
        doc_.drawContents(&p, QRectF(0, top, doc_.pageSize().width(), pageHeight_));
        p.restore();
    }

private:
    qreal pageHeight_;
    mutable QTextDocument doc_; // drawing it is not const, but changes nothing
};

// A top-level table with a header row: its columns are sized once from all
// its cells, its rows are placed page by page, and a page that continues it
// starts with its header rows again.
class List : public Part {
public:
    List(const QString& html, QPaintDevice& device, qreal width, qreal pageHeight, const QFont& font, qreal top)
        : device_(device), font_(font), bold_(font)
    {
        bold_.setBold(true);
        parse(html);
        sizeColumns(width);
        for (Row& r : rows_)
            measure(r);
        place(top, pageHeight);
    }

    void paint(QPainter& p, int page) const override
    {
        if (page < firstPage || page > lastPage)
            return;
        QVector<QRectF> borders;
        for (const Placed& placed : pages_[size_t(page - firstPage)]) {
            const Row& row = rows_[size_t(placed.row)];
            for (const Cell& cell : row.cells) {
                const QRectF box(left(cell), placed.y, right(cell) - left(cell), row.height);
                if (row.background.isValid())
                    p.fillRect(box, row.background);
                if (border_ > 0)
                    borders.append(box.adjusted(-border_ / 2, -border_ / 2, border_ / 2, border_ / 2));
                paintCell(p, cell, box);
            }
        }
        if (!borders.isEmpty()) {
            p.save();
            p.setPen(QPen(QColor(Qt::darkGray), border_));
            p.setBrush(Qt::NoBrush);
            p.drawRects(borders);
            p.restore();
        }
    }

private:
    struct Cell {
        int column = 0;
        int span = 1;
        bool header = false;
        Qt::Alignment align = Qt::AlignLeft;
        Qt::Alignment valign = Qt::AlignTop;
        qreal padTop = 0;
        qreal minHeight = 0;
        qreal widthPercent = 0;
        QString text;                         // a cell without markup
        std::unique_ptr<QTextDocument> rich; // a cell with markup
        qreal natural = 0;                   // its width on one line
        qreal height = 0;                    // its content's height in its column
        bool wraps = false;
    };
    struct Row {
        std::vector<Cell> cells;
        QColor background;
        bool header = false;
        qreal height = 0;
    };
    struct Placed {
        int row;
        qreal y; // from the top of its page
    };

    void parse(const QString& html)
    {
        static const QRegularExpression tag(QStringLiteral(R"(<(/?)([A-Za-z][A-Za-z0-9]*)\b[^>]*>)"));
        bool inHead = false;
        Row* row = nullptr;
        Cell* cell = nullptr;
        qsizetype contentStart = 0;
        auto closeCell = [&](qsizetype at) {
            if (cell)
                setContent(*cell, QStringView(html).mid(contentStart, at - contentStart));
            cell = nullptr;
        };
        bool tableSeen = false;
        for (auto it = tag.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const QString name = m.captured(2).toLower();
            const bool closing = !m.captured(1).isEmpty();
            if (name == QLatin1String("table") && !closing && !tableSeen) {
                tableSeen = true;
                const auto a = attributes(m.capturedView());
                border_ = devicePixels(a.value(QStringLiteral("border")).toDouble(), device_);
                padding_ = devicePixels(a.value(QStringLiteral("cellpadding")).toDouble(), device_);
                const QString style = a.value(QStringLiteral("style"));
                marginTop_ = devicePixels(pixelsOf(styleProperty(style, QLatin1String("margin-top"))), device_);
                // Cells of a table whose borders are not collapsed each have their own.
                gap_ = styleProperty(style, QLatin1String("border-collapse")).compare(QLatin1String("collapse"), ci) == 0 ? border_ : 2 * border_;
                const QString w = a.value(QStringLiteral("width"));
                widthPercent_ = w.endsWith(QLatin1Char('%')) ? w.chopped(1).toDouble() : 0;
                continue;
            }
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
                startCell(*cell, attributes(m.capturedView()));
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
        // Rows opened and left without a cell take no room.
        rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.cells.empty(); }), rows_.end());
        for (Row& r : rows_) {
            int column = 0;
            for (Cell& c : r.cells) {
                c.column = column;
                column += c.span;
            }
            columns_ = qMax(columns_, column);
        }
    }

    void startCell(Cell& c, const QHash<QString, QString>& a)
    {
        c.span = qMax(1, a.value(QStringLiteral("colspan"), QStringLiteral("1")).toInt());
        const QString align = a.value(QStringLiteral("align")).toLower();
        c.align = align == QLatin1String("right")    ? Qt::AlignRight
            : align == QLatin1String("center")       ? Qt::AlignHCenter
            : align.isEmpty() && c.header            ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
        const QString valign = a.value(QStringLiteral("valign")).toLower();
        c.valign = valign == QLatin1String("middle") ? Qt::AlignVCenter : valign == QLatin1String("bottom") ? Qt::AlignBottom : Qt::AlignTop;
        c.padTop = devicePixels(pixelsOf(styleProperty(a.value(QStringLiteral("style")), QLatin1String("padding-top"))), device_);
        c.minHeight = devicePixels(a.value(QStringLiteral("height")).toDouble(), device_);
        const QString width = a.value(QStringLiteral("width"));
        if (width.endsWith(QLatin1Char('%')))
            c.widthPercent = width.chopped(1).toDouble();
    }

    void setContent(Cell& c, QStringView raw)
    {
        const QFont& font = c.header ? bold_ : font_;
        if (const auto text = plainText(raw)) {
            c.text = *text;
            c.natural = QFontMetricsF(font, &device_).horizontalAdvance(c.text);
            return;
        }
        c.rich = std::make_unique<QTextDocument>();
        c.rich->documentLayout()->setPaintDevice(&device_);
        c.rich->setDefaultFont(font);
        c.rich->setDocumentMargin(0);
        c.rich->setDefaultTextOption(QTextOption(c.align));
        c.rich->setHtml(raw.toString());
        c.natural = c.rich->idealWidth();
    }

    // The narrowest a cell can be: its longest word.
    qreal narrowest(Cell& c) const
    {
        if (c.rich) {
            c.rich->setTextWidth(1);
            const qreal w = c.rich->idealWidth();
            c.rich->setTextWidth(-1);
            return w;
        }
        const QFontMetricsF fm(c.header ? bold_ : font_, &device_);
        qreal widest = 0;
        for (const QString& word : c.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = qMax(widest, fm.horizontalAdvance(word));
        return widest;
    }

    // Columns as a browser sizes them: a width in percent is kept; the others
    // share what is left by what their widest cells need, and narrow down to
    // their longest words only when the widest do not fit.
    void sizeColumns(qreal pageWidth)
    {
        const int n = qMax(1, columns_);
        std::vector<qreal> widest(size_t(n), 0), fixed(size_t(n), 0);
        std::vector<Cell*> single;
        for (Row& r : rows_)
            for (Cell& c : r.cells)
                if (c.span == 1) {
                    widest[size_t(c.column)] = qMax(widest[size_t(c.column)], c.natural + 2 * padding_);
                    if (c.widthPercent > 0 && fixed[size_t(c.column)] == 0)
                        fixed[size_t(c.column)] = c.widthPercent;
                    single.push_back(&c);
                }
        qreal sumWidest = 0;
        for (qreal w : widest)
            sumWidest += w;
        const qreal tableWidth = widthPercent_ > 0 ? pageWidth * qMin(widthPercent_, 100.0) / 100 : qMin(pageWidth, sumWidest + border_ * (n + 1));
        const qreal inner = tableWidth - border_ * (n + 1);
        std::vector<qreal> width(size_t(n), 0);
        qreal left = inner, autoWidest = 0;
        for (int i = 0; i < n; ++i) {
            if (fixed[size_t(i)] > 0) {
                width[size_t(i)] = tableWidth * fixed[size_t(i)] / 100 - border_;
                left -= width[size_t(i)];
            } else
                autoWidest += widest[size_t(i)];
        }
        left = qMax<qreal>(left, 0);
        if (autoWidest <= left) {
            int autos = 0;
            for (int i = 0; i < n; ++i)
                autos += fixed[size_t(i)] > 0 ? 0 : 1;
            for (int i = 0; i < n; ++i)
                if (fixed[size_t(i)] == 0)
                    width[size_t(i)] = autoWidest > 0 ? widest[size_t(i)] + (left - autoWidest) * widest[size_t(i)] / autoWidest : left / autos;
        } else {
            std::vector<qreal> narrow(size_t(n), 0);
            for (Cell* c : single)
                narrow[size_t(c->column)] = qMax(narrow[size_t(c->column)], narrowest(*c) + 2 * padding_);
            qreal sumNarrow = 0, slack = 0;
            for (int i = 0; i < n; ++i)
                if (fixed[size_t(i)] == 0) {
                    sumNarrow += narrow[size_t(i)];
                    slack += widest[size_t(i)] - narrow[size_t(i)];
                }
            for (int i = 0; i < n; ++i) {
                if (fixed[size_t(i)] > 0)
                    continue;
                if (sumNarrow <= left)
                    width[size_t(i)] = narrow[size_t(i)] + (slack > 0 ? (left - sumNarrow) * (widest[size_t(i)] - narrow[size_t(i)]) / slack : 0);
                else
                    width[size_t(i)] = sumNarrow > 0 ? narrow[size_t(i)] * left / sumNarrow : 0;
            }
        }
        x_.assign(size_t(n) + 1, border_);
        for (int i = 0; i < n; ++i)
            x_[size_t(i) + 1] = x_[size_t(i)] + width[size_t(i)] + border_;
    }

    qreal left(const Cell& c) const { return x_[size_t(qMin(c.column, columns_))]; }
    qreal right(const Cell& c) const { return x_[size_t(qMin(c.column + c.span, columns_))] - border_; }

    void measure(Row& r)
    {
        qreal content = 0;
        for (Cell& c : r.cells) {
            const qreal w = qMax<qreal>(1, right(c) - left(c) - 2 * padding_);
            if (c.rich) {
                c.rich->setTextWidth(w);
                c.height = c.rich->size().height();
            } else {
                const QFontMetricsF fm(c.header ? bold_ : font_, &device_);
                c.wraps = c.natural > w;
                c.height = c.wraps ? fm.boundingRect(QRectF(0, 0, w, 1e9), Qt::TextWordWrap | c.align, c.text).height() : fm.height();
            }
            content = qMax(content, qMax(c.height + c.padTop, c.minHeight - 2 * padding_));
        }
        r.height = content + 2 * padding_;
    }

    void place(qreal top, qreal pageHeight)
    {
        qreal y = top + marginTop_;
        int page = int(std::floor(y / pageHeight));
        qreal at = y - page * pageHeight;
        firstPage = page;
        qreal headHeight = 0;
        std::vector<int> head, body;
        for (int i = 0; i < int(rows_.size()); ++i) {
            if (rows_[size_t(i)].header) {
                head.push_back(i);
                headHeight += rows_[size_t(i)].height + gap_;
            } else
                body.push_back(i);
        }
        pages_.emplace_back();
        bool started = false; // the header stands on this page
        auto startPage = [&](qreal need) {
            if (at > 0 && at + border_ + headHeight + need > pageHeight) {
                ++page;
                at = 0;
                pages_.emplace_back();
            }
            at += border_;
            for (int h : head) {
                pages_.back().push_back({h, at});
                at += rows_[size_t(h)].height + gap_;
            }
            started = true;
        };
        for (int b : body) {
            const qreal need = rows_[size_t(b)].height + gap_;
            if (started && at + need > pageHeight) {
                ++page;
                at = 0;
                pages_.emplace_back();
                started = false;
            }
            if (!started)
                startPage(need);
            pages_.back().push_back({b, at});
            at += need;
        }
        if (!started)
            startPage(0);
        lastPage = page;
        end = page * pageHeight + at;
    }

    void paintCell(QPainter& p, const Cell& c, const QRectF& box) const
    {
        const QRectF area = box.adjusted(padding_, padding_ + c.padTop, -padding_, -padding_);
        const qreal spare = area.height() - c.height;
        const qreal down = c.valign == Qt::AlignVCenter ? spare / 2 : c.valign == Qt::AlignBottom ? spare : 0;
        if (c.rich) {
            p.save();
            p.translate(area.left(), area.top() + down);
            c.rich->drawContents(&p);
            p.restore();
            return;
        }
        if (c.text.isEmpty())
            return;
        const QFont& font = c.header ? bold_ : font_;
        p.setFont(font);
        p.setPen(Qt::black);
        if (c.wraps) {
            p.drawText(area.adjusted(0, down, 0, 0), int(Qt::TextWordWrap | c.align | Qt::AlignTop), c.text);
            return;
        }
        const qreal x = c.align & Qt::AlignRight ? area.right() - c.natural
            : c.align & Qt::AlignHCenter         ? area.left() + (area.width() - c.natural) / 2
                                                 : area.left();
        p.drawText(QPointF(x, area.top() + down + QFontMetricsF(font, &device_).ascent()), c.text);
    }

    QPaintDevice& device_;
    QFont font_;
    QFont bold_;
    qreal border_ = 0;
    qreal gap_ = 0; // between two rows
    qreal padding_ = 0;
    qreal marginTop_ = 0;
    qreal widthPercent_ = 0;
    int columns_ = 0;
    std::vector<Row> rows_;
    std::vector<qreal> x_;
    std::vector<std::vector<Placed>> pages_;
};

struct Piece {
    bool list = false;
    QString html;
};

// The body cut into running text and the lists between it. Only a table
// that stands at the top of the body and holds no other table is a list.
std::vector<Piece> cut(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral(R"(<(/?)([A-Za-z][A-Za-z0-9]*)\b[^>]*>)"));
    static const QStringList containers = {"div", "blockquote", "center", "ul", "ol", "dl", "li", "table"};
    std::vector<Piece> pieces;
    int depth = 0;
    qsizetype textStart = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(2).toLower();
        const bool closing = !m.captured(1).isEmpty();
        if (!containers.contains(name))
            continue;
        if (name == QLatin1String("table") && !closing && depth == 0) {
            const qsizetype close = html.indexOf(QLatin1String("</table>"), m.capturedEnd(), ci);
            const qsizetype nested = html.indexOf(QLatin1String("<table"), m.capturedEnd(), ci);
            if (close >= 0 && (nested < 0 || nested > close)) {
                const qsizetype end = close + 8;
                const QStringView table = QStringView(html).mid(m.capturedStart(), end - m.capturedStart());
                if (table.contains(QLatin1String("<thead"), ci)) {
                    pieces.push_back({false, html.mid(textStart, m.capturedStart() - textStart)});
                    pieces.push_back({true, table.toString()});
                    textStart = end;
                }
                while (it.hasNext() && it.peekNext().capturedStart() < end)
                    it.next();
                continue;
            }
        }
        depth = qMax(0, depth + (closing ? -1 : 1));
    }
    pieces.push_back({false, html.mid(textStart)});
    return pieces;
}

} // namespace

PageLayout::PageLayout(const QString& html, QPaintDevice& device, QSizeF page, const QFont& font)
{
    const std::vector<Piece> pieces = cut(html);
    qreal y = 0;
    for (const Piece& piece : pieces) {
        const int at = int(std::floor(y / page.height()));
        // Text that is only the blanks between two lists takes no room.
        if (!piece.list && pieces.size() > 1 && piece.html.trimmed().isEmpty())
            continue;
        if (piece.list)
            parts_.push_back(std::make_unique<List>(piece.html, device, page.width(), page.height(), font, y));
        else {
            auto flow = std::make_unique<Flow>(piece.html, device, page, font, at, y - at * page.height());
            flow->headings(headings_);
            parts_.push_back(std::move(flow));
        }
        y = qMax(y, parts_.back()->end);
        pageCount_ = qMax(pageCount_, parts_.back()->lastPage + 1);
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
