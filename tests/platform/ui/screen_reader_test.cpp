// What a screen reader reads of a grid and of a combo box: the grid as a
// table whose numbered children follow its columns as they change, its
// focus on the current cell; the combo box's list opened by its action and,
// when it takes typing, its typing box as its focus and value.
#include "platform/ui/flex_grid.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::FlexGrid;

namespace {

TEST(ScreenReader, AGridIsATableOfItsCellsWhoseNumbersFollowItsColumns)
{
    FlexGrid grid;
    grid.setRows(3);
    grid.setCols(2);
    grid.setTextMatrix(0, 1, "Velocity");
    grid.setTextMatrix(2, 1, "0.62");
    grid.show();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 3);
    EXPECT_EQ(table->tableInterface()->columnCount(), 2);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(2, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "0.62");
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->parent(), table);
    EXPECT_EQ(table->child(table->indexOfChild(cell)), cell);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 1);
    EXPECT_EQ(table->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), "Velocity");

    // A column more renumbers the children: the same cell keeps its place and its number follows.
    grid.setCols(4);
    grid.setTextMatrix(2, 3, "R.I.");
    EXPECT_EQ(table->childCount(), 4 * 5 + 1) << "corner, headers, cells and the viewport";
    EXPECT_EQ(table->tableInterface()->cellAt(2, 1), cell);
    EXPECT_EQ(table->child(table->indexOfChild(cell)), cell);
    EXPECT_EQ(table->tableInterface()->cellAt(2, 3)->text(QAccessible::Name), "R.I.");
    EXPECT_EQ(table->child(table->childCount() - 1)->object(), grid.viewport());

    grid.setCurrentCell(2, 3);
    ASSERT_NE(table->focusChild(), nullptr);
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name), "R.I.");
    EXPECT_TRUE(table->focusChild()->state().focused);

    // A row the grid no longer has is no longer valid.
    QAccessibleInterface* last = table->tableInterface()->cellAt(2, 3);
    grid.setRows(2);
    EXPECT_FALSE(last->isValid());
    EXPECT_EQ(table->tableInterface()->cellAt(2, 3), nullptr);
}

TEST(ScreenReader, AComboBoxOpensItsListByItsActionAndAnEditableOneIsFocusedInItsTypingBox)
{
    QWidget window;
    auto* pick = new QComboBox(&window);
    pick->addItems({"SINGLE", "MARRIED"});
    auto* typed = new QComboBox(&window);
    typed->setEditable(true);
    typed->move(0, 40);
    window.show();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(pick);
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->object(), pick->view());
    EXPECT_EQ(list->child(0)->parent(), list);
    EXPECT_TRUE(list->state().expandable);
    list->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(pick->view()->isVisible());
    EXPECT_TRUE(list->state().expanded);
    list->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(pick->view()->isVisible());

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(typed);
    ASSERT_EQ(box->childCount(), 2);
    EXPECT_EQ(box->focusChild(), QAccessible::queryAccessibleInterface(typed->lineEdit()));
    QTest::keyClicks(typed->lineEdit(), "WIDOW");
    EXPECT_EQ(box->text(QAccessible::Value), "WIDOW");
    const QPoint inBox = typed->lineEdit()->mapToGlobal(QPoint(2, 2));
    EXPECT_EQ(box->childAt(inBox.x(), inBox.y()), box->child(1));
}

} // namespace
