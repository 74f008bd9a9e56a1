// Package definitions: two saves of one package at once leave one whole
// item list, and the package exam builder as a clerk uses it.
#include "billing/frm_add_package.h"
#include "billing/frm_build_package.h"
#include "platform/db/error.h"
#include "support/failing_procedure.h"
#include "support/grid_typing.h"
#include "support/test_database.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <QTest>
#include <barrier>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using platform::db::Connection;
using platform::db::Transaction;
using support::Backend;

// Checks package item lists at two levels. PackagesTest calls the stored procedures directly, with
// two threads competing for one package and with blank codes; the two fixtures further down drive
// the package forms by key and mouse and compare the grid, the totals and the stored rows. A save
// replaces a list by deleting it and writing it again item by item, so most checks ask whether the
// list is still whole after a conflict, a refusal or a failure. In the grids row 0 is the heading,
// so Rows() is one more than the lines shown.
class PackagesTest : public testing::TestWithParam<Backend> {};

TEST_P(PackagesTest, TwoSavesOfOnePackageAtOnceLeaveOneWholeItemList)
{
    support::TestDatabase db(GetParam(), {.files = true});
    Connection& main = *db.connection();
    // How the two threads interleave changes from run to run, so five rounds give a conflict more
    // chances to appear. From the second round on, the saves also have to replace a list that is
    // already there.
    for (int round = 0; round < 5; ++round) {
        // Holds both threads until each has its connection, so that the two transactions begin as
        // close together as possible. The mutex beside it lets the connections be opened one at a
        // time.
        std::barrier start(2);
        std::mutex openLock;
        // Each thread uses a connection of its own, as two workstations would. The prefix marks
        // whose items are stored: one save writes A0 to A4, the other B0 to B4.
        auto save = [&](const QString& prefix) {
            std::shared_ptr<Connection> c;
            {
                const std::lock_guard opening(openLock);
                c = Connection::open(db.settings());
            }
            start.arrive_and_wait();
            try {
                // The delete and the five inserts belong to one transaction. An error leaves the
                // block before commit(), so a refused save must not leave its delete or part of
                // its items behind.
                Transaction tx(*c);
                c->call(QStringLiteral("CARDIO..spHrt_DeletePackage"), {QStringLiteral("PKG1")});
                for (int i = 0; i < 5; ++i)
                    c->call(QStringLiteral("CARDIO..spHrt_SavePackage"),
                            {QStringLiteral("PKG1"), QStringLiteral("HS"), prefix + QString::number(i), QStringLiteral("EXAM"), 1, 100, 100,
                             QString(), QString(), QStringLiteral("1001")});
                tx.commit();
            } catch (const platform::db::DbError&) {
                // The save that waited may be refused; the list below is one save's either way.
            }
        };
        std::thread a(save, QStringLiteral("A"));
        std::thread b(save, QStringLiteral("B"));
        // Both threads must have ended before the list is read and before the barrier and the
        // mutex they refer to go out of scope.
        a.join();
        b.join();
        const auto items = main.query(QStringLiteral("SELECT ItemID FROM Cardio..tbHrtPackageItems WHERE PackageID = 'PKG1' ORDER BY ItemID"));
        // Ten rows would mean that both lists were kept, and fewer than five that one was cut
        // short. Five rows can still be a mixture, for instance A0, A1, B2, B3 and B4, so the loop
        // compares the first letters too.
        ASSERT_EQ(items.size(), 5) << "round " << round;
        const QChar first = items.first().text(0).front();
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].text(0).front(), first) << "round " << round << ": a mixture of two saves";
    }
}

TEST_P(PackagesTest, ABlankPackageOrItemIsRefusedAndAPairIsKeptOnce)
{
    support::TestDatabase db(GetParam());
    Connection& c = *db.connection();
    // A code of spaces counts as blank and is refused, not taken as a package that happens to have
    // no items.
    EXPECT_THROW(c.call(QStringLiteral("CARDIO..spHrt_DeletePackage"), {QStringLiteral("  ")}), platform::db::DbError);
    // The same pair is sent twice without an error, and the list read at the end must hold it
    // once.
    for (int i = 0; i < 2; ++i)
        c.call(QStringLiteral("Cardio..sp_Hrt_BuildPackageExams"), {QStringLiteral("PKG"), QStringLiteral("E1"), 0});
    EXPECT_THROW(c.call(QStringLiteral("Cardio..sp_Hrt_BuildPackageExams"), {QStringLiteral("PKG"), QString(), 0}), platform::db::DbError);
    EXPECT_EQ(c.call(QStringLiteral("Cardio..sp_Hrt_LoadPackageList"), {QStringLiteral("PKG")}).size(), 1);
}

