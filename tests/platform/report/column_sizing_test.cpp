// How a table's columns are sized from their cells.
#include "platform/report/column_sizing.h"
#include "platform/report/markup_reader.h"
#include "platform/report/screen_device.h"

#include <gmock/gmock.h>

using namespace platform::report::layout;

namespace {

// The widths of a table's columns sized in `available`.
std::vector<qreal> widthsOf(const QString& html, qreal available, Table* out = nullptr)
{
    // The HTML must begin with a table, since the first block is taken to be one. The height of
    // 900 is the same for all the tests; only the width varies.
    std::vector<Block> blocks = readBody(html, screen(), QSizeF(available, 900), QFont(QStringLiteral("Sans Serif"), 10));
    Table& t = *blocks.at(0).table;
    sizeColumns(t, available);
    std::vector<qreal> widths;
    // `x` holds one edge more than there are columns, and each gap includes the step between
    // columns, which is taken off. Writing i + 1 < size avoids an unsigned underflow when `x` is
    // empty.
    for (size_t i = 0; i + 1 < t.x.size(); ++i)
        widths.push_back(t.x[i + 1] - t.x[i] - t.step());
    // Moved out last, after the widths have been read from it.
    if (out)
        *out = std::move(t);
    return widths;
}

} // namespace

TEST(ColumnSizing, ATableThatFitsGivesEachColumnItsWidestCell)
{
    Table t;
    const auto w = widthsOf(QStringLiteral("<table cellspacing=\"0\"><tr><td>a</td><td>a longer value</td></tr><tr><td>ab</td><td>b</td></tr></table>"), 600, &t);
    ASSERT_EQ(w.size(), 2u);
    // The widest cell of the first column is "ab" in the second row; that of the second column is
    // "a longer value" in the first.
    EXPECT_NEAR(w[0], t.rows[1].cells[0].natural, 0.01);
    EXPECT_NEAR(w[1], t.rows[0].cells[1].natural, 0.01);
    EXPECT_NEAR(t.tableWidth, w[0] + w[1], 0.01);
}

TEST(ColumnSizing, AWidthInPercentIsKeptAndTheRestIsShared)
{
    Table t;
    const auto w = widthsOf(QStringLiteral("<table width=\"100%\" cellspacing=\"0\"><tr><td width=\"50%\">a</td><td>b</td><td>c</td></tr></table>"), 600, &t);
    ASSERT_EQ(w.size(), 3u);
    // Half of the 600 available, which leaves 300 for the other two columns.
    EXPECT_NEAR(w[0], 300, 0.01);
    EXPECT_NEAR(w[1] + w[2], 300, 0.01);
    EXPECT_NEAR(w[1], 150, 1) << "shared out evenly, from each one's longest word";
    EXPECT_GE(w[1], t.rows[0].cells[1].natural);
    EXPECT_GE(w[2], t.rows[0].cells[2].natural);
}

TEST(ColumnSizing, ColumnsTooWideTogetherKeepTheirLongestWords)
{
    Table t;
    const auto w = widthsOf(QStringLiteral("<table cellspacing=\"0\"><tr><td>Spontaneous words here</td><td>Augmented other words there</td></tr></table>"), 200, &t);
    ASSERT_EQ(w.size(), 2u);
    // Half a unit of slack allows for rounding.
    EXPECT_GE(w[0] + 0.5, narrowest(t.rows[0].cells[0]));
    EXPECT_GE(w[1] + 0.5, narrowest(t.rows[0].cells[1]));
    EXPECT_LE(w[0] + w[1], 200.01);
}
