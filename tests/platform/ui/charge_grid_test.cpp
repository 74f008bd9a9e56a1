/*
 * Drives a ChargeGrid with simulated keys and clicks and checks the cell texts, cursor, row count
 * and signals that result. The RequestGrid fixture builds and shows the grid afresh for each test,
 * then logs its signals in order as short strings in events, so a test can compare what was raised
 * and when. Tests usually type through typeInto, which leaves the cell box open, and end the
 * typing with a key sent to typingTarget. Row 0 is the header and the last row is the entry row,
 * which a new one follows once it is filled and left.
 */
#include "platform/ui/charge_grid.h"
#include "platform/ui/qt_printers.h"

#include <QAccessible>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::ChargeGrid;

namespace {

// The out-patient request form's grid as its set-up leaves it.
struct RequestGrid : ::testing::Test {
    void SetUp() override
    {
        grid.setFixedCols(1);
        grid.setFixedRows(0);
        grid.setCols(12);
        grid.Refresh();
        grid.setFixedRows(1);
        grid.setRows(2);
        grid.Refresh();
        // One width for each of the 12 columns; the last three, 9 to 11, get none.
        grid.setColWidths({400, 1000, 1000, 3000, 1500, 1000, 1000, 1000, 1000, 0, 0, 0});
        const char* headers[] = {"Dept.ID", "Code", "Description", "Type", "Quantity", "Amt/Item", "Amount", "Revenue"};
        // Column 0 is the fixed one and gets no header, so headers[0] goes to column 1 and "Code"
        // stands over column 2.
        for (int c = 1; c <= 8; ++c)
            grid.setTextMatrix(0, c, headers[c - 1]);
        // Each item ends with a line break, and the last break adds no empty item: this list has
        // exactly three.
        grid.setColumnList(1, "HS\r\nMD\r\nHP\r\n");
        grid.setColumnTyped(2);
        grid.setColumnList(4, "STAT/BEDSIDE\r\nSTATION\r\n");
        for (int c : {5, 7, 6})
            grid.setColumnNumeric(c);
        // This leaves 1, 2 and 5 as the open columns among those with a header, which is why Tab
        // from column 2 is expected to land on 5.
        for (int c : {3, 4, 7, 8, 6, 9, 10, 11})
            grid.LockColumn(c);
        grid.resize(900, 300);
        grid.show();
        QApplication::processEvents();
        // Connected last, so that the signals of the set-up itself stay out of events. Row and
        // column are read while the signal is being raised: "LookUp 1,2" therefore means the
        // cursor had not yet left the typed cell.
        QObject::connect(&grid, &ChargeGrid::LookUp, [this] { events << QString("LookUp %1,%2").arg(grid.Row()).arg(grid.Col()); });
        QObject::connect(&grid, &ChargeGrid::EnterCell, [this] { events << QString("Enter %1,%2").arg(grid.Row()).arg(grid.Col()); });
        QObject::connect(&grid, &ChargeGrid::CellChange, [this] { events << "Change"; });
        QObject::connect(&grid, &ChargeGrid::KeyPress, [this](int key) { events << QString("Key %1").arg(key); });
    }
    // Types at the given cell without ending the entry. The target is asked for again before each
    // character, because the first one can open a cell box that takes the focus. Moving to the
    // cell may raise signals too, so tests that compare events clear them after this call.
    void typeInto(int row, int col, const QString& text)
    {
        grid.setRow(row);
        grid.setCol(col);
        for (QChar ch : text)
            QTest::keyClicks(typingTarget(), QString(ch));
    }
    // The open cell box once typing has started, else the grid.
    QWidget* typingTarget()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && grid.isAncestorOf(focus) ? focus : &grid;
    }

    ChargeGrid grid;
    QStringList events;
};

} // namespace

