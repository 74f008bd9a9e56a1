/*
 * Drives a FlexGrid through its own calls and through simulated mouse and key input, then checks
 * cell texts, events, colours, sizes and painted pixels. Row 0 and column 0 hold the captions, so
 * a bound source's first value lands at cell 1,1. Each test builds its own grid and shares no
 * state with the others. Tests of event order attach an EventLog only once the grid has its shape,
 * so the log starts from the current cell 1,1.
 */
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_printers.h"

#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::FlexGrid;

namespace {

// Records the grid's events in the order they arrive.
struct EventLog {
    // The connections name no receiver object, so they last until the grid is destroyed. They hold
    // the log's address, so the log must not be moved, and the grid must raise nothing after the
    // log is gone.
    explicit EventLog(FlexGrid& grid)
    {
        QObject::connect(&grid, &FlexGrid::LeaveCell, [this, &grid] { add("Leave", grid); });
        QObject::connect(&grid, &FlexGrid::EnterCell, [this, &grid] { add("Enter", grid); });
        QObject::connect(&grid, &FlexGrid::Click, [this] { events << "Click"; });
        QObject::connect(&grid, &FlexGrid::DblClick, [this] { events << "DblClick"; });
        QObject::connect(&grid, &FlexGrid::KeyPress, [this](int key) { events << QString("Key %1").arg(key); });
    }
    // Row and Col are read while the signal is being delivered. Leave therefore records the old
    // cell and Enter the new one, as in "Leave 1,1" then "Enter 3,1".
    void add(const char* name, FlexGrid& grid) { events << QString("%1 %2,%3").arg(name).arg(grid.Row()).arg(grid.Col()); }
    QStringList events;
};

// A source the grid can bind: columns() gives the captions, size() the row count, value() one
// cell. Its indexes start at 0 and leave out the captions, so value(1, 2) is the grid's cell 2,3.
struct Result {
    QStringList names;
    QVector<QVector<QVariant>> data;
    QStringList columns() const { return names; }
    int size() const { return int(data.size()); }
    // Nothing checks the range here: r must be below size() and c below the length of that row.
    QVariant value(int r, int c) const { return data[r][c]; }
};

} // namespace

TEST(FlexGrid, BoundResultFillsFromTheFirstScrollableCellAndTakesWrites)
{
    FlexGrid grid;
    grid.setDataSource(Result{{"Code", "Name", "Seen"},
                              {{"A1", "ABAD", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
                               {"B2", "BAUTISTA", QDateTime(QDate(2024, 3, 6), QTime(14, 5, 9))}}});
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Code");
    // Column 0 has no source column behind it and stays empty; three names therefore make four
    // columns.
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
    EXPECT_EQ(grid.TextMatrix(2, 2), "BAUTISTA");
    // A time of midnight is left out of the text, while 14:05:09 in the next row is shown in
    // 12-hour form after its date.
    EXPECT_EQ(grid.TextMatrix(1, 3), "03/05/2024");
    EXPECT_EQ(grid.TextMatrix(2, 3), "03/06/2024 02:05:09 PM");
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);

    grid.setTextMatrix(2, 1, "X9");
    EXPECT_EQ(grid.TextMatrix(2, 1), "X9");
    EXPECT_EQ(grid.TextMatrix(2, 2), "BAUTISTA") << "the rest of a written bound row keeps its values";

    // Tabs part the cells, starting at column 0: the leading tab leaves that one empty and puts
    // CRUZ in column 2. Inserting at row 1 pushes X9 from row 2 to row 3.
    grid.AddItem("\tC3\tCRUZ", 1);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(1, 2), "CRUZ");
    EXPECT_EQ(grid.TextMatrix(3, 1), "X9");
    // Row 2 now holds ABAD, so removing it brings X9 back up from row 3.
    grid.RemoveItem(2);
    EXPECT_EQ(grid.TextMatrix(2, 1), "X9");

    grid.Clear();
    // Clear empties the texts but keeps the shape: 3 rows, one added, one removed.
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "");
}

