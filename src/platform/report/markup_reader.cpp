/*
 * Reads report markup into the layout's tables, rows and cells. The markup is first cut into
 * running text, which a QTextDocument takes, and tables, which one pass over their tags turns into
 * rows and cells; a cell gets its content once its end is found, and columns are numbered after
 * the last cell is in. A cell holding tables is cut and read the same way, so nesting is followed
 * by recursion. Cells leave with their natural width in device pixels, which the column sizing
 * starts from.
 */
#include "platform/report/markup_reader.h"

#include "platform/report/column_sizing.h"
#include "platform/report/line_breaking.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QRegularExpression>
#include <optional>

namespace platform::report::layout {

namespace {

const Qt::CaseSensitivity ci = Qt::CaseInsensitive;

// Keyed by lower-case name, so lookups must use lower case. An attribute without a value is not
// matched, and of two with one name the later stays.
QHash<QString, QString> attributes(QStringView tag)
{
    static const QRegularExpression attribute(QStringLiteral(R"re(([A-Za-z-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"));
    QHash<QString, QString> out;
    for (auto it = attribute.globalMatch(tag.toString()); it.hasNext();) {
        const auto m = it.next();
        // Only one of the three value groups takes part in a match and the others are empty, so
        // joining them gives the value however it was quoted: width="50%", width='50%' and
        // width=50% all give 50%.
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
        // Only the first colon parts name from value, so a value may hold colons itself. The first
        // declaration of the name is the one returned.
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
        // Capped at each digit, not at the end, so a long run of digits cannot overflow: with
        // `most` 1000, "2000" goes 2, 20, 200, 1000.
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
    // Blanks are run together before entities are decoded. simplified() takes a no-break space for
    // a blank, so decoding first would lose those written as &nbsp;.
    const QString s = preWrap ? raw.toString().replace(QLatin1String("\r\n"), QLatin1String("\n")) : raw.toString().simplified();
    if (!s.contains(QLatin1Char('&')))
        return s;
    static const QHash<QString, QString> named = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", QString(QChar(0xA0))}};
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // An ampersand with no semicolon anywhere after it stands for itself. With one, the text
        // between must be a known entity, or the whole cell is handed back as markup for
        // QTextDocument to read.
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
        // Onto the semicolon, which the loop's own step then passes.
        i = end;
    }
    return out;
}

// Plain text, its lines broken where a line break stands and, kept as
// typed, where the text has one: lines a text layout breaks.
std::optional<QString> plainLines(QStringView raw, bool preWrap)
{
    static const QRegularExpression lineBreak(QStringLiteral(R"(<br\s*/?>)"), QRegularExpression::CaseInsensitiveOption);
    if (!raw.contains(QLatin1Char('<'))) {
        auto plain = plainText(raw, preWrap);
        if (plain && preWrap)
            plain->replace(QLatin1Char('\n'), QChar::LineSeparator);
        return plain;
    }
    QStringList lines;
    // Each part is simplified on its own, so blanks on either side of a break vanish with it: "a
    // <br> b" gives "a" and "b". One part with other markup or an unknown entity makes the whole
    // cell markup.
    for (const QStringView part : raw.split(lineBreak)) {
        const auto plain = plainText(part, preWrap);
        if (!plain)
            return std::nullopt;
        lines << *plain;
    }
    return lines.join(QChar::LineSeparator).replace(QLatin1Char('\n'), QChar::LineSeparator);
}

const QRegularExpression& tagPattern()
{
    static const QRegularExpression tag(QStringLiteral(R"(<(/?)([A-Za-z][A-Za-z0-9]*)\b[^>]*>)"));
    return tag;
}

// A font size a style gives, in points.
void fontSize(QFont& font, const QString& style)
{
    // Only sizes in points are taken; with another unit, or a size not above 0, the font keeps the
    // size it came with.
    QString size = styleProperty(style, QLatin1String("font-size"));
    if (size.endsWith(QLatin1String("pt"), ci)) {
        size.chop(2);
        if (const qreal points = size.toDouble(); points > 0)
            font.setPointSizeF(points);
    }
}

Stack readStack(QStringView html, QPaintDevice& device, const QFont& font, Qt::Alignment align)
{
    Stack stack;
    for (const Piece& piece : cut(html)) {
        if (piece.table)
            stack.items.push_back({nullptr, std::make_shared<Table>(readTable(piece.html, device, font))});
        else if (!piece.html.trimmed().isEmpty())
            stack.items.push_back({textDocument(piece.html, device, font, align), nullptr});
    }
    return stack;
}

// Serves a single table: read() moves the result out, and `shaped_` is of use only while the tags
// are parsed.
class TableReader {
public:
    TableReader(QPaintDevice& device, const QFont& font)
    {
        t_.device = &device;
        t_.font = font;
    }

