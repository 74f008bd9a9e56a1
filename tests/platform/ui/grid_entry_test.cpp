/*
 * Types into a GridEntry through whichever widget inside it holds the focus, and reads the cells
 * back with CellText. The VelocityGrid fixture sizes, locks, captions and shows a fresh grid
 * before each test, so a lock lifted in one test does not reach the next.
 */
#include "platform/ui/grid_entry.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_printers.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::GridEntry;

namespace {

// The upper-extremity velocity grid: 10 x 5, column 0 and rows 2, 4, 6, 8 locked.
struct VelocityGrid : ::testing::Test {
    void SetUp() override
    {
        grid.setRows(10);
        grid.setCols(5);
        for (int c = 0; c < 5; ++c)
            grid.setColWidth(c, 2000);
        grid.setColLocked(0, true);
        for (int r : {2, 4, 6, 8})
            grid.setRowLocked(r, true);
        grid.setCellText(0, 1, "Right");
        grid.setCellText(1, 0, "Subclavian");
        grid.resize(700, 400);
        grid.show();
        QApplication::processEvents();
    }
    void type(int row, int col, const QString& text)
    {
        grid.setCurrentCell(row, col);
        // Looks the focus up again for each character, as the first key may open an editor inside
        // the grid that must take the rest. With no focus, or one outside the grid, the key goes
        // to the grid itself.
        for (QChar ch : text) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClicks(focus && grid.isAncestorOf(focus) ? focus : static_cast<QWidget*>(&grid), QString(ch));
        }
    }
    GridEntry grid;
};

} // namespace

TEST_F(VelocityGrid, SetUpGivesTheSizesWidthsAndCaptions)
{
    EXPECT_EQ(grid.Rows(), 10);
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.columnWidth(3), platform::ui::twipsToPixels(2000));
    EXPECT_EQ(grid.CellText(0, 1), "Right");
    EXPECT_EQ(grid.CellText(1, 0), "Subclavian");
    EXPECT_EQ(grid.CellText(5, 3), "") << "a cell never filled reads empty";
    // Row 99 lies outside the ten rows and reads as empty text instead of failing.
    EXPECT_EQ(grid.CellText(99, 3), "");
}

TEST_F(VelocityGrid, TypedTextReadsBackEvenBeforeTheCellIsLeft)
{
    type(1, 1, "120");
    EXPECT_EQ(grid.CellText(1, 1), "120");
    grid.setCellText(3, 2, " 45 ");
    EXPECT_EQ(grid.CellText(3, 2), " 45 ");
}

TEST_F(VelocityGrid, LockedRowsColumnsAndTheCaptionRowTakeNoTyping)
{
    // Points are (column, row): {0, 1} is the caption in locked column 0, {2, 0} lies in the
    // caption row, {3, 2} and {1, 8} in locked rows. Only the first has text to keep.
    const QPoint locked[] = {{0, 1}, {2, 0}, {3, 2}, {1, 8}};
    for (const QPoint& p : locked) {
        type(p.y(), p.x(), "9");
        EXPECT_EQ(grid.CellText(p.y(), p.x()), p == QPoint(0, 1) ? "Subclavian" : "") << p.x() << "," << p.y();
    }
    // Unlocking works on a grid already shown: the cell that refused the 9 above now takes the 7.
    grid.setRowLocked(2, false);
    type(2, 3, "7");
    EXPECT_EQ(grid.CellText(2, 3), "7");
}
