/*
 * Drives a GridCellEditor over a shown FlexGrid with simulated keys and checks where the current
 * cell goes, what text lands in the grid and whether the box is visible. A test builds an
 * EditorGrid from a Policy, sets the current cell on the grid and sends its keys to the editor,
 * not to the grid. The policy must be filled in before the EditorGrid is built, since it is handed
 * over at construction; a later change goes through setPolicy.
 */
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/qt_printers.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using platform::ui::FlexGrid;
using platform::ui::GridCellEditor;
using Move = platform::ui::EnterMove;

namespace {

// A 6 x 5 grid: rows 1..5 and columns 1..4 take typing.
struct EditorGrid {
    explicit EditorGrid(GridCellEditor::Policy policy = {})
    {
        grid.setRows(6);
        grid.setCols(5);
        grid.resize(500, 300);
        editor = std::make_unique<GridCellEditor>(&grid, std::move(policy));
        grid.show();
        // Runs the pending show and layout events, so that visibility and cell geometry are
        // settled before the first key.
        QApplication::processEvents();
    }
    // Declared before the editor: members are destroyed in reverse order, so the editor goes while
    // the grid it was given still exists.
    FlexGrid grid;
    std::unique_ptr<GridCellEditor> editor;
};

struct WalkCase {
    const char* name;
    Move enter;
    bool wrap;
    bool lockColumn2;
    QPoint from; // (col, row)
    QPoint to;
};

} // namespace

TEST(GridCellEditor, EnterWalksTheCellsWithWrapAndLocks)
{
    // Down from {1, 5} leaves the last row for the top of the next column, {2, 1}; with column 2
    // locked the same start goes on to {3, 1}. Only from the last cell, {4, 5}, does wrap decide:
    // {1, 1} with it, no move without it.
    const WalkCase cases[] = {
        {"down within a column", Move::Down, true, false, {3, 2}, {3, 3}},
        {"down from the last row to the next column", Move::Down, true, false, {1, 5}, {2, 1}},
        {"down from the last cell wraps", Move::Down, true, false, {4, 5}, {1, 1}},
        {"down from the last cell without wrap stays", Move::Down, false, false, {4, 5}, {4, 5}},
        {"across within a row", Move::Right, true, false, {1, 1}, {2, 1}},
        {"across from the last column to the next row", Move::Right, true, false, {4, 2}, {1, 3}},
        {"across from the last cell wraps", Move::Right, true, false, {4, 5}, {1, 1}},
        {"across passes a locked column", Move::Right, true, true, {1, 1}, {3, 1}},
        {"down passes a locked column", Move::Down, true, true, {1, 5}, {3, 1}},
        {"stay", Move::Stay, true, false, {2, 2}, {2, 2}},
    };
    for (const WalkCase& c : cases) {
        GridCellEditor::Policy policy;
        policy.enter = c.enter;
        policy.wrap = c.wrap;
        if (c.lockColumn2)
            policy.locked = [](int, int col) { return col == 2; };
        EditorGrid g(policy);
        // QPoint keeps the column in x, while setCurrentCell takes the row first: {1, 5} starts at
        // row 5, column 1.
        g.grid.setCurrentCell(c.from.y(), c.from.x());
        QTest::keyClick(g.editor.get(), Qt::Key_Return);
        EXPECT_EQ(QPoint(g.grid.Col(), g.grid.Row()), c.to) << c.name;
        // The box has to be open exactly when the cell landed on takes typing.
        EXPECT_EQ(g.editor->isVisible(), g.editor->isEditable(c.to.y(), c.to.x())) << c.name;
    }
}

TEST(GridCellEditor, TypingWritesEveryChangeIntoTheCellAndEnterOpensTheNext)
{
    EditorGrid g;
    g.grid.setTextMatrix(2, 1, "old");
    g.grid.setCurrentCell(2, 1);
    ASSERT_TRUE(g.editor->isVisible());
    EXPECT_EQ(g.editor->selectedText(), "old") << "the cell's text comes in selected";
    EXPECT_EQ(g.editor->geometry(), g.grid.cellRect(2, 1));
    // The old text is selected, so the first key replaces it: the cell reads 12, not old12, and
    // does so before Enter is pressed.
    QTest::keyClicks(g.editor.get(), "12");
    EXPECT_EQ(g.grid.TextMatrix(2, 1), "12");
    QTest::keyClick(g.editor.get(), Qt::Key_Return);
    EXPECT_EQ(g.grid.Row(), 3);
    EXPECT_TRUE(g.editor->isVisible());
    EXPECT_EQ(g.editor->geometry(), g.grid.cellRect(3, 1));
}