    Table read(const QString& html)
    {
        parse(html);
        return std::move(t_);
    }

private:
    void parse(const QString& html)
    {
        bool inHead = false;
        Row* row = nullptr;
        Cell* cell = nullptr;
        QString cellStyle;
        qsizetype contentStart = 0;
        // Called wherever a cell may end: at the next cell, at the end of its row or section, at
        // the end of the table. Clearing `cell` makes a second call do nothing, so end tags may be
        // left out.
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
            // The increment runs only for opening tags. The outer table takes `depth` from 0 to 1
            // and gives its attributes; a table in a cell takes it to 2 and goes on to the test
            // below.
            if (name == QLatin1String("table") && !closing && depth++ == 0) {
                readTableAttributes(attributes(m.capturedView()));
                continue;
            }
            if (name == QLatin1String("table") && closing)
                --depth;
            // The second half catches a nested table's end tag, which has just brought `depth`
            // back from 2 to 1 and must not end the outer cell. The outer table's own end tag
            // brings it to 0 and passes, closing the last cell.
            if (depth > 1 || (depth == 1 && name == QLatin1String("table")))
                continue; // inside a table of a cell: it is the cell's
            if (name == QLatin1String("thead"))
                inHead = !closing;
            if (name == QLatin1String("td") || name == QLatin1String("th")) {
                // Must come before the new cell is added: adding one may move the row's cells in
                // memory, and `cell` would then point at nothing.
                closeCell(m.capturedStart());
                if (closing)
                    continue;
                // A cell outside any row, its row tag left out or its row already ended, opens a
                // row of its own.
                if (!row) {
                    t_.rows.emplace_back();
                    row = &t_.rows.back();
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
                    t_.rows.emplace_back();
                    row = &t_.rows.back();
                    row->header = inHead;
                    const QString bg = styleProperty(attributes(m.capturedView()).value(QStringLiteral("style")), QLatin1String("background-color"));
                    if (!bg.isEmpty())
                        row->background = QColor(bg);
                }
            }
        }
        closeCell(html.size());
        // Drops the cache's hold on the layouts. breakLines lays a cell's lines out in place only
        // when that cell is the sole owner, which it could not be while the cache still counted as
        // one.
        shaped_.clear();
        numberColumns();
    }