TEST_F(RequestGrid, EntryRowStartsWithTheFirstListItemAndRenewsOnceFilled)
{
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "HS");
    EXPECT_EQ(grid.TextMatrix(1, 4), "") << "only the line's leading list is preselected";

    // The row already holds the preselected "HS", yet that alone does not count as filled.
    grid.setRow(1);
    grid.setCol(2);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Rows(), 2) << "an empty entry row does not renew";

    typeInto(1, 2, "EX1");
    QTest::keyClick(typingTarget(), Qt::Key_Tab);
    EXPECT_EQ(grid.TextMatrix(1, 2), "EX1");
    EXPECT_EQ(grid.Col(), 5) << "Tab passes the locked columns";
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.TextMatrix(2, 1), "HS");
    EXPECT_EQ(grid.TextMatrix(1, 1), "HS");
}

TEST_F(RequestGrid, ClickingAwayFromAFilledEntryRowRenewsIt)
{
    // Three rows make row 2 the entry row, so the click on row 1 leaves it and row 3 is added.
    grid.setRows(3);
    grid.setTextMatrix(2, 2, "EX1"); // a look-up writes into the entry row
    grid.setRow(2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 2)).center());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(3, 1), "HS");
}

TEST_F(RequestGrid, LockedColumnsTakeNoTypingOnAnyRow)
{
    grid.setRows(4);
    // Row 1 is an ordinary line here and row 3 the entry row; the lock must hold on both.
    for (int row : {1, 3}) {
        typeInto(row, 3, "abc");
        EXPECT_EQ(grid.TextMatrix(row, 3), "") << row;
    }
    grid.UnlockColumn(3);
    typeInto(3, 3, "abc");
    QTest::keyClick(typingTarget(), Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(3, 3), "abc");
}

TEST_F(RequestGrid, NumberColumnsTakeOnlyNumbers)
{
    // The letters are dropped and the rest is kept: 1, 2, the point and 5 give "12.5".
    typeInto(1, 5, "1a2.5x");
    QTest::keyClick(typingTarget(), Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(1, 5), "12.5");
}

TEST_F(RequestGrid, EnterRaisesKeyPressOnceAndNoLookUp)
{
    typeInto(1, 2, "EX1");
    events.clear();
    QTest::keyClick(typingTarget(), Qt::Key_Return);
    // 13 is the code of the carriage return.
    EXPECT_EQ(events, QStringList{"Key 13"});
    grid.setCol(5);
    EXPECT_EQ(events, (QStringList{"Key 13", "Enter 1,5", "Change"})) << "moving on after Enter looks nothing up again";
}

TEST_F(RequestGrid, TypingEndedByTabOrClickRaisesLookUpOnItsOwnCellFirst)
{
    typeInto(1, 2, "EX1");
    events.clear();
    QTest::keyClick(typingTarget(), Qt::Key_Tab);
    EXPECT_EQ(events, (QStringList{"LookUp 1,2", "Enter 1,5", "Change"}));

    grid.setCol(2);
    // F2 opens the cell box on the existing text, so the Tab that follows ends an edit in which
    // nothing was typed.
    QTest::keyClick(&grid, Qt::Key_F2);
    events.clear();
    QTest::keyClick(typingTarget(), Qt::Key_Tab);
    EXPECT_EQ(events, (QStringList{"Enter 1,5", "Change"})) << "nothing typed, nothing looked up";
}

