#include "platform/report/markup_reader.h"

#include "platform/report/column_sizing.h"
#include "platform/report/line_breaking.h"
#include "platform/report/page_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QtGui/private/qcssparser_p.h>

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>

#include <algorithm>
#include <optional>

namespace platform::report::layout {

namespace {

bool named(const xmlNode* n, const char* name)
{
    return n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST name) == 0;
}

bool isText(const xmlNode* n) { return n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE; }

QString textOf(const xmlNode* n) { return QString::fromUtf8(reinterpret_cast<const char*>(n->content)); }

QString attribute(const xmlNode* n, const char* name)
{
    xmlChar* value = xmlGetProp(n, BAD_CAST name);
    if (!value)
        return {};
    QString out = QString::fromUtf8(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return out;
}

// HTML's blanks, which run together where text is not kept as typed.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

QString collapseBlanks(const QString& s)
{
    QString out;
    out.reserve(s.size());
    bool blank = false;
    for (const QChar c : s) {
        if (isBlank(c)) {
            blank = !out.isEmpty();
            continue;
        }
        if (blank)
            out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

// Nodes written back as markup for QTextDocument.
QString markupOf(xmlDoc* doc, const std::vector<xmlNode*>& nodes)
{
    xmlOutputBufferPtr out = xmlAllocOutputBuffer(nullptr);
    for (xmlNode* n : nodes)
        htmlNodeDumpFormatOutput(out, doc, n, nullptr, 0);
    xmlOutputBufferFlush(out);
    QString markup = QString::fromUtf8(reinterpret_cast<const char*>(xmlOutputBufferGetContent(out)), xmlOutputBufferGetSize(out));
    xmlOutputBufferClose(out);
    return markup;
}

// Comments print nothing and hide nothing: they leave the tree before anything reads it.
void dropComments(xmlNode* top)
{
    for (xmlNode* n = top->children; n && n != top;) {
        xmlNode* next = n->children;
        if (n->type == XML_COMMENT_NODE || n->type == XML_PI_NODE || !next) {
            // The next node in document order that is not inside this one.
            next = n;
            while (!next->next && next->parent != top)
                next = next->parent;
            next = next->next ? next->next : top;
            if (n->type == XML_COMMENT_NODE || n->type == XML_PI_NODE) {
                xmlUnlinkNode(n);
                xmlFreeNode(n);
            }
        }
        n = next;
    }
}

// Holds the lengths that attributes give anywhere in the tree, those of
// tables in running text among them, which QTextDocument lays out, to what
// a page `page` (in CSS pixels) can hold.
void holdLengths(xmlNode* top, QSizeF page)
{
    const qreal side = qMin(page.width(), page.height()) / 32;
    const std::pair<const char*, qreal> most[] = {
        {"border", side}, {"cellpadding", side}, {"cellspacing", side}, {"height", page.height() / 4}, {"width", page.width()}};
    for (xmlNode* n = top; n;) {
        if (n->type == XML_ELEMENT_NODE)
            for (const auto& [name, limit] : most) {
                xmlChar* value = xmlGetProp(n, BAD_CAST name);
                if (!value)
                    continue;
                QString length = QString::fromUtf8(reinterpret_cast<const char*>(value)).trimmed();
                xmlFree(value);
                const bool percent = length.endsWith(QLatin1Char('%'));
                if (percent)
                    length.chop(1);
                const qreal v = length.toDouble();
                const qreal held = v > 0 ? qMin(v, percent ? 100 : limit) : 0;
                if (held != v)
                    xmlSetProp(n, BAD_CAST name, BAD_CAST(QByteArray::number(held) + (percent ? "%" : "")).constData());
            }
        // The next node in document order.
        if (n->children)
            n = n->children;
        else {
            while (n && n != top && !n->next)
                n = n->parent;
            n = n && n != top ? n->next : nullptr;
        }
    }
}

// A length held between nothing and `most`; one that is no number is nothing.
qreal bounded(qreal length, qreal most) { return length > 0 ? qMin(length, most) : 0; }

// What frames may still take of a page, across and down, inside the
// tables around them: frames nested in frames leave their text a page's
// half, and no more pages than their text needs.
struct Room {
    qreal across;
    qreal down;
};

// What the layout reads of a style attribute, read by Qt's own style
// reader as QTextDocument reads the same attribute in running text.
struct Style {
    qreal marginTop = 0;  // CSS pixels
    qreal paddingTop = 0; // CSS pixels
    qreal rule = 0;       // a line along the top, in CSS pixels
    QColor background;
    qreal fontPoints = 0;
    bool collapse = false;
    bool preWrap = false;
};

Style readStyle(const QString& css)
{
    Style s;
    QCss::Parser parser(QStringLiteral("* {") + css + QLatin1Char('}'));
    QCss::StyleSheet sheet;
    if (!parser.parse(&sheet, Qt::CaseInsensitive) || sheet.styleRules.size() != 1)
        return s;
    const QList<QCss::Declaration>& declarations = sheet.styleRules.front().declarations;
    QList<QCss::Declaration> top;
    for (const QCss::Declaration& d : declarations) {
        switch (d.d->propertyId) {
        case QCss::BackgroundColor:
            s.background = d.colorValue();
            break;
        case QCss::FontSize:
            if (qreal points = 0; d.realValue(&points, "pt") && points > 0)
                s.fontPoints = points;
            break;
        case QCss::BorderCollapse:
            s.collapse = d.borderCollapseValue();
            break;
        case QCss::Whitespace:
            s.preWrap = d.d->values.size() == 1 && d.d->values.front().type == QCss::Value::KnownIdentifier
                && d.d->values.front().variant.toInt() == QCss::Value_PreWrap;
            break;
        case QCss::BorderTop:
            top.append(d);
            break;
        default:
            break;
        }
    }
    int margins[4] = {}, paddings[4] = {};
    QCss::ValueExtractor(declarations).extractBox(margins, paddings);
    s.marginTop = margins[QCss::TopEdge];
    s.paddingTop = paddings[QCss::TopEdge];
    if (!top.isEmpty()) {
        int widths[4] = {-1, -1, -1, -1};
        QBrush colors[4];
        QCss::BorderStyle styles[4] = {};
        QSize radii[4];
        QCss::ValueExtractor(top).extractBorder(widths, colors, styles, radii);
        // A line a style names without its width is a thin one.
        if (styles[QCss::TopEdge] != QCss::BorderStyle_None)
            s.rule = widths[QCss::TopEdge] < 0 ? 1 : widths[QCss::TopEdge];
    }
    return s;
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

class Reader {
public:
    Reader(xmlDoc* doc, QPaintDevice& device, QSizeF page) : doc_(doc), device_(device), page_(page) {}

    // Nodes split into runs of running text and the tables among them.
    std::vector<Block> blocks(xmlNode* first, const QFont& font)
    {
        return blocks(first, font, {page_.width() / 2, page_.height() / 2});
    }

private:
    std::vector<Block> blocks(xmlNode* first, const QFont& font, Room room)
    {
        std::vector<Block> out;
        std::vector<xmlNode*> run;
        auto endRun = [&] {
            if (run.empty())
                return;
            QString markup = markupOf(doc_, run);
            run.clear();
            // Blanks between two tables, or around one, take no room.
            if (!markup.trimmed().isEmpty())
                out.push_back({std::move(markup), nullptr});
        };
        for (xmlNode* n = first; n; n = n->next) {
            if (!named(n, "table")) {
                run.push_back(n);
                continue;
            }
            endRun();
            out.push_back({{}, std::make_unique<Table>(table(n, font, room))});
        }
        endRun();
        return out;
    }

    const Style& style(const xmlNode* n)
    {
        const QString css = attribute(n, "style");
        auto it = styles_.find(css);
        if (it == styles_.end())
            it = styles_.insert(css, css.isEmpty() ? Style() : readStyle(css));
        return *it;
    }

    Table table(xmlNode* node, const QFont& font, Room room)
    {
        Table t;
        t.device = &device_;
        t.font = font;
        readTableAttributes(t, node);
        holdFrame(t, room, 1);
        std::optional<size_t> row;
        rows(t, node->children, false, row, {room.across - t.frameAcross(1), room.down - t.frameDown()});
        numberColumns(t);
        holdFrame(t, room, t.columns);
        return t;
    }

    // Holds the table's lengths to what a page can hold, and its frames,
    // with the frames around it, to the room left them.
    void holdFrame(Table& t, Room room, int columns)
    {
        const qreal side = qMin(page_.width(), page_.height()) / 32;
        t.border = bounded(t.border, side);
        t.spacing = bounded(t.spacing, side);
        t.padding = bounded(t.padding, side);
        t.marginTop = bounded(t.marginTop, page_.height() / 8);
        const qreal wide = t.frameAcross(qMax(1, columns)), tall = t.frameDown();
        const qreal scale = qMin(wide > 0 ? qMax<qreal>(0, room.across) / wide : 1, tall > 0 ? qMax<qreal>(0, room.down) / tall : 1);
        if (scale < 1)
            t.scaleFrame(scale);
    }

    // The rows among `first` and the nodes after it; a cell outside a row
    // opens one, and rows stand inside whatever the markup put around them.
    void rows(Table& t, xmlNode* first, bool header, std::optional<size_t>& row, Room room)
    {
        for (xmlNode* n = first; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE)
                continue;
            if (named(n, "td") || named(n, "th")) {
                if (!row) {
                    t.rows.emplace_back();
                    t.rows.back().header = header;
                    row = t.rows.size() - 1;
                }
                t.rows[*row].cells.push_back(cell(t, n, named(n, "th"), room));
            } else if (named(n, "tr")) {
                t.rows.emplace_back();
                t.rows.back().header = header;
                t.rows.back().background = style(n).background;
                row = t.rows.size() - 1;
                rows(t, n->children, header, row, room);
                row.reset();
            } else {
                const bool part = named(n, "thead") || named(n, "tbody") || named(n, "tfoot");
                if (part)
                    row.reset();
                rows(t, n->children, part ? named(n, "thead") : header, row, room);
                if (part)
                    row.reset();
            }
        }
    }

    void readTableAttributes(Table& t, const xmlNode* n)
    {
        t.border = devicePixels(attribute(n, "border").toDouble(), device_);
        t.padding = devicePixels(attribute(n, "cellpadding").toDouble(), device_);
        // QTextDocument's spacing when a table names none.
        const QString spacing = attribute(n, "cellspacing");
        t.spacing = devicePixels(spacing.isNull() ? 2 : spacing.toDouble(), device_);
        const Style& s = style(n);
        t.marginTop = devicePixels(s.marginTop, device_);
        t.collapse = s.collapse;
        if (s.fontPoints > 0)
            t.font.setPointSizeF(s.fontPoints);
        const QString w = attribute(n, "width");
        if (w.endsWith(QLatin1Char('%')))
            t.widthPercent = bounded(w.chopped(1).toDouble(), 100);
        else if (!w.isEmpty())
            t.width = bounded(devicePixels(w.toDouble(), device_), page_.width());
        t.centred = attribute(n, "align").compare(QLatin1String("center"), Qt::CaseInsensitive) == 0;
    }

    Cell cell(const Table& t, xmlNode* n, bool header, Room room)
    {
        Cell c;
        c.header = header;
        c.span = spanOf(attribute(n, "colspan"), 1000);
        c.rows = spanOf(attribute(n, "rowspan"), 65534);
        const QString align = attribute(n, "align").toLower();
        c.align = align == QLatin1String("right")    ? Qt::AlignRight
            : align == QLatin1String("center")       ? Qt::AlignHCenter
            : align.isEmpty() && c.header            ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
        const QString valign = attribute(n, "valign").toLower();
        c.valign = valign == QLatin1String("middle") ? Qt::AlignVCenter : valign == QLatin1String("bottom") ? Qt::AlignBottom : Qt::AlignTop;
        const Style& s = style(n);
        c.padTop = bounded(devicePixels(s.paddingTop, device_), qMin(page_.height() / 8, qMax<qreal>(0, room.down)));
        c.rule = bounded(devicePixels(s.rule, device_), qMin(qMin(page_.width(), page_.height()) / 32, qMax<qreal>(0, room.down - c.padTop)));
        c.background = s.background;
        // A box a quarter of a page high holds any form's; a page holds four.
        c.minHeight = bounded(devicePixels(attribute(n, "height").toDouble(), device_), page_.height() / 4);
        const QString width = attribute(n, "width");
        if (width.endsWith(QLatin1Char('%')))
            c.widthPercent = bounded(width.chopped(1).toDouble(), 100);
        c.font = t.font;
        // A font changed only where it differs, so that cells share their fonts.
        if (c.font.bold() != c.header)
            c.font.setBold(c.header);
        if (s.fontPoints > 0)
            c.font.setPointSizeF(s.fontPoints);
        setContent(c, n, s.preWrap, {room.across, room.down - c.padTop - c.rule});
        return c;
    }

    // The lines of text nodes and line breaks, or nullopt where other markup stands among them.
    static std::optional<QString> plainLines(const xmlNode* first, bool preWrap)
    {
        QStringList lines(QString{});
        for (const xmlNode* n = first; n; n = n->next) {
            if (isText(n))
                lines.back() += textOf(n);
            else if (named(n, "br"))
                lines.append(QString());
            else
                return std::nullopt;
        }
        for (QString& line : lines)
            line = preWrap ? line.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), QChar::LineSeparator)
                           : collapseBlanks(line);
        return lines.join(QChar::LineSeparator);
    }

    // A cell in bold or italics throughout is plain text in that face.
    static const xmlNode* wholeFace(const xmlNode* first)
    {
        const xmlNode* face = nullptr;
        for (const xmlNode* n = first; n; n = n->next) {
            if (isText(n) && collapseBlanks(textOf(n)).isEmpty())
                continue;
            if (face || !(named(n, "b") || named(n, "i")))
                return nullptr;
            face = n;
        }
        return face;
    }

    void setContent(Cell& c, xmlNode* n, bool preWrap, Room room)
    {
        const xmlNode* face = wholeFace(n->children);
        std::optional<QString> plain = plainLines(face ? face->children : n->children, preWrap);
        if (plain && face) {
            if (named(face, "b"))
                c.font.setBold(true);
            else
                c.font.setItalic(true);
        }
        if (plain) {
            c.text = *plain;
            if (c.text.isEmpty())
                return;
            // Shaped once: measured on lines as long as they run, painted as laid out last.
            c.lines = shaped(c.text, c.font);
            for (int i = 0; i < c.lines->lineCount(); ++i)
                c.natural = qMax(c.natural, c.lines->lineAt(i).naturalTextWidth());
            return;
        }
        bool tables = false;
        for (const xmlNode* k = n->children; k && !tables; k = k->next)
            tables = named(k, "table");
        if (tables) {
            c.nested = std::make_shared<Stack>();
            for (Block& b : blocks(n->children, c.font, room)) {
                if (b.table)
                    c.nested->items.push_back({nullptr, std::shared_ptr<Table>(std::move(b.table))});
                else
                    c.nested->items.push_back({textDocument(b.text, device_, c.font, c.align), nullptr});
            }
            c.natural = naturalWidth(*c.nested);
            return;
        }
        std::vector<xmlNode*> children;
        for (xmlNode* k = n->children; k; k = k->next)
            children.push_back(k);
        const QString markup = markupOf(doc_, children);
        c.rich = textDocument(preWrap ? QStringLiteral("<div style=\"white-space: pre-wrap\">%1</div>").arg(markup) : markup, device_, c.font,
                              c.align);
        c.natural = c.rich->idealWidth();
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

    // Columns as a browser counts them.
    static void numberColumns(Table& t)
    {
        auto& rows = t.rows;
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
                for (int i = column; i < column + c.span; ++i)
                    busy[size_t(i)] = c.rows;
                column += c.span;
            }
            t.columns = qMax(t.columns, int(busy.size()));
            for (int& b : busy)
                b = qMax(0, b - 1);
        }
        // Columns that no cell's edge parts are one, as browsers count them:
        // a span wider than the cells under it takes no room of its own.
        std::vector<int> index(size_t(t.columns) + 1, 0);
        for (const Row& r : rows)
            for (const Cell& c : r.cells)
                index[size_t(c.column + c.span)] = 1;
        for (size_t i = 1; i < index.size(); ++i)
            index[i] += index[i - 1];
        for (Row& r : rows)
            for (Cell& c : r.cells) {
                const int end = index[size_t(c.column + c.span)];
                c.column = index[size_t(c.column)];
                c.span = end - c.column;
            }
        t.columns = index.back();
    }

    xmlDoc* doc_;
    QPaintDevice& device_;
    QSizeF page_;
    QHash<QString, Style> styles_;
    std::vector<std::pair<QFont, QHash<QString, std::shared_ptr<QTextLayout>>>> shaped_;
};

} // namespace