    // Columns as a browser counts them.
    void numberColumns()
    {
        auto& rows = t_.rows;
        // Rows opened and left without a cell take no room.
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Row& r) { return r.cells.empty(); }), rows.end());
        // A cell takes the first column no cell from a row above still spans.
        std::vector<int> busy; // per column, the rows it is still taken for
        for (Row& r : rows) {
            int column = 0;
            for (Cell& c : r.cells) {
                while (column < int(busy.size()) && busy[size_t(column)] > 0)
                    ++column;
                c.column = column;
                if (int(busy.size()) < column + c.span)
                    busy.resize(size_t(column + c.span), 0);
                // The count includes the row being read, which the step after the row takes off
                // again. A cell with rowspan 2 in column 0 leaves 1 there, so the next row's first
                // cell moves on to column 1; after that row the column is free.
                for (int i = column; i < column + c.span; ++i)
                    busy[size_t(i)] = c.rows;
                column += c.span;
            }
            t_.columns = qMax(t_.columns, int(busy.size()));
            for (int& b : busy)
                b = qMax(0, b - 1);
        }
        // Columns that no cell's edge parts are one, as browsers count them:
        // a span wider than the cells under it takes no room of its own.
        std::vector<int> index(size_t(t_.columns) + 1, 0);
        // Marks each boundary where some cell ends. The running sum below then turns an old
        // boundary into its new number. With a cell of span 4 over two of span 2, boundaries 2 and
        // 4 are marked and the sums are 0, 0, 1, 1, 2: the wide cell spans 2 columns and the
        // others 1 each.
        for (const Row& r : rows)
            for (const Cell& c : r.cells)
                index[size_t(c.column + c.span)] = 1;
        for (size_t i = 1; i < index.size(); ++i)
            index[i] += index[i - 1];
        for (Row& r : rows)
            for (Cell& c : r.cells) {
                // Looked up before the column is renumbered, since both lookups go by the old
                // numbers. The span stays at least 1, because the cell's own end is a marked
                // boundary past its start.
                const int end = index[size_t(c.column + c.span)];
                c.column = index[size_t(c.column)];
                c.span = end - c.column;
            }
        // 0 for a table without cells; the column sizing then works with one column.
        t_.columns = index.back();
    }

    void readTableAttributes(const QHash<QString, QString>& a)
    {
        QPaintDevice& device = *t_.device;
        t_.border = devicePixels(a.value(QStringLiteral("border")).toDouble(), device);
        t_.padding = devicePixels(a.value(QStringLiteral("cellpadding")).toDouble(), device);
        // QTextDocument's spacing when a table names none.
        t_.spacing = devicePixels(a.value(QStringLiteral("cellspacing"), QStringLiteral("2")).toDouble(), device);
        const QString style = a.value(QStringLiteral("style"));
        t_.marginTop = devicePixels(pixelsOf(styleProperty(style, QLatin1String("margin-top"))), device);
        t_.collapse = styleProperty(style, QLatin1String("border-collapse")).compare(QLatin1String("collapse"), ci) == 0;
        // Changes the table's font before any cell starts, as startCell copies it into each cell.
        fontSize(t_.font, style);
        const QString w = a.value(QStringLiteral("width"));
        // Percent or pixels, never both; with no width given both stay 0, and sizeColumns fits the
        // table to its content.
        if (w.endsWith(QLatin1Char('%')))
            t_.widthPercent = w.chopped(1).toDouble();
        else if (!w.isEmpty())
            t_.width = devicePixels(w.toDouble(), device);
        t_.centred = a.value(QStringLiteral("align")).compare(QLatin1String("center"), ci) == 0;
    }

    void startCell(Cell& c, const QHash<QString, QString>& a)
    {
        QPaintDevice& device = *t_.device;
        c.span = spanOf(a.value(QStringLiteral("colspan")), 1000);
        c.rows = spanOf(a.value(QStringLiteral("rowspan")), 65534);
        const QString align = a.value(QStringLiteral("align")).toLower();
        // A header cell is centred unless it names an alignment; a value not known here, such as
        // "justify", falls to the left.
        c.align = align == QLatin1String("right")    ? Qt::AlignRight
            : align == QLatin1String("center")       ? Qt::AlignHCenter
            : align.isEmpty() && c.header            ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
        const QString valign = a.value(QStringLiteral("valign")).toLower();
        c.valign = valign == QLatin1String("middle") ? Qt::AlignVCenter : valign == QLatin1String("bottom") ? Qt::AlignBottom : Qt::AlignTop;
        const QString style = a.value(QStringLiteral("style"));
        c.padTop = devicePixels(pixelsOf(styleProperty(style, QLatin1String("padding-top"))), device);
        const QString rule = styleProperty(style, QLatin1String("border-top"));
        // The first word of the border is its width, raised to one CSS pixel at least. "2px solid
        // #000" on a device of 192 dots per inch gives 2 * 192 / 96 = 4 device pixels.
        if (!rule.isEmpty())
            c.rule = devicePixels(qMax<qreal>(1, pixelsOf(rule.section(QLatin1Char(' '), 0, 0))), device);
        if (const QString bg = styleProperty(style, QLatin1String("background-color")); !bg.isEmpty())
            c.background = QColor(bg);
        c.minHeight = devicePixels(a.value(QStringLiteral("height")).toDouble(), device);
        const QString width = a.value(QStringLiteral("width"));
        // Only a percentage is taken from a cell, the one kind of width the column sizing knows
        // for a column.
        if (width.endsWith(QLatin1Char('%')))
            c.widthPercent = width.chopped(1).toDouble();
        c.font = t_.font;
        // A font changed only where it differs, so that cells share their fonts.
        if (c.font.bold() != c.header)
            c.font.setBold(c.header);
        fontSize(c.font, style);
    }

    // Tries the cheapest form first: plain text in a QTextLayout, then a stack where the cell
    // holds tables, then a QTextDocument for the rest. Just one of `lines`, `nested` and `rich` is
    // set, and later steps tell the kind of cell by which one it is.
    void setContent(Cell& c, QStringView raw, const QString& style)
    {
        QPaintDevice& device = *t_.device;
        const bool preWrap = styleProperty(style, QLatin1String("white-space")).compare(QLatin1String("pre-wrap"), ci) == 0;
        // A cell in bold or italics throughout is plain text in that face.
        static const QRegularExpression face(QStringLiteral(R"(^\s*<([bi])>((?:[^<]|<br\s*/?>)*)</\1>\s*$)"),
                                             QRegularExpression::CaseInsensitiveOption);
        QStringView text = raw;
        const auto whole = raw.contains(QLatin1Char('<')) ? face.match(raw) : QRegularExpressionMatch();
        if (whole.hasMatch()) {
            // Only the plain path reads the text inside the face's tags. If that text proves not
            // to be plain, the paths below read `raw`, tags included.
            text = whole.capturedView(2);
            if (whole.capturedView(1).compare(QLatin1String("b"), ci) == 0)
                c.font.setBold(true);
            else
                c.font.setItalic(true);
        }
        if (const auto plain = plainLines(text, preWrap)) {
            c.text = *plain;
            // An empty cell keeps a null `lines` and a natural width of 0; when rows are measured
            // it counts as one line of its font.
            if (c.text.isEmpty())
                return;
            // Shaped once: measured on lines as long as they run, painted as laid out last.
            c.lines = shaped(c.text, c.font);
            // The widest of its lines, since line separators break the text even where there is
            // room.
            for (int i = 0; i < c.lines->lineCount(); ++i)
                c.natural = qMax(c.natural, c.lines->lineAt(i).naturalTextWidth());
            return;
        }
        if (raw.contains(QLatin1String("<table"), ci)) {
            c.nested = std::make_shared<Stack>(readStack(raw, device, c.font, c.align));
            c.natural = naturalWidth(*c.nested);
            return;
        }
        // The white-space style stood on the cell's tag, which is not part of `raw`, so a wrapper
        // carries it into the document.
        const QString html = preWrap ? QStringLiteral("<div style=\"white-space: pre-wrap\">%1</div>").arg(raw) : raw.toString();
        c.rich = textDocument(html, device, c.font, c.align);
        c.natural = c.rich->idealWidth();
    }

    // A text shaped on lines as long as they run; the same text in the same
    // font, as a list's codes and names repeat, is shaped once.
    std::shared_ptr<QTextLayout> shaped(const QString& text, const QFont& font)
    {
        // Texts are kept apart by font, because the same letters have other widths in bold or at
        // another size.
        auto known = std::find_if(shaped_.begin(), shaped_.end(), [&](const auto& f) { return f.first == font; });
        if (known == shaped_.end())
            known = shaped_.insert(shaped_.end(), {font, {}});
        // A text not met before gets a null entry here, filled through the reference. Cells given
        // the same layout share it, so none may break its lines in place while another still holds
        // it.
        std::shared_ptr<QTextLayout>& layout = known->second[text];
        if (!layout) {
            layout = std::make_shared<QTextLayout>(text, font, t_.device);
            // A width no text is expected to reach, so that only line separators end a line.
            layOut(*layout, 1e7);
        }
        return layout;
    }

    Table t_;
    std::vector<std::pair<QFont, QHash<QString, std::shared_ptr<QTextLayout>>>> shaped_;
};

} // namespace