TEST_F(RequestGrid, DeleteAndBackSpaceTakeATypedTextBackButNotALockedOne)
{
    grid.setRows(4);
    for (int r = 1; r <= 2; ++r) {
        grid.setTextMatrix(r, 1, "HP");
        grid.setTextMatrix(r, 2, "ZZ999");
        grid.setTextMatrix(r, 3, "GAUZE");
        grid.setTextMatrix(r, 5, "3");
    }
    grid.setFocus();
    struct Case {
        int row, col;
        Qt::Key key;
        const char* left; // the cell's text after the key and a Tab
        bool lookUp;
    };
    // Each case has a cell of its own, so none sees what an earlier one emptied.
    const Case cases[] = {
        {1, 2, Qt::Key_Delete, "", true},     // a typed cell empties
        {2, 2, Qt::Key_Backspace, "", true},  // its typing starts with the text gone
        {1, 5, Qt::Key_Delete, "", true},     // a number cell as well
        {1, 3, Qt::Key_Delete, "GAUZE", false}, // a locked one keeps its text
        {2, 3, Qt::Key_Backspace, "GAUZE", false},
        {1, 1, Qt::Key_Delete, "HP", false},  // a list column is picked, not emptied
    };
    for (const Case& c : cases) {
        grid.setRow(c.row);
        grid.setCol(c.col);
        events.clear();
        QTest::keyClick(typingTarget(), c.key);
        QTest::keyClick(typingTarget(), Qt::Key_Tab);
        EXPECT_EQ(grid.TextMatrix(c.row, c.col), QString::fromLatin1(c.left)) << c.row << "," << c.col;
        // Looks for the one entry instead of comparing the whole list, since the Tab also logs the
        // move to the next cell.
        EXPECT_EQ(events.contains(QString("LookUp %1,%2").arg(c.row).arg(c.col)), c.lookUp) << c.row << "," << c.col << " " << events.join(" ").toStdString();
    }
    // Delete on a cell already empty is no change to hear of.
    grid.setRow(1);
    // The first case above has left this cell empty.
    grid.setCol(2);
    events.clear();
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_FALSE(events.join(" ").contains("LookUp"));
    // A handler that refuses the typing refuses the emptying too.
    grid.setTextMatrix(1, 2, "ZZ999");
    // Connected only now, as it stays in force for the rest of the test and would refuse the cases
    // above.
    QObject::connect(&grid, &ChargeGrid::EditStart, [](bool& cancel) { cancel = true; });
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.TextMatrix(1, 2), "ZZ999");
}

TEST_F(RequestGrid, RemovingALineMovesTheRowsBelowUpAndNeverTakesTheEntryRow)
{
    grid.setRows(4);
    for (int r = 1; r <= 2; ++r)
        grid.setTextMatrix(r, 2, QString("C%1").arg(r));
    grid.setRow(2);
    grid.setCol(2);
    // Rows 1 and 2 are lines and row 3 the entry row. Removing row 1 makes "C2" row 1 and the
    // entry row row 2, so the two calls further down aim at the entry row and the header, and both
    // must leave the count at 3.
    grid.RemoveRow(1);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 2), "C2");
    EXPECT_EQ(grid.Row(), 1) << "the cursor stays on its line";
    // The grid's own row and the view's current index must agree after the shift.
    EXPECT_EQ(grid.currentIndex().row(), 1);
    grid.RemoveRow(2);
    grid.RemoveRow(0);
    EXPECT_EQ(grid.Rows(), 3);
}

TEST_F(RequestGrid, EditStartCanRefuseTheTyping)
{
    QObject::connect(&grid, &ChargeGrid::EditStart, [](bool& cancel) { cancel = true; });
    typeInto(1, 2, "EX1");
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
}

TEST_F(RequestGrid, ALockedTypeColumnStillOffersItsListForAPick)
{
    grid.setColumnPickWhenLocked(4, true);
    typeInto(1, 4, "S");
    EXPECT_EQ(grid.TextMatrix(1, 4), "") << "typing stays refused";
    QTest::keyClick(&grid, Qt::Key_F4);
    auto* list = grid.viewport()->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
    list->setCurrentIndex(0);
    // A combo box raises activated only for a user's choice, not for setCurrentIndex, so the pick
    // is completed by hand.
    emit list->activated(0);
    EXPECT_EQ(grid.TextMatrix(1, 4), "STAT/BEDSIDE");
    EXPECT_TRUE(events.contains("LookUp 1,4"));
}

