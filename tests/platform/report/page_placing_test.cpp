// How a laid-out table is placed on pages: bands whole, the header rows
// again at the top of each page, and no body past the page budget.
#include "platform/report/page_layout.h"
#include "platform/report/page_placing.h"

#include <gmock/gmock.h>

using namespace platform::report;
using namespace platform::report::layout;

namespace {

// A table of one column whose rows have the heights given, the first `header`
// of them its header; a row of height 0 or less holds no text and makes room of that height's size.
Table rowsOf(const std::vector<qreal>& heights, int header)
{
    Table t;
    t.columns = 1;
    t.x = {0, 100};
    t.tableWidth = 100;
    qreal y = 0;
    for (size_t i = 0; i < heights.size(); ++i) {
        Row r;
        r.cells.emplace_back();
        if (heights[i] > 0)
            r.cells.back().text = QStringLiteral("row %1").arg(i);
        r.header = int(i) < header;
        r.height = std::abs(heights[i]);
        r.y = y;
        y += r.height;
        t.rows.push_back(std::move(r));
    }
    return t;
}

} // namespace

TEST(PagePlacing, EveryBandStandsWholeOnOnePageUnderTheHeaderRepeated)
{
    std::vector<qreal> heights = {20};
    for (int i = 0; i < 100; ++i)
        heights.push_back(25 + i % 4 * 10);
    const Table t = rowsOf(heights, 1);
    const qreal pageHeight = 300;
    const Placement placed = placeOnPages(t, pageHeight, 40);
    EXPECT_EQ(placed.firstPage, 0);
    ASSERT_EQ(int(placed.pages.size()), placed.lastPage + 1);
    int next = 1; // the next body row
    for (const auto& page : placed.pages) {
        ASSERT_FALSE(page.empty());
        EXPECT_EQ(page.front().first, 0) << "the header first";
        for (const Placed& p : page) {
            EXPECT_TRUE(p.windows.empty() && !p.cut);
            const qreal bottom = p.y + t.rows[size_t(p.last)].y + t.rows[size_t(p.last)].height - t.rows[size_t(p.first)].y;
            EXPECT_LE(bottom, pageHeight + 0.01);
            const int first = p.first == 0 ? 1 : p.first;
            if (p.last >= first) {
                EXPECT_EQ(first, next) << "each body row once, in order";
                next = p.last + 1;
            }
        }
    }
    EXPECT_EQ(next, 101);
    EXPECT_GT(placed.end, placed.lastPage * pageHeight);
}

TEST(PagePlacing, ATablePastThePageBudgetIsRefused)
{
    const Table t = rowsOf(std::vector<qreal>(size_t(kMostPages) + 10, 250), 0);
    try {
        placeOnPages(t, 300, 0);
        FAIL() << "placed " << kMostPages + 10 << " pages";
    } catch (const LayoutRefused& e) {
        EXPECT_THAT(e.reason().toStdString(), testing::HasSubstr("more than 5000 pages"));
    }
    const Placement most = placeOnPages(rowsOf(std::vector<qreal>(size_t(kMostPages) - 10, 250), 0), 300, 0);
    EXPECT_EQ(most.lastPage, kMostPages - 11);
}

TEST(PagePlacing, RowsThatOnlyMakeRoomStartNoPageOfTheirOwn)
{
    EXPECT_EQ(placeOnPages(rowsOf(std::vector<qreal>(300, -250), 0), 300, 0).lastPage, 0) << "300 empty rows a page tall each";
    // Text on both sides of a spacer the first page cannot hold: the spacer ends with that page.
    const Placement p = placeOnPages(rowsOf({250, -250, -250, 250}, 0), 300, 0);
    EXPECT_EQ(p.lastPage, 1);
    ASSERT_EQ(p.pages.size(), 2u);
    EXPECT_EQ(p.pages[1].front().first, 3);
}