// Gives the pieces in the order they stand, a text piece before each table even if it is empty.
// Only tables outside the containers listed are cut out; one inside a div or a list stays in the
// text around it, so that the container is not torn in two.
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
        // Inside a table being cut only table tags count, and the piece ends where as many have
        // closed as opened, so nested tables stay within it.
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
        // Held at 0 so that a stray end tag does no harm: below 0, the test for a table at depth 0
        // would fail for the tables after it.
        depth = qMax(0, depth + (closing ? -1 : 1));
    }
    // A table left open runs to the end, as the text would show it.
    pieces.push_back({false, html.mid(textStart).toString()});
    if (tableStart >= 0) {
        // The text piece just added ran to the end and took the open table in as well, so it is
        // cut back to where the table starts.
        pieces.back().html = html.mid(textStart, tableStart - textStart).toString();
        pieces.push_back({true, html.mid(tableStart).toString() + QStringLiteral("</table>")});
    }
    return pieces;
}

Table readTable(const QString& html, QPaintDevice& device, const QFont& font)
{
    return TableReader(device, font).read(html);
}

std::unique_ptr<QTextDocument> textDocument(const QString& html, QPaintDevice& device, const QFont& font, Qt::Alignment align)
{
    auto doc = std::make_unique<QTextDocument>();
    // Makes the document measure in the device's pixels, as the plain cells do; their widths and
    // heights are compared in the same columns and rows.
    doc->documentLayout()->setPaintDevice(&device);
    doc->setDefaultFont(font);
    // The document's own margin would otherwise widen and heighten each cell beyond the padding
    // the table counts.
    doc->setDocumentMargin(0);
    // A word longer than its line breaks inside rather than run past the column.
    QTextOption option(align);
    // narrowestOf swaps this mode for whole words while it measures and then puts it back.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(option);
    doc->setHtml(html);
    return doc;
}

} // namespace platform::report::layout
