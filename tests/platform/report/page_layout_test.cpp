// How a filled body falls on pages: a long list breaks between its rows, a
// page that continues it starts with its header again, and the text around
// it stands before and after it, never over it.
#include "platform/report/page_layout.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QRegularExpression>
#include <ctime>
#include <gmock/gmock.h>

using platform::report::PageLayout;

namespace {

struct Text {
    int page;
    QPointF at;
    QString text;
};

// Records the texts drawn, where they were drawn, and on which page.
class RecordingEngine : public QPaintEngine {
public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    // Text that starts outside the painter's clip is not on the paper: a PDF leaves it out.
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        if (!painter()->hasClipping() || painter()->clipBoundingRect().contains(p))
            texts.push_back({page, painter()->transform().map(p), item.text()});
    }
    Type type() const override { return User; }
    int page = 0;
    std::vector<Text> texts;
};

// A page of 8 by 10 inches at 300 dots to the inch.
class Paper : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 2400;
        case PdmHeight: return 3000;
        case PdmWidthMM: return 203;
        case PdmHeightMM: return 254;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 300;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }
};

const QSizeF kPage(2400, 3000);

std::vector<Text> paintAll(Paper& paper, const PageLayout& layout)
{
    for (int i = 0; i < layout.pageCount(); ++i) {
        paper.engine.page = i;
        QPainter p(&paper);
        layout.paintPage(p, i);
    }
    return paper.engine.texts;
}

QString listBody(int rows, const QString& afterRows = {})
{
    QString html = QStringLiteral("<h1>Listing</h1><p>Before the list</p>\n"
                                  "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" style=\"margin-top: 8px\">\n"
                                  "<thead><tr style=\"background-color: #e0e0e0\"><th align=\"left\">Code</th><th align=\"left\">Name</th>"
                                  "<th align=\"right\">Amount</th></tr></thead>\n");
    for (int i = 0; i < rows; ++i)
        html += QStringLiteral("<tr><td>R%1</td><td>NAME %1 &amp; SON</td><td align=\"right\">1,%1.00</td></tr>\n").arg(i, 4, 10, QLatin1Char('0'));
    return html + afterRows + QStringLiteral("</table>\n<h2>End</h2><p>After the list</p>");
}

