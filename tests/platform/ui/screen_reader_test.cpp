// What a screen reader reads of a grid and of a combo box, with a reader
// listening: the grid as a table whose numbered children follow its columns
// as they change, the cell a click makes current heard and read by its
// text, the cells of rows taken away gone; the combo box's list opened by
// its action, a choice heard as its value and, when it takes typing, its
// typing box as its focus and value.
#include "platform/ui/flex_grid.h"
#include "support/screen_reader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::FlexGrid;
using support::ScreenReader;

namespace {

TEST(ScreenReader, AGridIsATableOfItsCellsWhoseNumbersFollowItsColumns)
{
    ScreenReader reader;
    ASSERT_TRUE(QAccessible::isActive());
    // With and without the grid's header row and column: Qt numbers the
    // cell it reports by the headers it shows.
    for (const int fixed : {1, 0}) {
        SCOPED_TRACE(fixed);
        ScreenReader::clear();
        FlexGrid grid;
        grid.setRows(3);
        grid.setCols(2);
        grid.setFixedRows(fixed);
        grid.setFixedCols(fixed);
        grid.setTextMatrix(0, 1, "Velocity");
        grid.setTextMatrix(2, 1, "0.62");
        grid.show();
        QApplication::setActiveWindow(&grid);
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

        // A column more is heard, and renumbers the children: the same cell
        // keeps its place and its number follows.
        ScreenReader::clear();
        grid.setCols(4);
        grid.setTextMatrix(2, 3, "R.I.");
        EXPECT_FALSE(ScreenReader::about(&grid, QAccessible::TableModelChanged).empty());
        EXPECT_EQ(table->tableInterface()->cellAt(2, 1), cell);
        EXPECT_EQ(table->child(table->indexOfChild(cell)), cell);
        EXPECT_EQ(table->tableInterface()->cellAt(2, 3)->text(QAccessible::Name), "R.I.");
        EXPECT_EQ(table->child(table->childCount() - 1)->object(), grid.viewport());

        // The cell a click makes current is heard, and read, as that cell.
        ScreenReader::clear();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(2, 3).center());
        const auto focus = ScreenReader::about(&grid, QAccessible::Focus);
        ASSERT_FALSE(focus.empty());
        EXPECT_EQ(focus.back().name, "R.I.");
        EXPECT_EQ(focus.back().role, QAccessible::Cell);
        ASSERT_NE(table->focusChild(), nullptr);
        EXPECT_EQ(table->focusChild()->text(QAccessible::Name), "R.I.");
        EXPECT_TRUE(table->focusChild()->state().focused);

        // A row the grid no longer has is heard going, and its cells with it.
        const QAccessible::Id last = QAccessible::uniqueId(table->tableInterface()->cellAt(2, 3));
        ScreenReader::clear();
        grid.setRows(2);
        EXPECT_FALSE(ScreenReader::about(&grid, QAccessible::TableModelChanged).empty());
        EXPECT_EQ(QAccessible::accessibleInterface(last), nullptr);
        EXPECT_EQ(table->tableInterface()->cellAt(2, 3), nullptr);
        EXPECT_EQ(table->childCount(), 3 * 5 + 1);
    }
}

TEST(ScreenReader, AComboBoxOpensItsListByItsActionAndAnEditableOneIsFocusedInItsTypingBox)
{
    ScreenReader reader;
    QWidget window;
    auto* caption = new QLabel("Civil Status", &window);
    auto* pick = new QComboBox(&window);
    caption->setBuddy(pick);
    pick->move(80, 0);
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

    // A choice made with the keys is heard on the box, read by its caption and its choice.
    QApplication::setActiveWindow(&window);
    pick->setFocus();
    ScreenReader::clear();
    QTest::keyClick(pick, Qt::Key_Down);
    const auto chosen = ScreenReader::about(pick, QAccessible::ValueChanged);
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(chosen.back().name, "Civil Status");
    EXPECT_EQ(chosen.back().role, QAccessible::ComboBox);
    EXPECT_EQ(list->text(QAccessible::Value), "MARRIED");

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(typed);
    ASSERT_EQ(box->childCount(), 2);
    EXPECT_EQ(box->focusChild(), QAccessible::queryAccessibleInterface(typed->lineEdit()));
    QTest::keyClicks(typed->lineEdit(), "WIDOW");
    EXPECT_EQ(box->text(QAccessible::Value), "WIDOW");
    const QPoint inBox = typed->lineEdit()->mapToGlobal(QPoint(2, 2));
    EXPECT_EQ(box->childAt(inBox.x(), inBox.y()), box->child(1));
}

} // namespace