TEST(FlexGrid, EmptyResultLeavesOneEmptyRowAndTextMatrixRoundTrips)
{
    FlexGrid grid;
    grid.setDataSource(QStringList{"Code", "Name"}, {});
    // One caption row and one empty row, even with nothing bound.
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "");

    grid.setRows(4);
    grid.setCols(3);
    // Texts must come back unchanged: padding is not trimmed, and the bar, which parts columns in
    // setFormatString, is plain text here.
    const QString texts[] = {"", "  padded  ", "O'Brien", "a|b", "ÑANDU"};
    for (const QString& text : texts) {
        grid.setTextMatrix(3, 2, text);
        EXPECT_EQ(grid.TextMatrix(3, 2), text);
    }
    EXPECT_EQ(grid.TextMatrix(9, 9), "") << "cells outside the grid read empty";
}

TEST(FlexGrid, HundredThousandBoundRowsAreReadOnlyWhenShown)
{
    int reads = 0;
    constexpr int kRows = 100000;
    struct Counting {
        // A pointer, because value() is const and the count must reach the test's own variable
        // even if the grid works on a copy of the source.
        int* reads;
        QStringList columns() const { return {"n", "twice"}; }
        int size() const { return kRows; }
        QVariant value(int r, int c) const
        {
            ++*reads;
            return c == 0 ? r : 2 * r;
        }
    };
    FlexGrid grid;
    grid.resize(400, 300);
    grid.setDataSource(Counting{&reads});
    EXPECT_EQ(grid.Rows(), kRows + 1);
    // The source has 200,000 values. The limit leaves room for some reads while binding without
    // fixing their exact number.
    EXPECT_LT(reads, 1000) << "binding must not read every value";
    grid.show();
    QApplication::processEvents();
    grid.setTopRow(kRows);
    EXPECT_TRUE(grid.RowIsVisible(kRows));
    // The last grid row is source row 99999 and column 2 is source column 1, so the text is
    // 199998.
    EXPECT_EQ(grid.TextMatrix(kRows, 2), QString::number(2 * (kRows - 1)));
    EXPECT_LT(reads, 5000);
}

TEST(FlexGrid, CellChangesRaiseLeaveThenEnterOnceAndOnlyWhenTheCellChanges)
{
    FlexGrid grid;
    grid.setRows(5);
    grid.setCols(4);
    EventLog log(grid);
    grid.setRow(3);
    // Setting the row it is already on adds nothing to the log.
    grid.setRow(3);
    grid.setCol(2);
    // Row and column change in one step, giving one Leave and one Enter with no stop at 4,2.
    grid.setCurrentCell(4, 3);
    EXPECT_EQ(log.events, (QStringList{"Leave 1,1", "Enter 3,1", "Leave 3,1", "Enter 3,2", "Leave 3,2", "Enter 4,3"}));
}

TEST(FlexGrid, MouseAndKeysRaiseTheirEventsInOrder)
{
    FlexGrid grid;
    grid.setRows(6);
    grid.setCols(4);
    grid.resize(500, 300);
    grid.show();
    QApplication::processEvents();
    EventLog log(grid);

    // cellRect is in viewport coordinates, so the mouse events go to the viewport and the keys to
    // the grid itself.
    const QPoint cell = grid.cellRect(3, 2).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
    // The cell is already current, so this adds DblClick alone: no Leave or Enter, and no second
    // Click.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(log.events, (QStringList{"Leave 1,1", "Enter 3,2", "Click", "DblClick", "Key 13", "Leave 3,2",
                                       "Enter 4,2"}));
}

TEST(FlexGrid, EnterCellHandlerThatMovesAwayAndBackEnds)
{
    FlexGrid grid;
    grid.setRows(4);
    grid.setCols(4);
    int entered = 0;
    // Entering column 3 counts 1. The handler's move to column 1 enters again from inside itself
    // and counts 2, and its move back to 3 must raise no further EnterCell, or the handler would
    // call itself without end.
    QObject::connect(&grid, &FlexGrid::EnterCell, [&] {
        ++entered;
        if (grid.Col() == 3) {
            grid.setCol(1);
            grid.setCol(3);
        }
    });
    grid.setCol(3);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(entered, 2) << "column 3 once, column 1 once";
}