std::vector<Block> readBody(const QString& html, QPaintDevice& device, QSizeF page, const QFont& font)
{
    // The body is a fragment: read inside a body of its own, text before
    // its first tag is the body's, not a paragraph the parser opens for it.
    const QByteArray utf8 = "<body>" + html.toUtf8() + "</body>";
    const std::unique_ptr<htmlParserCtxt, void (*)(htmlParserCtxtPtr)> parser(htmlNewParserCtxt(), htmlFreeParserCtxt);
    if (!parser)
        throw std::bad_alloc();
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(
        htmlCtxtReadMemory(parser.get(), utf8.constData(), int(utf8.size()), nullptr, "UTF-8",
                           HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NODEFDTD),
        xmlFreeDoc);
    // The parser stops, rather than recovers, at markup nested deeper than
    // it reads, and what follows would be lost without a word.
    if (parser->disableSAX)
        throw LayoutRefused(QStringLiteral("its markup stands too deep inside itself to be read (more than 256 tags)."));
    xmlNode* body = nullptr;
    for (xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr; root && !body; root = root->next)
        for (xmlNode* n = named(root, "html") ? root->children : nullptr; n && !body; n = n->next)
            if (named(n, "body"))
                body = n;
    std::vector<Block> out;
    if (body) {
        dropComments(body);
        holdLengths(body, page * (96.0 / device.logicalDpiY()));
        out = Reader(doc.get(), device, page).blocks(body->children, font);
    }
    if (out.empty())
        out.push_back({});
    return out;
}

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

} // namespace platform::report::layout