TEST_F(RequestGrid, EnterCellHandlerThatReadsANeighbourAndComesBackEnds)
{
    // The price column's handler reads the code beside it and returns.
    int priceEntries = 0;
    QObject::connect(&grid, &ChargeGrid::EnterCell, [&] {
        if (grid.Col() != 6)
            return;
        // Counts the entries into column 6. The handler's own setCol(6) comes back to that column
        // while the first entry is still being handled; a count of 1 shows that this return does
        // not start the handler again.
        ++priceEntries;
        grid.setCol(2);
        const QString code = grid.Text();
        grid.setCol(6);
        code.isEmpty() ? grid.UnlockColumn(6) : grid.LockColumn(6);
    });
    grid.setRow(1);
    grid.setCol(6);
    EXPECT_EQ(grid.Col(), 6);
    EXPECT_EQ(priceEntries, 1);
    // The set-up locked column 6 and the code in row 1 is empty, so an unlocked column proves the
    // handler ran to its end.
    EXPECT_FALSE(grid.isColumnLocked(6));
}

TEST_F(RequestGrid, ColumnTotalOverARange)
{
    grid.setRows(6);
    const QString amounts[] = {"450.00", ".50", "abc", "", "1,000.00"};
    for (int r = 1; r <= 5; ++r)
        grid.setTextMatrix(r, 7, amounts[r - 1]);
    // Text that is no number and empty cells add nothing, and a thousands comma is read: 450 + 0.5
    // + 1000 = 1450.5. The range 0 to 99 reaches over the header and past the last row and gives
    // the same total; 4 to 2 runs backwards and gives 0.
    struct Case {
        int first, last;
        double total;
    } cases[] = {{1, 5, 1450.5}, {1, 1, 450.0}, {2, 4, 0.5}, {3, 4, 0.0}, {0, 99, 1450.5}, {4, 2, 0.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(grid.ColumnTotal(7, c.first, c.last), c.total) << c.first << ".." << c.last;
}

TEST_F(RequestGrid, AnyWrittenValueShowsAsText)
{
    grid.setTextMatrix(1, 7, 450.5);
    grid.setTextMatrix(1, 5, 3);
    EXPECT_EQ(grid.TextMatrix(1, 7), "450.5");
    EXPECT_EQ(grid.TextMatrix(1, 5), "3");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Code");
}

namespace {

// The first of the interface's descendants with the role, breadth first.
QAccessibleInterface* findRole(QAccessibleInterface* root, QAccessible::Role role, const QString& name = {})
{
    // Taken from the front and filled at the back, which gives the breadth-first order. The root
    // itself is tested first, and an empty name matches any.
    QList<QAccessibleInterface*> pending{root};
    while (!pending.isEmpty()) {
        QAccessibleInterface* a = pending.takeFirst();
        if (a->role() == role && (name.isEmpty() || a->text(QAccessible::Name) == name))
            return a;
        for (int i = 0; i < a->childCount(); ++i)
            if (QAccessibleInterface* c = a->child(i))
                pending << c;
    }
    return nullptr;
}

} // namespace

TEST_F(RequestGrid, AnOpenListsItemsAreReachableFromTheGridsAccessibleInterface)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr) << "the cells stay a table";
    EXPECT_EQ(table->tableInterface()->rowCount(), grid.Rows());
    EXPECT_EQ(findRole(table, QAccessible::ListItem), nullptr) << "no list before it opens";

    grid.setRow(1);
    grid.setCol(1);
    QTest::keyClick(&grid, Qt::Key_F4);
    // Lets the opened list finish showing before its interface is searched for.
    QApplication::processEvents();
    QStringList items;
    QAccessibleInterface* list = findRole(table, QAccessible::List);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->childCount(); ++i)
        items << list->child(i)->text(QAccessible::Name);
    EXPECT_EQ(items, (QStringList{"HS", "MD", "HP"}));

    // And back up again, each step finding itself among its parent's children.
    QAccessibleInterface* item = list->child(1);
    // The limit ends the walk if the parents never lead to the table; the check after the loop
    // then fails instead of the test hanging.
    int steps = 0;
    for (QAccessibleInterface* a = item; a != table && steps < 10; a = a->parent(), ++steps) {
        ASSERT_NE(a->parent(), nullptr);
        EXPECT_GE(a->parent()->indexOfChild(a), 0) << a->role();
    }
    EXPECT_LT(steps, 10) << "the item's parents lead to the grid";
}