TEST(FlexGrid, WholeRowSelectionAndFillStyleColourTheSelection)
{
    FlexGrid grid;
    grid.setRows(4);
    grid.setCols(5);
    grid.setRow(2);
    grid.setCol(1);
    // Extends the selection from the current cell to column 4. It has to follow setRow and setCol,
    // since moving the current cell collapses the selection.
    grid.setColSel(4);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 4);
    // With fill style 1 the colour goes to the whole selection, cells 2,1 to 2,4, and not just to
    // the current cell.
    grid.setFillStyle(1);
    grid.setCellBackColor(QColor(0, 255, 255));
    grid.setFillStyle(0);
    for (int c = 1; c <= 4; ++c) {
        grid.setCol(c);
        EXPECT_EQ(grid.CellBackColor(), QColor(0, 255, 255)) << c;
    }
    grid.setRow(1);
    EXPECT_NE(grid.CellBackColor(), QColor(0, 255, 255));
    EXPECT_EQ(grid.RowSel(), 1) << "moving collapses the selection";
}

TEST(FlexGrid, FormatStringSetsCaptionsAlignmentAndWidths)
{
    FlexGrid grid;
    // Bars part the columns, and the first character of each sets the alignment: < left, ^ centre,
    // > right. The rest is the caption, trailing spaces included.
    grid.setFormatString("<# |<Code |^Item Description    |>Amount");
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 2), "Item Description    ");
    EXPECT_EQ(grid.ColAlignment(1), platform::ui::flexAlignLeftCenter);
    EXPECT_EQ(grid.ColAlignment(2), platform::ui::flexAlignCenterCenter);
    EXPECT_EQ(grid.ColAlignment(3), platform::ui::flexAlignRightCenter);
    EXPECT_GT(grid.ColWidth(2), grid.ColWidth(1));
}

TEST(FlexGrid, WidthsAndHeightsInTwipsWithZeroHiding)
{
    FlexGrid grid;
    grid.setRows(3);
    grid.setCols(4);
    grid.setColWidth(1, 1500);
    grid.setColWidth(2, 0);
    grid.setRowHeight(2, 450);
    EXPECT_EQ(grid.ColWidth(1), 1500);
    // ColWidth gives back the twips that were set, while Qt's columnWidth holds the same width in
    // pixels.
    EXPECT_EQ(grid.columnWidth(1), platform::ui::twipsToPixels(1500));
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.RowHeight(2), 450);
    grid.setColWidth(0, 0);
    // Column 0 is the vertical header, so zero width hides that. The grid was never shown, so
    // isVisible() would be false in any case; isVisibleTo() tells whether the header itself is
    // hidden.
    EXPECT_FALSE(grid.verticalHeader()->isVisibleTo(&grid));
    grid.setRows(6); // a change of shape keeps the sizes
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(1), platform::ui::twipsToPixels(1500));
}

// The top-left cell is the caption where the two caption bars meet: it is
// drawn there, in the caption bars' text colour.
TEST(FlexGrid, TopLeftCellTextIsPaintedInTheCorner)
{
    FlexGrid grid;
    grid.setRows(3);
    grid.setCols(3);
    grid.setColWidth(0, 1800);
    // Captions beside and below the corner, to show that neither is painted into it.
    grid.setTextMatrix(0, 1, "Mitral");
    grid.setTextMatrix(1, 0, "IVRT");
    grid.resize(400, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // The header geometry is settled only once the window is exposed.
    const QRect corner(grid.verticalHeader()->geometry().left(), grid.horizontalHeader()->geometry().top(),
                       grid.verticalHeader()->width(), grid.horizontalHeader()->height());
    ASSERT_GT(corner.width(), 20);
    // Counts pixels with a grey level below 96 of 255. The 2-pixel inset keeps border lines out of
    // the count.
    const auto darkPixels = [&] {
        const QImage shot = grid.grab(corner.adjusted(2, 2, -2, -2)).toImage();
        int dark = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                dark += qGray(shot.pixel(x, y)) < 96;
        return dark;
    };
    EXPECT_EQ(darkPixels(), 0) << "an empty corner";
    grid.setTextMatrix(0, 0, "Doppler");
    EXPECT_GT(darkPixels(), 20) << "the corner's caption";
}