TEST(GridCellEditor, EscapeHidesOrReopensAsTheFormChooses)
{
    struct Case {
        platform::ui::EscapeAction action;
        bool visibleAfter;
    } cases[] = {{platform::ui::EscapeAction::Hide, false}, {platform::ui::EscapeAction::Reopen, true}};
    for (const Case& c : cases) {
        GridCellEditor::Policy policy;
        policy.escape = c.action;
        EditorGrid g(policy);
        g.grid.setCurrentCell(1, 2);
        QTest::keyClicks(g.editor.get(), "7");
        QTest::keyClick(g.editor.get(), Qt::Key_Escape);
        EXPECT_EQ(g.editor->isVisible(), c.visibleAfter);
        EXPECT_EQ(g.grid.TextMatrix(1, 2), "7") << "what was typed stays in the cell";
        // Escape leaves the current row alone under both actions; only the box's visibility
        // differs.
        EXPECT_EQ(g.grid.Row(), 1);
    }
}

TEST(GridCellEditor, ArrowsMoveWithinTheRangeAndSkipLockedCells)
{
    GridCellEditor::Policy policy;
    policy.lastRow = 4;
    policy.arrowsMoveColumns = true;
    // Row 2 is locked, so Down goes from row 1 to 3, then to 4. The third Down has nowhere to go,
    // as lastRow is 4 although the grid has a row 5.
    policy.locked = [](int row, int) { return row == 2; };
    EditorGrid g(policy);
    g.grid.setCurrentCell(1, 1);
    QTest::keyClick(g.editor.get(), Qt::Key_Down);
    EXPECT_EQ(g.grid.Row(), 3);
    QTest::keyClick(g.editor.get(), Qt::Key_Down);
    QTest::keyClick(g.editor.get(), Qt::Key_Down);
    EXPECT_EQ(g.grid.Row(), 4) << "no further than the range";
    QTest::keyClick(g.editor.get(), Qt::Key_Right);
    EXPECT_EQ(g.grid.Col(), 2);
    // The locked row is entered from code here, because the arrows pass over it.
    g.grid.setCurrentCell(2, 1);
    EXPECT_FALSE(g.editor->isVisible()) << "a locked cell opens no box";
}

TEST(GridCellEditor, KeyFiltersAndMaxLength)
{
    GridCellEditor::Policy policy;
    policy.keyFilter = GridCellEditor::digitsOnly;
    policy.maxLength = {{1, 3}};
    EditorGrid g(policy);
    g.grid.setCurrentCell(2, 1);
    // The filter leaves 4, 5, 6 and 7, the limit of three for column 1 drops the 7, and Backspace,
    // which the filter lets through, turns 456 into 45.
    QTest::keyClicks(g.editor.get(), "4a5b67");
    QTest::keyClick(g.editor.get(), Qt::Key_Backspace);
    EXPECT_EQ(g.grid.TextMatrix(2, 1), "45");

    // EditorGrid took its own copy of the policy, so these changes reach the editor only through
    // setPolicy.
    policy.keyFilter = GridCellEditor::upperCase;
    policy.maxLength.clear();
    g.editor->setPolicy(policy);
    g.grid.setCurrentCell(2, 2);
    QTest::keyClicks(g.editor.get(), "abc");
    EXPECT_EQ(g.grid.TextMatrix(2, 2), "ABC");
}

// A screen reader walking down from the grid finds the box being typed into.
TEST(GridCellEditor, TheOpenBoxIsReachableFromTheGridsAccessibleInterface)
{
    EditorGrid g;
    g.grid.setCurrentCell(2, 3);
    ASSERT_TRUE(g.editor->isVisible());
    QTest::keyClicks(g.editor.get(), "0.62");
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&g.grid);
    ASSERT_NE(grid, nullptr);
    QAccessibleInterface* box = nullptr;
    // Walks the interfaces breadth first: the oldest pending one is taken from the front and its
    // children go to the back. The walk ends at the first editable text, or with box still null
    // when nothing is pending.
    for (QList<QAccessibleInterface*> pending{grid}; !pending.isEmpty() && !box;) {
        QAccessibleInterface* a = pending.takeFirst();
        if (a->role() == QAccessible::EditableText)
            box = a;
        for (int i = 0; i < a->childCount(); ++i)
            pending << a->child(i);
    }
    ASSERT_NE(box, nullptr);
    // Comparing the object shows that the box found is the open editor and not some other editable
    // control under the grid.
    EXPECT_EQ(box->object(), g.editor.get());
    EXPECT_EQ(box->text(QAccessible::Value), QStringLiteral("0.62"));
}