class BuildPackageTest : public testing::TestWithParam<Backend> {
protected:
    BuildPackageTest() : ws(support::onBackend(GetParam()))
    {
        ws.db().execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA) VALUES "
                                       "('PKG', 'CARDIAC PACKAGE', 'A', 3000), ('E1', 'ECG 12 LEADS', 'A', 100), ('E2', '2D ECHO', 'B', 1000)"));
        form.show();
    }
    // Return is what makes the form look the code up, so typing alone would leave the description
    // unfilled. The box is cleared first because the keys are added to its text.
    void enter(QLineEdit* box, const QString& typed)
    {
        box->clear();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    }
    support::Workstation ws;
    billing::frmBuildPackage form;
};

TEST_P(BuildPackageTest, ExamsAreAddedOnceAndRemovedFromThePackage)
{
    enter(form.txtCode, QStringLiteral("PKG"));
    EXPECT_EQ(form.txtDescription->text(), "CARDIAC PACKAGE");
    // E1 is sent a second time after E2, so the repeat is not simply the line added last.
    for (const char* exam : {"E1", "E2", "E1"}) {
        enter(form.txtCode1, QString::fromLatin1(exam));
        QTest::mouseClick(form.cmdAdd, Qt::LeftButton);
    }
    ASSERT_EQ(form.grdList->Rows(), 3) << "E1 is in the package once";
    EXPECT_EQ(form.grdList->TextMatrix(1, 2), "ECG 12 LEADS");
    EXPECT_TRUE(form.txtCode1->text().isEmpty());

    // An empty member code is refused with the server's reason.
    QTest::mouseClick(form.cmdAdd, Qt::LeftButton);
    // No message has been cleared since the form opened, so a count of one also shows that adding
    // E1 twice was accepted silently.
    EXPECT_EQ(ws.messageTexts().size(), 1);
    EXPECT_EQ(form.grdList->Rows(), 3);

    // Row 1 is E1. Once it is deleted, E2 moves up into its place.
    form.grdList->setRow(1);
    QTest::mouseClick(form.cmdDelete, Qt::LeftButton);
    ASSERT_EQ(form.grdList->Rows(), 2) << "the list shows the removal at once";
    EXPECT_EQ(form.grdList->TextMatrix(1, 1), "E2");

    ws.clearMessages();
    // An unknown code is refused on Return, before Add is pressed, and the box is emptied so that
    // it cannot be added afterwards.
    enter(form.txtCode1, QStringLiteral("ZZ9"));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Item Code does not exist."});
    EXPECT_TRUE(form.txtCode1->text().isEmpty());
}

class AddPackageTest : public testing::TestWithParam<Backend> {
protected:
    AddPackageTest() : ws(support::onBackend(GetParam()))
    {
        auto& c = ws.db();
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, HSActive) VALUES ('HS', 'HEART STATION', 'Y')"));
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, OtherRevenueID, OtherRevenue, RateA) VALUES "
                                 "('HK', 'PKG1', 'CARDIAC PACKAGE', 3000), ('HK', 'PKG2', 'EXECUTIVE PACKAGE', 5000)"));
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA) VALUES ('E1', 'ECG 12 LEADS', 'A', 100), "
                                 "('E2', '2D ECHO', 'B', 1000)"));
        // PKG1 gets two stored items and PKG2 none, so the tests have one package to edit and one
        // to fill.
        for (const char* item : {"E1", "E2"})
            c.call(QStringLiteral("CARDIO..spHrt_SavePackage"), {QStringLiteral("PKG1"), QStringLiteral("HS"), QString::fromLatin1(item),
                                                                  QStringLiteral("EXAM"), 1, 100, 100, QString(), QString(), QStringLiteral("1001")});
        // Created after the rows are in place, because the form lists the packages and must find
        // PKG1 there. A plain member would be built before this constructor's body runs.
        form = std::make_unique<billing::frmAddPackage>();
        form->show();
    }

    // typeIntoCell() hands back the widget that took the text, and Return has to go to that widget
    // for the entry to be accepted.
    void typeCell(int row, int col, const QString& text)
    {
        QTest::keyClick(support::typeIntoCell(*form->grdInput, row, col, text), Qt::Key_Return);
    }

    qint64 items(const char* package)
    {
        return ws.db().query(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtPackageItems WHERE PackageID = ?"), {QString::fromLatin1(package)})
            .first()
            .value(0)
            .toLongLong();
    }

    support::Workstation ws;
    std::unique_ptr<billing::frmAddPackage> form;
};

