// How a filled body falls on pages: a long list breaks between its rows, a
// page that continues it starts with its header again, and the text around
// it stands before and after it, never over it.
#include "platform/report/page_layout.h"

#include <QPaintEngine>
#include <QPainter>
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
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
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

} // namespace