TEST(PageLayout, ALongListBreaksBetweenRowsUnderItsHeaderOnEveryPage)
{
    Paper paper;
    const PageLayout layout(listBody(300, QStringLiteral("<tr><td colspan=\"2\"><b>Total</b></td><td align=\"right\"><b>9.00</b></td></tr>")),
                            paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
    ASSERT_GT(layout.pageCount(), 3);
    const auto texts = paintAll(paper, layout);

    std::vector<int> rowPage;
    std::vector<qreal> headerY(size_t(layout.pageCount()), -1);
    std::vector<qreal> lastRowY(size_t(layout.pageCount()), -1);
    const Text* total = nullptr;
    const Text* after = nullptr;
    const Text* before = nullptr;
    for (const Text& t : texts) {
        EXPECT_LT(t.at.y(), kPage.height()) << t.text.toStdString();
        if (t.text == QLatin1String("Code"))
            headerY[size_t(t.page)] = t.at.y();
        else if (t.text.startsWith(QLatin1Char('R'))) {
            EXPECT_EQ(t.text, QStringLiteral("R%1").arg(int(rowPage.size()), 4, 10, QLatin1Char('0'))) << "rows in order, each once";
            rowPage.push_back(t.page);
            EXPECT_GT(t.at.y(), headerY[size_t(t.page)]) << "under the header of its page";
            lastRowY[size_t(t.page)] = t.at.y();
        } else if (t.text.startsWith(QLatin1String("NAME 0007"))) {
            EXPECT_EQ(t.text, QStringLiteral("NAME 0007 & SON"));
        } else if (t.text == QLatin1String("Total"))
            total = &t;
        else if (t.text.contains(QLatin1String("After the list")))
            after = &t;
        else if (t.text.contains(QLatin1String("Before the list")))
            before = &t;
    }
    ASSERT_EQ(rowPage.size(), 300u);
    for (int page = 0; page < layout.pageCount(); ++page)
        EXPECT_GE(headerY[size_t(page)], 0) << "page " << page << " repeats the header";
    EXPECT_EQ(rowPage.front(), 0);
    EXPECT_EQ(rowPage.back(), layout.pageCount() - 1);
    ASSERT_TRUE(before && total && after);
    EXPECT_EQ(before->page, 0);
    EXPECT_LT(before->at.y(), headerY[0]);
    EXPECT_EQ(total->page, layout.pageCount() - 1);
    EXPECT_GT(total->at.y(), lastRowY.back());
    EXPECT_EQ(after->page, layout.pageCount() - 1);
    EXPECT_GT(after->at.y(), total->at.y() + 20) << "the text after the list starts below it";

    ASSERT_EQ(layout.headings().size(), 2);
    EXPECT_EQ(layout.headings()[0].page, 0);
    EXPECT_EQ(layout.headings()[1].text, QStringLiteral("End"));
    EXPECT_EQ(layout.headings()[1].page, layout.pageCount() - 1);
}

// Lists of a few rows and of exactly a page, one after another: each starts
// below what came before, and a list that does not fit starts a page.
TEST(PageLayout, ListsFollowOneAnotherWithoutOverlapping)
{
    Paper paper;
    const PageLayout one(listBody(1), paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
    EXPECT_EQ(one.pageCount(), 1);
    const PageLayout empty(listBody(0), paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
    EXPECT_EQ(empty.pageCount(), 1);

    const PageLayout two(listBody(40) + listBody(40), paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
    const auto texts = paintAll(paper, two);
    std::vector<std::pair<int, qreal>> order; // page and height of every row, in the order painted
    for (const Text& t : texts)
        if (t.text.startsWith(QLatin1Char('R')) || t.text.contains(QLatin1String("the list")))
            order.push_back({t.page, t.at.y()});
    ASSERT_EQ(order.size(), 84u);
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_TRUE(order[i].first > order[i - 1].first || order[i].second > order[i - 1].second) << i;
}

// A cell too long for its column wraps inside it rather than running into the next.
TEST(PageLayout, ALongCellWrapsInsideItsColumn)
{
    Paper paper;
    const QString longName = QStringLiteral("VERY LONG DESCRIPTION ").repeated(12).trimmed();
    const PageLayout layout(QStringLiteral("<table width=\"100%\" border=\"1\" cellpadding=\"2\"><thead><tr><th width=\"20%\">Code</th>"
                                           "<th width=\"60%\">Name</th><th width=\"20%\">Amount</th></tr></thead>"
                                           "<tr><td>A1</td><td>%1</td><td align=\"right\">5.00</td></tr></table>")
                                .arg(longName),
                            paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
    const auto texts = paintAll(paper, layout);
    qreal amountX = 0;
    QString drawn;
    for (const Text& t : texts) {
        if (t.text == QLatin1String("5.00"))
            amountX = t.at.x();
        else if (t.text.contains(QLatin1String("VERY")))
            drawn += t.text;
    }
    EXPECT_GT(amountX, kPage.width() * 0.8);
    EXPECT_EQ(drawn.simplified().remove(QLatin1Char(' ')), QString(longName).remove(QLatin1Char(' ')));
    for (const Text& t : texts) {
        if (t.text.contains(QLatin1String("VERY"))) {
            EXPECT_LT(t.at.x(), kPage.width() * 0.8) << "inside its own column";
        }
    }
}

// A paper's findings side by side: a table of two cells, each holding
// tables. Every text stands once, inside its own column.
TEST(PageLayout, TablesInsideACellStandInTheirOwnColumn)
{
    Paper paper;
    auto findings = [](const QString& name, int rows) {
        QString t = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"1\" style=\"border-collapse: collapse\">"
                                   "<tr><th align=\"left\">%1</th><th>VALUE</th></tr>")
                        .arg(name);
        for (int i = 0; i < rows; ++i)
            t += QStringLiteral("<tr><td>%1 %2</td><td align=\"center\"><b>%3 mm</b></td></tr>").arg(name).arg(i).arg(i + 10);
        return t + QStringLiteral("</table>");
    };
    const PageLayout layout(QStringLiteral("<p>QUANTITATIVE</p><table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                                           "<td width=\"49%\" valign=\"top\">%1<div style=\"height: 6px\"></div>%2</td><td width=\"2%\"></td>"
                                           "<td valign=\"top\">%3</td></tr></table><p>INTERPRETATION</p>")
                                .arg(findings(QStringLiteral("LEFTA"), 5), findings(QStringLiteral("LEFTB"), 3), findings(QStringLiteral("RIGHT"), 6)),
                            paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
    ASSERT_EQ(layout.pageCount(), 1);
    const auto texts = paintAll(paper, layout);
    QStringList seen;
    qreal tableTop = 1e9, tableBottom = 0, interpretation = 0, leftB = 0, leftA = 0;
    for (const Text& t : texts) {
        seen << t.text;
        if (t.text.startsWith(QLatin1String("LEFT"))) {
            EXPECT_LT(t.at.x(), kPage.width() * 0.49) << t.text.toStdString();
        }
        if (t.text.startsWith(QLatin1String("RIGHT"))) {
            EXPECT_GT(t.at.x(), kPage.width() * 0.51) << t.text.toStdString();
        }
        if (t.text.startsWith(QLatin1String("LEFT")) || t.text.startsWith(QLatin1String("RIGHT"))) {
            tableTop = qMin(tableTop, t.at.y());
            tableBottom = qMax(tableBottom, t.at.y());
        }
        if (t.text == QLatin1String("LEFTA 4"))
            leftA = t.at.y();
        if (t.text == QLatin1String("LEFTB"))
            leftB = t.at.y();
        if (t.text == QLatin1String("INTERPRETATION"))
            interpretation = t.at.y();
    }
    for (const QString& name : {QStringLiteral("LEFTA 4"), QStringLiteral("LEFTB 2"), QStringLiteral("RIGHT 5"), QStringLiteral("14 mm")})
        EXPECT_EQ(seen.count(name), name == QLatin1String("14 mm") ? 2 : 1) << name.toStdString();
    EXPECT_GT(leftB, leftA) << "the second table of a cell stands under the first";
    EXPECT_GT(interpretation, tableBottom) << "the text after the table starts below it";
}

// A block of findings longer than a page runs on to the next pages, each of
// its columns breaking between its own rows: every row once, in order, none
// below the page's bottom.
TEST(PageLayout, ABlockTallerThanAPageRunsOnBetweenTheRowsOfEachColumn)
{
    Paper paper;
    auto rows = [](const QString& name, int count) {
        QString t = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" style=\"border-collapse: collapse\">");
        for (int i = 0; i < count; ++i)
            t += QStringLiteral("<tr><td>%1%2</td><td>Within normal limits</td></tr>").arg(name).arg(i, 3, 10, QLatin1Char('0'));
        return t + QStringLiteral("</table>");
    };
    const PageLayout layout(QStringLiteral("<h1>Report</h1><table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"50%\" valign=\"top\">%1</td>"
                                           "<td valign=\"top\">%2</td></tr></table><p>After the block</p>")
                                .arg(rows(QStringLiteral("L"), 150), rows(QStringLiteral("R"), 90)),
                            paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
    ASSERT_GE(layout.pageCount(), 2);
    const auto texts = paintAll(paper, layout);
    const qreal lineHeight = QFontMetricsF(QFont(QStringLiteral("Sans Serif"), 10), &paper).height();
    std::map<QChar, std::vector<std::pair<int, qreal>>> column;
    const Text* after = nullptr;
    for (const Text& t : texts) {
        EXPECT_LT(t.at.y(), kPage.height()) << t.text.toStdString();
        if (t.text.size() == 4 && (t.text[0] == QLatin1Char('L') || t.text[0] == QLatin1Char('R')))
            column[t.text[0]].push_back({t.page, t.at.y()});
        else if (t.text.contains(QLatin1String("After the block")))
            after = &t;
    }
    ASSERT_EQ(column[QLatin1Char('L')].size(), 150u);
    ASSERT_EQ(column[QLatin1Char('R')].size(), 90u);
    for (const auto& [name, placed] : column)
        for (size_t i = 1; i < placed.size(); ++i) {
            EXPECT_TRUE(placed[i].first > placed[i - 1].first || placed[i].second >= placed[i - 1].second + lineHeight) << "row " << i;
            EXPECT_LE(placed[i].first, placed[i - 1].first + 1) << "no page skipped";
        }
    EXPECT_GT(column[QLatin1Char('L')].back().first, 0) << "the longer column goes on over the pages";
    ASSERT_TRUE(after);
    EXPECT_EQ(after->page, layout.pageCount() - 1);
    EXPECT_GT(after->at.y(), column[QLatin1Char('L')].back().second);
}

// Header cells spanning rows and columns: every cell below stands in the
// column the header gives it, and a header's lines stay its lines.
TEST(PageLayout, CellsSpanningRowsAndColumnsKeepTheColumnsUnderThem)
{
    Paper paper;
    const PageLayout layout(QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"1\" style=\"border-collapse: collapse\">"
                                           "<tr><th rowspan=\"2\" align=\"left\">VALVE</th><th rowspan=\"2\">Vmax<br>m/sec</th><th colspan=\"2\">REGURGITATION</th></tr>"
                                           "<tr><th align=\"left\">VTIHEAD</th><th align=\"left\">VCHEAD</th></tr>"
                                           "<tr><td>TRICUSPID</td><td>1.5</td><td>VTIVALUE</td><td>VCVALUE</td></tr></table>"),
                            paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
    std::map<QString, QPointF> at;
    for (const Text& t : paintAll(paper, layout))
        at[t.text] = t.at;
    for (const char* name : {"VALVE", "TRICUSPID", "VTIHEAD", "VTIVALUE", "VCHEAD", "VCVALUE", "REGURGITATION"})
        ASSERT_TRUE(at.count(QLatin1String(name))) << name;
    EXPECT_NEAR(at["VTIHEAD"].x(), at["VTIVALUE"].x(), 1);
    EXPECT_NEAR(at["VCHEAD"].x(), at["VCVALUE"].x(), 1);
    EXPECT_NEAR(at["VALVE"].x(), at["TRICUSPID"].x(), 1);
    ASSERT_TRUE(at.count(QStringLiteral("m/sec")));
    EXPECT_GT(at["m/sec"].y(), at["Vmax"].y()) << "a line break inside a cell starts a line";
    EXPECT_LT(at["VALVE"].y(), at["VTIHEAD"].y());
    EXPECT_GT(at["TRICUSPID"].y(), at["VTIHEAD"].y());
}

// Columns whose longest words are wider than the page together: the table
// stays on the page and its words break inside, as typed lines stay lines.
TEST(PageLayout, ATableWhoseWordsDoNotFitStaysOnThePage)
{
    Paper paper;
    QString cells;
    for (int i = 0; i < 16; ++i)
        cells += QStringLiteral("<td>Incompressible%1</td>").arg(i);
    const PageLayout layout(QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" style=\"border-collapse: collapse\">"
                                           "<tr>%1</tr><tr><td colspan=\"16\" style=\"white-space: pre-wrap\">FIRST LINE\nSECOND LINE</td></tr></table>")
                                .arg(cells),
                            paper, kPage, QFont(QStringLiteral("Sans Serif"), 14));
    QString drawn;
    qreal first = 0, second = 0;
    for (const Text& t : paintAll(paper, layout)) {
        EXPECT_LT(t.at.x(), kPage.width()) << t.text.toStdString();
        drawn += t.text;
        if (t.text.startsWith(QLatin1String("FIRST")))
            first = t.at.y();
        if (t.text.startsWith(QLatin1String("SECOND")))
            second = t.at.y();
    }
    EXPECT_TRUE(drawn.remove(QChar::LineSeparator).contains(QLatin1String("Incompressible15")));
    EXPECT_GT(second, first) << "a line kept as typed starts a line of its own";
}

} // namespace

namespace {

QStringList linesOf(const std::vector<Text>& texts, const QString& prefix, int* offPage = nullptr)
{
    QStringList lines;
    for (const Text& t : texts) {
        if (offPage && (t.at.y() < 0 || t.at.y() > kPage.height()))
            ++*offPage;
        for (const QString& part : t.text.split(QChar::LineSeparator))
            if (part.startsWith(prefix))
                lines << part.trimmed();
    }
    return lines;
}

QStringList numbered(const QString& prefix, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("%1%2").arg(prefix).arg(i, 3, 10, QLatin1Char('0'));
    return out;
}

// Many short blocks after a table, as the ledger's lines follow its patient
// block: every line on the pages, once and in order, none below a page.
TEST(PageLayout, TextAfterATableIsLaidOutAndPaginatedWhole)
{
    const QString tables[] = {
        QStringLiteral("<table width=\"100%\"><tr><td>Patient</td><td>SANTOS</td></tr></table>"),
        QStringLiteral("<table width=\"100%\"><thead><tr><th>Code</th></tr></thead><tr><td>A1</td></tr></table>"),
    };
    QString paragraphs, pre = QStringLiteral("<pre style=\"white-space: pre-wrap\">");
    for (const QString& line : numbered(QStringLiteral("LINE"), 120))
        paragraphs += QStringLiteral("<p>%1</p>\n").arg(line);
    for (const QString& line : numbered(QStringLiteral("LINE"), 200))
        pre += line + QLatin1Char('\n');
    pre += QStringLiteral("</pre>");
    for (const QString& table : tables)
        for (const auto& [after, count] : {std::pair{paragraphs, 120}, {pre, 200}}) {
            Paper paper;
            const PageLayout layout(table + after + QStringLiteral("<p>TOTALS</p>"), paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
            int offPage = 0;
            EXPECT_EQ(linesOf(paintAll(paper, layout), QStringLiteral("LINE"), &offPage), numbered(QStringLiteral("LINE"), count)) << count;
            EXPECT_EQ(offPage, 0);
            EXPECT_GE(layout.pageCount(), count / 60);
            int totalsPage = -1;
            for (const Text& t : paper.engine.texts)
                if (t.text == QLatin1String("TOTALS"))
                    totalsPage = t.page;
            EXPECT_EQ(totalsPage, layout.pageCount() - 1) << "the totals close the last page";
        }
}

// Running text long enough that QTextDocument lays it out in steps, on pages
// that leave under a line to spare: a step that resumes where a page's last
// line ends must not take that spot for the next page, or the line after it
// stands across the two pages and is drawn on both.
TEST(PageLayout, EveryLineOfALongTextStandsWholeOnOnePage)
{
    Paper paper;
    const QFont font(QStringLiteral("Sans Serif"), 10);
    QTextDocument probe;
    probe.documentLayout()->setPaintDevice(&paper);
    probe.setDefaultFont(font);
    probe.setHtml(QStringLiteral("<pre>LINE</pre>"));
    const QTextLine first = probe.begin().layout()->lineAt(0);
    const qreal line = first.height();
    const QSizeF page(kPage.width(), 40 * line + line / 8);
    const QStringList lines = numbered(QStringLiteral("LINE"), 3000);
    const PageLayout layout(QStringLiteral("<pre>") + lines.join(QLatin1Char('\n')) + QStringLiteral("</pre>"), paper, page, font);
    std::vector<std::string> misplaced;
    QStringList seen;
    for (const Text& t : paintAll(paper, layout)) {
        seen << t.text;
        if (t.at.y() - first.ascent() < -0.5 || t.at.y() + first.descent() > page.height() + 0.5)
            misplaced.push_back(t.text.toStdString() + " on page " + std::to_string(t.page) + " at " + std::to_string(t.at.y()));
    }
    EXPECT_EQ(seen.size(), lines.size());
    EXPECT_TRUE(seen == lines) << "each line once, in order";
    EXPECT_THAT(misplaced, testing::IsEmpty()) << "lines across the foot of a page " << page.height();
    EXPECT_EQ(layout.pageCount(), 75);
}

// A slip's title in a layout table, a heading in a table inside a cell and
// one in a row after a long list: each in the tree, in order, on its page.
TEST(PageLayout, HeadingsInTablesAreGatheredWithTheirPages)
{
    Paper paper;
    QString list = QStringLiteral("<table width=\"100%\"><thead><tr><th>Code</th></tr></thead>");
    for (int i = 0; i < 200; ++i)
        list += QStringLiteral("<tr><td>R%1</td></tr>").arg(i);
    list += QStringLiteral("</table>");
    const PageLayout layout(QStringLiteral("<table width=\"100%\"><tr><td><h1>CITY HOSPITAL</h1><p>Address</p></td>"
                                           "<td align=\"right\"><h2>ASSESSMENT SLIP</h2></td></tr></table>"
                                           "<table><tr><td><table><tr><td><h3>NESTED</h3></td></tr></table></td></tr></table>")
                                + list
                                + QStringLiteral("<table width=\"100%\"><tr><td><h2>SIGNATURES</h2></td></tr></table><h2>END</h2>"),
                            paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
    ASSERT_GT(layout.pageCount(), 1);
    std::vector<std::tuple<int, QString, int>> seen;
    for (const auto& h : layout.headings())
        seen.emplace_back(h.level, h.text, h.page);
    const int last = layout.pageCount() - 1;
    EXPECT_EQ(seen, (std::vector<std::tuple<int, QString, int>>{{1, QStringLiteral("CITY HOSPITAL"), 0},
                                                                 {2, QStringLiteral("ASSESSMENT SLIP"), 0},
                                                                 {3, QStringLiteral("NESTED"), 0},
                                                                 {2, QStringLiteral("SIGNATURES"), last},
                                                                 {2, QStringLiteral("END"), last}}));
}

// Tables a template may hold by mistake: frames that fill a page, rows
// taller than one, spans near the largest integer. Each lays out, in
// bounded time, and prints its texts once.
TEST(PageLayout, HostileTablesLayOutAndPrintTheirTextOnce)
{
    const char* const cases[] = {
        "<table cellpadding=\"2000\"><tr><td>ALPHA</td></tr></table>",
        "<table><tr><td>ALPHA</td></tr><tr><td style=\"padding-top: 4000px\">BETA</td></tr></table>",
        "<table><tr><td height=\"5000\"><table></table></td><td>ALPHA</td></tr></table>",
        "<table border=\"3\" cellpadding=\"9\"><tr><td height=\"9000\"><table><tr><td height=\"9000\">ALPHA</td></tr></table></td></tr></table>",
        "<table><tr><td rowspan=\"2147483647\" colspan=\"2147483647\">ALPHA</td><td>BETA</td></tr><tr><td>GAMMA</td></tr></table>",
        "<table><tr><td rowspan=\"99999999999\" colspan=\"-5\">ALPHA</td></tr><tr><td colspan=\"4x\">BETA</td></tr></table>",
        "<table><tr><td><table><tr><td><table><tr><td><table></table>ALPHA</td></tr></table></td></tr></table></td></tr></table>",
    };
    for (const char* html : cases) {
        Paper paper;
        const PageLayout layout(QString::fromLatin1(html), paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
        EXPECT_LT(layout.pageCount(), 50) << html;
        // A frame wider than the page leaves a letter to a line.
        QString seen;
        for (const Text& t : paintAll(paper, layout))
            seen += t.text;
        seen.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const char* word : {"ALPHA", "BETA", "GAMMA"})
            EXPECT_EQ(seen.count(QLatin1String(word)), QString::fromLatin1(html).count(QLatin1String(word))) << html << " " << word;
    }
}

// A row of a table inside a cell taller than a page: its lines run on over
// the pages, painted where pagination cut them, each once and in order.
TEST(PageLayout, AnInnerRowTallerThanAPageIsPaintedOverThePagesItIsCutAcross)
{
    const QStringList lines = numbered(QStringLiteral("IN"), 150);
    const QString cells[] = {
        lines.join(QStringLiteral("<br>")),                                                                      // plain lines
        QStringLiteral("<p>%1</p>").arg(lines.join(QStringLiteral("</p><p>"))),                                 // markup
        QStringLiteral("<table><tr><td>%1</td><td>x</td></tr></table>").arg(lines.join(QStringLiteral("<br>"))), // a table deeper
    };
    for (const QString& cell : cells) {
        Paper paper;
        const PageLayout layout(QStringLiteral("<p>Before</p><table width=\"100%\"><tr><td valign=\"top\"><table border=\"1\"><tr><td>%1</td></tr>"
                                               "<tr><td>LAST ROW</td></tr></table></td><td>SIDE</td></tr></table><p>AFTER</p>")
                                    .arg(cell),
                                paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
        EXPECT_GE(layout.pageCount(), 3);
        const auto texts = paintAll(paper, layout);
        int offPage = 0;
        EXPECT_EQ(linesOf(texts, QStringLiteral("IN"), &offPage), lines) << cell.left(40).toStdString();
        EXPECT_EQ(offPage, 0);
        EXPECT_EQ(linesOf(texts, QStringLiteral("LAST ROW")).size(), 1);
    }
}

// Rows a span binds together, or a header, that leave a page no room: the
// pages cut through them, each of their lines painted once, in order, on a page.
TEST(PageLayout, RowsTooTallForAnyPageAreCutByThePagesTheyRunOver)
{
    const QStringList lines = numbered(QStringLiteral("IN"), 150);
    const QString block = lines.join(QStringLiteral("<br>"));
    const QString tables[] = {
        QStringLiteral("<table border=\"1\"><tr><td rowspan=\"2\">%1</td><td>SIDE</td></tr><tr><td>LAST ROW</td></tr></table>").arg(block),
        QStringLiteral("<table border=\"1\"><tr><td rowspan=\"2\" height=\"9000\">SIDE</td><td>%1</td></tr><tr><td>LAST ROW</td></tr></table>")
            .arg(block),
        QStringLiteral("<table border=\"1\"><thead><tr><th>%1</th></tr></thead><tr><td>SIDE</td></tr><tr><td>LAST ROW</td></tr></table>").arg(block),
    };
    for (const QString& table : tables) {
        Paper paper;
        const PageLayout layout(QStringLiteral("<p>Before</p>") + table + QStringLiteral("<p>AFTER</p>"), paper, kPage,
                                QFont(QStringLiteral("Sans Serif"), 10));
        EXPECT_GE(layout.pageCount(), 3);
        const auto texts = paintAll(paper, layout);
        int offPage = 0;
        EXPECT_EQ(linesOf(texts, QStringLiteral("IN"), &offPage), lines) << table.left(60).toStdString();
        EXPECT_EQ(offPage, 0);
        for (const QString& once : {QStringLiteral("SIDE"), QStringLiteral("LAST ROW"), QStringLiteral("AFTER")})
            EXPECT_EQ(linesOf(texts, once).size(), 1) << table.left(60).toStdString() << " " << once.toStdString();
    }
}

} // namespace

namespace {

// A table that fits its page only with its long values wrapped: every
// column keeps its longest word, and a short value or a unit in
// parentheses that its column was sized for stays on its line.
TEST(PageLayout, AColumnIsNeverNarrowerThanItsLongestWordOrTheShortValueItWasSizedFor)
{
    const QString labels[] = {QStringLiteral("PSV (cm/s)"), QStringLiteral("EDV (cm/s)"), QStringLiteral("RI"), QStringLiteral("AT (ms)")};
    QString head;
    for (const QString& label : labels)
        head += QStringLiteral("<th>%1</th>").arg(label);
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\" style=\"border-collapse: collapse; font-size: 9pt\">"
                                  "<tr><th colspan=\"4\">RIGHT</th><th></th><th colspan=\"4\">LEFT</th></tr>"
                                  "<tr>%1<th>Renal Artery Segment</th>%1</tr>")
                       .arg(head);
    for (const char* segment : {"Origin", "Proximal", "Mid"})
        html += QStringLiteral("<tr><td>THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG AGAIN AND AGAIN</td><td></td><td>0.63</td><td></td>"
                               "<td align=\"center\"><b>%1</b></td><td></td><td>44.0</td><td></td><td></td></tr>")
                    .arg(QLatin1String(segment));
    html += QStringLiteral("<tr>%1<th>Renal Parenchyma</th>%1</tr></table>").arg(head);
    for (const qreal width : {2266.0, 1900.0}) {
        Paper paper;
        const PageLayout layout(html, paper, QSizeF(width, kPage.height()), QFont(QStringLiteral("Sans Serif"), 10));
        QStringList painted;
        for (const Text& t : paintAll(paper, layout))
            painted << t.text.trimmed();
        for (const auto& [whole, count] : {std::pair{"(cm/s)", 8}, {"AT (ms)", 4}, {"Parenchyma", 1}, {"Segment", 1}, {"Proximal", 1}}) {
            int seen = 0;
            for (const QString& t : painted)
                seen += int(t.count(QLatin1String(whole)));
            EXPECT_EQ(seen, count) << whole << " at " << width << " in " << painted.join(QLatin1Char('|')).toStdString();
        }
    }
}

} // namespace

namespace {

// Cells of one text are shaped once: a column that breaks the text and one
// that holds it on a line each print it whole, in every row.
TEST(PageLayout, ATextRepeatedInColumnsOfOtherWidthsPrintsWholeInEach)
{
    const QString value = QStringLiteral("ECHOCARDIOGRAM TWO DIMENSIONAL WITH DOPPLER");
    QString html = QStringLiteral("<table width=\"100%\" border=\"1\"><thead><tr><th width=\"12%\">NARROW</th><th>WIDE</th></tr></thead>");
    for (int i = 0; i < 3; ++i)
        html += QStringLiteral("<tr><td>%1</td><td>%1</td></tr>").arg(value);
    Paper paper;
    const PageLayout layout(html + QStringLiteral("</table>"), paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
    QString narrow;
    int whole = 0;
    for (const Text& t : paintAll(paper, layout)) {
        if (t.text.trimmed() == value)
            ++whole;
        else if (t.at.x() < kPage.width() * 0.12 && t.text != QLatin1String("NARROW"))
            narrow += t.text.trimmed() + QLatin1Char(' ');
    }
    EXPECT_EQ(whole, 3) << "on one line in the wide column";
    EXPECT_EQ(narrow.simplified(), QStringList(3, value).join(QLatin1Char(' '))) << "broken between its words in the narrow one";
}

} // namespace

namespace {

// A word longer than its column of a width in percent: it breaks inside its
// own column, in order and on the page, and the other columns keep their words.
TEST(PageLayout, AWordLongerThanItsColumnBreaksThereAndTheOthersKeepTheirWords)
{
    QString giant;
    for (int i = 0; i < 40; ++i)
        giant += QStringLiteral("W%1").arg(i, 5, 10, QLatin1Char('0'));
    Paper paper;
    const PageLayout layout(QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" border=\"1\" style=\"border-collapse: collapse; font-size: 8pt\">"
                                           "<tr><th align=\"left\">M-MODE</th><th width=\"28%\">RESULT</th><th width=\"34%\">NORMAL VALUES (cm)</th></tr>"
                                           "<tr><td>LVID (ed)</td><td align=\"center\"><b>4.8</b></td><td align=\"center\">%1</td></tr></table>")
                                .arg(giant),
                            paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
    QStringList painted;
    QString pieces;
    for (const Text& t : paintAll(paper, layout)) {
        EXPECT_GE(t.at.x(), 0) << t.text.toStdString();
        EXPECT_LT(t.at.x(), kPage.width()) << t.text.toStdString();
        painted << t.text.trimmed();
        if (t.text.startsWith(QLatin1Char('W')) || (t.text.at(0).isDigit() && t.text != QLatin1String("4.8")))
            pieces += t.text.trimmed();
    }
    EXPECT_EQ(pieces, giant);
    for (const char* whole : {"M-MODE", "RESULT", "NORMAL VALUES (cm)", "LVID (ed)", "4.8"})
        EXPECT_TRUE(painted.contains(QLatin1String(whole))) << whole;
}

} // namespace

namespace {

// A cell of markup, its word longer than any column the page leaves it,
// breaks the word inside the column rather than run it over the next one.
TEST(PageLayout, AWordTooLongForAnyColumnBreaksInsideACellOfMarkup)
{
    QString giant;
    for (int i = 0; i < 12; ++i)
        giant += QStringLiteral("W%1").arg(i, 4, 10, QLatin1Char('0'));
    Paper paper;
    const QFont font(QStringLiteral("Sans Serif"), 14);
    const PageLayout layout(QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\"><tr>"
                                           "<td><b>Left</b><br>[L%1]</td><td><b>Right</b><br>[R%1]</td></tr></table>")
                                .arg(giant),
                            paper, kPage, font);
    const QFontMetricsF metrics(font, &paper);
    QString left, right;
    qreal leftEnd = 0, rightStart = kPage.width(), rightEnd = 0;
    for (const Text& t : paintAll(paper, layout)) {
        const QString s = t.text.trimmed();
        if (s == QLatin1String("Right"))
            rightStart = t.at.x();
        else if (s != QLatin1String("Left")) {
            (rightStart < kPage.width() ? right : left) += s;
            qreal& end = rightStart < kPage.width() ? rightEnd : leftEnd;
            end = qMax(end, t.at.x() + metrics.horizontalAdvance(s));
        }
    }
    EXPECT_EQ(left, QStringLiteral("[L%1]").arg(giant));
    EXPECT_EQ(right, QStringLiteral("[R%1]").arg(giant));
    EXPECT_LE(leftEnd, rightStart + 1);
    EXPECT_LE(rightEnd, kPage.width() + 1);
}

} // namespace

// Comments, quoted attributes, entities and tags left open are read as
// an HTML reader reads them, in running text and in tables alike: a
// comment prints nothing and hides nothing after it.
TEST(PageLayout, MarkupIsReadAlikeInTextAndTablesAndACommentPrintsNothing)
{
    const struct {
        const char* html;
        QStringList printed; // in order
    } cases[] = {
        {"<p>Before</p><!-- <table><tr><td>HIDDEN</td></tr></table> --><p>After</p>", {"Before", "After"}},
        {"<!-- <table> --><p>Shown</p><table><tr><td>CELL</td></tr></table><p>Tail</p>", {"Shown", "CELL", "Tail"}},
        {"<table><tr><td>A<!-- B --></td><td><!-- <table><tr><td>X</td></tr></table> -->C</td></tr></table><p>Tail</p>", {"A", "C", "Tail"}},
        {"<table><tr><td>A</td><!-- </table> --><td>B</td></tr></table><!-- <b> -->Tail", {"A", "B", "Tail"}},
        {"<table><tr><td title=\"x>y\">ALPHA</td><td title='<table>'>BETA</td></tr></table>", {"ALPHA", "BETA"}},
        {"<TABLE><TR><TD>One &amp; two</TD><Td>&#x41;&#66;&eacute;</tD></TR></TABLE>", {"One & two", "ABé"}},
        {"<table><tr><td>one<td>two<tr><td>three</table>Tail", {"one", "two", "three", "Tail"}},
        {"<table><tr><td><table><tr><td>in<!-- <table><tr><td>X</td></tr></table> --></td></tr></table>out</td></tr></table>", {"in", "out"}},
    };
    for (const auto& c : cases) {
        Paper paper;
        const PageLayout layout(QString::fromUtf8(c.html), paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
        QStringList seen;
        for (const Text& t : paintAll(paper, layout))
            if (!t.text.trimmed().isEmpty())
                seen << t.text.trimmed();
        EXPECT_EQ(seen, c.printed) << c.html;
    }
}

// Lengths no page can hold, at any depth: each is held to what a page
// holds, so that the body lays out in moments, on no more pages than its
// text needs, with every word of it printed once and on its page.
TEST(PageLayout, LengthsBeyondAPageAreHeldToWhatAPageHolds)
{
    QString deep = QStringLiteral("DEEP");
    for (int i = 56; i >= 0; --i)
        deep = QStringLiteral("<table border=\"1\" cellpadding=\"2\"><tr><td>LEVEL%1X</td><td>%2</td></tr></table>").arg(i).arg(deep);
    const struct {
        QString html;
        int pages; // at most
    } cases[] = {
        {"<table border=\"2147483647\"><tr><td>ALPHA</td><td>BETA</td></tr></table>", 1},
        {"<table><tr><td><table><tr><td height=\"2147483647\">ALPHA</td></tr></table></td></tr></table><p>BETA</p>", 1},
        {"<table cellpadding=\"2147483647\"><tr><td>ALPHA</td></tr><tr><td>BETA</td></tr></table>", 1},
        {"<table cellspacing=\"2147483647\"><tr><td>ALPHA</td><td>BETA</td></tr></table>", 1},
        {"<table><tr><td height=\"5000\"><table cellspacing=\"0\"></table></td><td>ALPHA</td></tr></table>", 1},
        {"<table style=\"margin-top: 3000px\" cellpadding=\"2500\" cellspacing=\"2200\" border=\"2100\"><tr>"
         "<td style=\"padding-top: 9000px; border-top: 4000px solid black\" height=\"2400\">ALPHA</td></tr></table>"
         "<table style=\"margin-top: 2000000px\"><tr><td width=\"99999%\">BETA</td></tr></table>", 1},
        {"<table border=\"1e309\" cellpadding=\"nan\" cellspacing=\"-7\" width=\"-5\"><tr><td width=\"1e309%\" height=\"inf\">ALPHA</td></tr></table>", 1},
        {"<table><tr><td height=\"5000\">ALPHA</td></tr><tr><td height=\"5000\"></td></tr><tr><td height=\"5000\"></td></tr>"
         "<tr><td height=\"5000\"><table cellspacing=\"0\"></table></td></tr><tr><td height=\"5000\">BETA</td></tr></table>", 2},
        {"<div><table cellpadding=\"2147483647\" cellspacing=\"2147483647\"><tr><td height=\"1e9\">ALPHA</td></tr></table></div>", 1},
        {deep, 3},
    };
    for (const auto& c : cases) {
        Paper paper;
        const std::clock_t start = std::clock();
        const PageLayout layout(c.html, paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
        const auto texts = paintAll(paper, layout);
        EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 2.0) << c.html.left(300).toStdString();
        EXPECT_LE(layout.pageCount(), c.pages) << c.html.left(300).toStdString();
        QString seen;
        for (const Text& t : texts) {
            seen += t.text;
            EXPECT_TRUE(QRectF(QPointF(0, 0), kPage).contains(t.at)) << t.text.toStdString() << " at " << t.at.x() << "," << t.at.y() << " off its page in " << c.html.left(300).toStdString();
        }
        seen.remove(QRegularExpression(QStringLiteral("\\s")));
        for (auto it = QRegularExpression(QStringLiteral(">([A-Z0-9]+)<")).globalMatch(c.html); it.hasNext();) {
            const QString word = it.next().captured(1);
            EXPECT_EQ(seen.count(word), 1) << word.toStdString() << " in " << c.html.left(300).toStdString();
        }
    }
}

namespace {

// The words of a text, as a reader of the paper tells them apart.
QStringList wordsOf(const QString& text) { return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// A clinical diagnosis full of ligatures ("fi", "fl", "ff"), wrapped in its
// cell at widths from narrow to wide: each line holds whole words only, and
// together the lines hold the text, every word once and in order.
TEST(PageLayout, AWrappedCellBreaksBetweenWordsWhateverLigaturesItsLinesHold)
{
    const QString diagnosis = QStringLiteral(
        "Hypertensive cardiovascular disease; coronary artery disease, on beta blockers; first office visit for "
        "effort angina, affluent staff officer; mitral and aortic insufficiency with reflux; referred by Dr. O'Brien "
        "for a fluoroscopy-guided official reflow study.\nDifficult flow, effusion, offset filling, fluffy findings.");
    // From the narrowest that holds its longest word, "fluoroscopy-guided".
    for (const int percent : {35, 45, 60, 80, 100}) {
        Paper paper;
        const PageLayout layout(QStringLiteral("<table width=\"%1%\" cellspacing=\"0\" cellpadding=\"2\"><tr><td width=\"24%\"><b>Clinical Diagnosis:</b></td>"
                                               "<td colspan=\"3\" style=\"white-space: pre-wrap\">%2</td></tr></table>")
                                    .arg(percent)
                                    .arg(diagnosis),
                                paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
        const QStringList words = wordsOf(diagnosis);
        QStringList printed;
        int lines = 0;
        for (const Text& t : paintAll(paper, layout)) {
            if (t.text.trimmed() == QLatin1String("Clinical Diagnosis:") || t.text.trimmed() == QLatin1String("Clinical")
                || t.text.trimmed() == QLatin1String("Diagnosis:"))
                continue;
            ++lines;
            for (const QString& word : wordsOf(t.text))
                EXPECT_TRUE(words.contains(word)) << "\"" << word.toStdString() << "\" on the line \"" << t.text.toStdString() << "\" at " << percent << "%";
            printed << wordsOf(t.text);
        }
        EXPECT_EQ(printed.join(QLatin1Char(' ')).toStdString(), words.join(QLatin1Char(' ')).toStdString()) << percent << "%";
        EXPECT_GT(lines, 2) << "the text wraps at " << percent << "%";
    }
}

// The findings of a venous scan: a first column of a width in percent and
// headers spanning two columns of short values, beside columns of long
// remarks. Every caption and header stands whole on its line.
TEST(PageLayout, CaptionsAndHeadersSpanningColumnsKeepTheirWordsWhole)
{
    const QStringList headers = {QStringLiteral("B-mode Image"), QStringLiteral("Color Flow"), QStringLiteral("Spontaneous"), QStringLiteral("Phasic"),
                                 QStringLiteral("Augmented"), QStringLiteral("Competent"), QStringLiteral("Non-pulsative")};
    const QStringList captions = {QStringLiteral("Spontaneous"), QStringLiteral("Phasic"), QStringLiteral("Augmented"), QStringLiteral("Competent"),
                                  QStringLiteral("Pulsatile")};
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\" style=\"border-collapse: collapse; font-size: 8pt\"><tr><th></th>");
    for (const QString& h : headers)
        html += QStringLiteral("<th colspan=\"2\" align=\"center\">%1</th>").arg(h);
    html += QStringLiteral("</tr>");
    for (const QString& caption : captions) {
        html += QStringLiteral("<tr><td width=\"12%\"><b>%1</b></td>").arg(caption);
        for (int i = 0; i < 2 * int(headers.size()); ++i)
            html += QStringLiteral("<td>%1</td>").arg(i < 4 ? QStringLiteral("Present with normal augmentation on distal compression") : QStringLiteral("+"));
        html += QStringLiteral("</tr>");
    }
    Paper paper;
    const PageLayout layout(html + QStringLiteral("</table>"), paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
    QStringList painted;
    for (const Text& t : paintAll(paper, layout))
        painted << wordsOf(t.text);
    for (const QString& word : wordsOf((headers + captions).join(QLatin1Char(' '))))
        EXPECT_EQ(painted.count(word), wordsOf((headers + captions).join(QLatin1Char(' '))).count(word))
            << word.toStdString() << " in " << painted.join(QLatin1Char('|')).toStdString();
}

} // namespace

namespace {

// A column narrower than any letter breaks its cell's words letter by
// letter, and the blanks between them hang at the ends of their lines
// rather than stand as lines of their own, lengthening the cell.
TEST(PageLayout, ACellNarrowerThanItsLettersGivesNoLineToItsBlanks)
{
    Paper paper;
    const PageLayout layout(QStringLiteral("<table width=\"1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>ab cd  ef</td></tr></table><p>after</p>"),
                            paper, kPage, QFont(QStringLiteral("Sans Serif"), 10));
    std::vector<qreal> letters;
    qreal after = 0;
    for (const Text& t : paintAll(paper, layout)) {
        if (t.text.trimmed() == QLatin1String("after"))
            after = t.at.y();
        else if (!t.text.trimmed().isEmpty())
            letters.push_back(t.at.y());
    }
    ASSERT_EQ(letters.size(), 6u);
    const qreal line = letters[1] - letters[0];
    EXPECT_GT(line, 0);
    for (size_t i = 1; i < letters.size(); ++i)
        EXPECT_NEAR(letters[i] - letters[i - 1], line, 0.5) << "letter " << i;
    EXPECT_LT(after - letters.back(), 2.5 * line) << "the text after the table follows its last letter";
}

} // namespace

namespace {

// Rows taller than a page, the pages cutting their cells where the lines
// of one column and of another never end at the same height: each line
// stands whole on one page, printed there once, in order, and not where the
// page before left off (inside a header repeated) or beyond the page.
TEST(PageLayout, EveryLineOfARowCutByThePagesStandsWholeOnOnePageOnce)
{
    const QStringList in = numbered(QStringLiteral("IN"), 150), big = numbered(QStringLiteral("BIG"), 60);
    const QString plain = in.join(QStringLiteral("<br>"));
    const QString markup = QStringLiteral("<p>%1</p>").arg(in.join(QStringLiteral("<br>")));
    const QString large = QStringLiteral("<p style=\"font-size: 23px\">%1</p>").arg(big.join(QStringLiteral("<br>")));
    const QString tables[] = {
        // bound by a span: the pages cut through the band
        QStringLiteral("<table border=\"1\"><tr><td rowspan=\"2\">%1</td><td>%2</td></tr><tr><td>LAST ROW</td></tr></table>").arg(plain, large),
        QStringLiteral("<table border=\"1\"><tr><td rowspan=\"2\">%1</td><td>%2</td></tr><tr><td>LAST ROW</td></tr></table>").arg(markup, large),
        QStringLiteral("<table border=\"1\"><tr><td rowspan=\"2\"><table><tr><td>%1</td></tr></table></td><td>%2</td></tr>"
                       "<tr><td>LAST ROW</td></tr></table>")
            .arg(plain, large),
        // one row under a header repeated: each cell breaks between its own lines
        QStringLiteral("<table border=\"1\"><thead><tr><th>HEAD</th><th>SIDE</th></tr></thead><tr><td>%1</td><td>%2</td></tr>"
                       "<tr><td>LAST ROW</td></tr></table>")
            .arg(markup, large),
        QStringLiteral("<table border=\"1\"><thead><tr><th>HEAD</th></tr></thead><tr><td><table><tr><td>%1</td><td>%2</td></tr></table>"
                       "</td></tr><tr><td>LAST ROW</td></tr></table>")
            .arg(markup, large),
    };
    for (const QString& table : tables) {
        Paper paper;
        const PageLayout layout(QStringLiteral("<p>Before</p>") + table + QStringLiteral("<p>AFTER</p>"), paper, kPage,
                                QFont(QStringLiteral("Sans Serif"), 10));
        const auto texts = paintAll(paper, layout);
        int offPage = 0;
        EXPECT_EQ(linesOf(texts, QStringLiteral("IN"), &offPage), in) << table.left(90).toStdString();
        EXPECT_EQ(linesOf(texts, QStringLiteral("BIG")), big) << table.left(90).toStdString();
        EXPECT_EQ(offPage, 0) << table.left(90).toStdString();
        EXPECT_EQ(linesOf(texts, QStringLiteral("LAST ROW")).size(), 1) << table.left(90).toStdString();
    }
}

// A table in running text, which the text's own layout lays out, runs
// over pages: the lines of cells side by side are each printed once.
TEST(PageLayout, ATableInRunningTextPrintsEveryLineOfItsCellsOnceOverItsPages)
{
    const QStringList left = numbered(QStringLiteral("LEFT"), 240), right = numbered(QStringLiteral("RIGHT"), 60);
    QString rows;
    for (int r = 0; r < 60; ++r)
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(left.mid(r * 4, 4).join(QStringLiteral("<br>")), right[r]);
    Paper paper;
    const PageLayout layout(QStringLiteral("<div><p>Before</p><table border=\"1\">%1</table><p>AFTER</p></div>").arg(rows), paper, kPage,
                            QFont(QStringLiteral("Sans Serif"), 10));
    ASSERT_GE(layout.pageCount(), 3);
    const auto texts = paintAll(paper, layout);
    EXPECT_EQ(linesOf(texts, QStringLiteral("LEFT")), left);
    EXPECT_EQ(linesOf(texts, QStringLiteral("RIGHT")), right);
}

// A table a unit wide whose text runs over pages, a letter to a line: each
// letter shows, though it is wider than its column.
TEST(PageLayout, LettersWiderThanTheirColumnShowOnEveryPageTheyRunOver)
{
    QString words;
    for (int i = 0; i < 40; ++i)
        words += QStringLiteral("cell%1 ").arg(i);
    Paper paper;
    const PageLayout layout(QStringLiteral("<table width=\"1\"><tr><td>%1</td></tr></table>").arg(words), paper, kPage,
                            QFont(QStringLiteral("Sans Serif"), 10));
    ASSERT_GE(layout.pageCount(), 3);
    QString seen;
    for (const Text& t : paintAll(paper, layout))
        seen += t.text;
    EXPECT_EQ(seen, QString(words).remove(QLatin1Char(' ')));
}

} // namespace