TEST_P(AddPackageTest, APackageIsEditedFromTheListWithItsStoredItems)
{
    EXPECT_EQ(form->grdPackages->TextMatrix(1, 1), "PKG1");
    QTest::keyClicks(form->txtPackageID, QStringLiteral("PKG1"));
    QTest::mouseClick(form->cmdEdit, Qt::LeftButton);
    EXPECT_EQ(form->tabPackage->currentIndex(), 1);
    EXPECT_EQ(form->txtPDesc->text(), "CARDIAC PACKAGE");
    EXPECT_EQ(form->txtPackageAmount->text(), "3000");
    // The heading and the two stored items; the current row is the last of them. A package opened
    // for editing starts without an extra entry row.
    EXPECT_EQ(form->grdInput->Rows(), 3);
    EXPECT_EQ(form->grdInput->Row(), 2);
    EXPECT_EQ(form->grdInput->TextMatrix(2, 2), "E2");
    EXPECT_FALSE(form->cmdAdd->isEnabled());
    // Entered again on its own row, an item is not "already entered", and its line stays.
    typeCell(1, 2, QStringLiteral("E1"));
    EXPECT_TRUE(ws.messageTexts().isEmpty()) << ws.messageTexts().join('|').toStdString();
    EXPECT_EQ(form->grdInput->TextMatrix(1, 2), "E1");
}

TEST_P(AddPackageTest, ANewPackagesItemsArePricedAsTypedAndSavedWhole)
{
    QTest::mouseClick(form->cmdAdd, Qt::LeftButton);
    QTest::keyClicks(form->txtPCode, QStringLiteral("PKG2"));
    // The department goes in before the item, and its name is filled into column 3 from the code.
    typeCell(1, 1, QStringLiteral("HS"));
    EXPECT_EQ(form->grdInput->TextMatrix(1, 3), "HEART STATION");
    // The item brings its price, 1000.00, and the total follows at once, so an untouched quantity
    // counts as one. Typing 2 afterwards makes the amount 2 x 1000.00 = 2000.00.
    typeCell(1, 2, QStringLiteral("E2"));
    EXPECT_EQ(form->grdInput->TextMatrix(1, 4), "1000.00");
    EXPECT_EQ(form->txtGross->text(), "1000.00");
    typeCell(1, 5, QStringLiteral("2"));
    EXPECT_EQ(form->grdInput->TextMatrix(1, 6), "2000.00");
    EXPECT_EQ(form->txtGross->text(), "2000.00");
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Package Successfully Saved."});
    const auto saved = ws.db().query(QStringLiteral("SELECT ItemID, Quantity, Amount FROM Cardio..tbHrtPackageItems WHERE PackageID = 'PKG2'"));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().text(u"ItemID"), "E2");
    EXPECT_EQ(saved.first().money(u"Amount"), platform::Money::fromInt(2000));
}

TEST_P(AddPackageTest, AnItemCodeTakenBackTakesItsLineAndItsAmountAway)
{
    auto& g = *form->grdInput;
    // BackSpace on a cell can open an editor inside the grid, and the next key must go there. This
    // finds the visible one and falls back to the grid itself if none is open.
    const auto openBox = [&g]() -> QWidget* {
        for (auto* box : g.viewport()->findChildren<QLineEdit*>())
            if (box->isVisible())
                return box;
        return &g;
    };
    // Down on the item column of the last line adds the next entry row. The column is set first
    // because the caller may have left the grid on another one.
    const auto down = [&g] {
        g.setCol(2);
        QTest::keyClick(&g, Qt::Key_Down);
    };
    QTest::mouseClick(form->cmdAdd, Qt::LeftButton);
    QTest::keyClicks(form->txtPCode, QStringLiteral("PKG2"));
    typeCell(1, 1, QStringLiteral("HS"));
    typeCell(1, 2, QStringLiteral("E1"));
    down();
    typeCell(2, 1, QStringLiteral("HS"));
    typeCell(2, 2, QStringLiteral("E2"));
    down();
    // An item entered twice is refused, and nothing of it stays to be counted.
    typeCell(3, 1, QStringLiteral("HS"));
    // E1 is already on row 1, so this line is refused. The total stays at 100 + 1000 = 1100.00,
    // without a second 100.
    typeCell(3, 2, QStringLiteral("E1"));
    EXPECT_EQ(ws.messageTexts(), QStringList{"You have already entered that item."});
    ASSERT_EQ(g.Rows(), 4) << "two lines and the entry row";
    EXPECT_EQ(g.TextMatrix(3, 6), "");
    EXPECT_EQ(form->txtGross->text(), "1100.00");
    ws.clearMessages();

    // Delete on a line's item code: the line goes, the lines below move up.
    g.setRow(1);
    g.setCol(2);
    QTest::keyClick(&g, Qt::Key_Delete);
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 2), "E2");
    EXPECT_EQ(form->txtGross->text(), "1000.00");

    // BackSpace and Tab on the entry row's item: its department stays, what the item brought goes.
    typeCell(2, 2, QStringLiteral("E1"));
    EXPECT_EQ(form->txtGross->text(), "1100.00");
    g.setRow(2);
    g.setCol(2);
    QTest::keyClick(&g, Qt::Key_Backspace);
    // Tab leaves the emptied editor and so commits the blank code. On the entry row this clears
    // the item and its amount but keeps the row, unlike Delete on a full line above.
    QTest::keyClick(openBox(), Qt::Key_Tab);
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(2, 1), "HS");
    EXPECT_EQ(g.TextMatrix(2, 2), "");
    EXPECT_EQ(g.TextMatrix(2, 3), "HEART STATION");
    EXPECT_EQ(g.TextMatrix(2, 6), "");
    EXPECT_EQ(form->txtGross->text(), "1000.00");
    EXPECT_TRUE(ws.messageTexts().isEmpty()) << ws.messageTexts().join('|').toStdString();

    // The entry row still carries a department but no item, and the save must pass over it: E2
    // alone is stored.
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    const auto saved = ws.db().query(QStringLiteral("SELECT ItemID FROM Cardio..tbHrtPackageItems WHERE PackageID = 'PKG2'"));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().text(u"ItemID"), "E2");
}

TEST_P(AddPackageTest, ABlankCodeOrAFailedSaveLeavesTheStoredItemsAsTheyWere)
{
    QTest::keyClicks(form->txtPackageID, QStringLiteral("PKG1"));
    QTest::mouseClick(form->cmdEdit, Qt::LeftButton);
    {
        // The item save fails while the object lives, and the block ends before the next press.
        // Both stored items must survive, so whatever the save had already changed has to be
        // undone with it.
        support::FailingProcedure lost(QStringLiteral("CARDIO..spHrt_SavePackage"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    }
    EXPECT_TRUE(ws.messageTexts().value(0).startsWith("Data Not Successfully Saved.")) << ws.messageTexts().join('|').toStdString();
    EXPECT_EQ(items("PKG1"), 2);
    ws.clearMessages();
    form->txtPCode->setReadOnly(false);
    // The code is emptied in the middle of an edit, with PKG1's items still in the grid. The save
    // must stop at the message and store nothing under an empty code.
    form->txtPCode->clear();
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Pls. supply the package code."});
    EXPECT_EQ(items(""), 0);
}

// Each fixture class is a suite of its own and needs its own line here, or its tests would not
// run. The shared prefix is allowed because the suite names differ.
INSTANTIATE_TEST_SUITE_P(Backends, PackagesTest, ::testing::ValuesIn(support::backends()), support::backendName);
INSTANTIATE_TEST_SUITE_P(Backends, AddPackageTest, ::testing::ValuesIn(support::backends()), support::backendName);
INSTANTIATE_TEST_SUITE_P(Backends, BuildPackageTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
