// The venous lower settings window: opened through the exam-format list, its
// captions walked down with Enter, saved as one row and read back.
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "results/vascular/frm_venous_lower_normal.h"
#include "results/vascular/venous_forms.h"
#include "session/frm_build_hrt_forms.h"
#include "support/failing_procedure.h"
#include "venous_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace venous_test;
using results_test::count;
using results_test::one;

// Plays the person at the venous lower settings window with simulated clicks and keys, then checks
// what reached the save procedure, the messages and the table. The helper that opens the window
// registers a handler for it and presses the list's button, so a test's script runs while the
// window is up. What the script sees goes into variables captured by reference, which are compared
// once the window is closed. The workstation member carries the database, the prepared answers and
// the messages between these steps. Each test starts from a new one, on the backend given by the
// parameter.
class VenousSettingsTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // The request and its exam row go in before any list is built, because open() looks for VL01
    // among the rows the list shows.
    VenousSettingsTest() : ws(support::onBackend(GetParam()))
    {
        seedVenousRequest(ws.db(), QStringLiteral("VL01"));
        ws.db().execute("INSERT INTO Cardio..tbcohrtexam (hsexamid, FormType) VALUES ('VL01', 'A')");
        installVascularForms();
    }

    // Opens the settings window as the exam-format list does for VL01 and runs the script on it.
    void open(const std::function<void(frmVenousLowerNormal&)>& script)
    {
        // The handler must be in place before the button is clicked, since the window comes up
        // during that click. The script is copied into it, but whatever the script captured by
        // reference has to stay alive until open() returns.
        ws.onModal("frmVenousLowerNormal", [script](QWidget* w) {
            // The cast is unchecked and relies on the registered name belonging to this class.
            auto* form = static_cast<frmVenousLowerNormal*>(w);
            form->show();
            // Qt gives keyboard focus only to widgets of the active window, so the focus checks in
            // the scripts depend on this.
            QApplication::setActiveWindow(form);
            script(*form);
            form->close();
            return 0;
        });
        session::frmBuildHrtForms list;
        auto* grid = list.findChild<platform::ui::FlexGrid*>("mfgrdPatient");
        // The search starts below the heading row and does not stop at a match: with VL01 listed
        // twice, the later row would stay current.
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 0) == "VL01")
                grid->setCurrentCell(r, 1);
        QTest::mouseClick(list.findChild<QPushButton*>("cmdProcess"), Qt::LeftButton);
    }
    // As a member it is built before the constructor's body runs, so the body can already seed its
    // database.
    support::Workstation ws;
};

// Twelve captions are typed in each column, but the table has places for twelve signals and six
// characteristics, hence eighteen. The window is then opened a second time to see the stored row
// loaded and updated.
TEST_P(VenousSettingsTest, EnterWalksDownEachColumnAndTheSaveStoresTheEighteenCaptions)
{
    // Spans both openings of the window, so its list holds one call after the first save and two
    // after the second.
    CallRecorder saved(QStringLiteral("sp_HrtVenousLower_Normal"));
    QStringList headings;
    int rowsAfterAppend = 0;
    // These points hold a grid position as column first, then row: (2, 13) is column 2 of row 13.
    QPoint afterAppend, afterLastSignal;
    open([&](frmVenousLowerNormal& f) {
        // The third text is the first caption cell, empty because nothing has been stored yet.
        headings << f.flxNormal->TextMatrix(0, 1) << f.flxNormal->TextMatrix(0, 2) << f.flxNormal->TextMatrix(1, 1);
        clickCell(*f.flxNormal, 1, 1);
        for (int n = 1; n <= 12; ++n) {
            // Checks that the previous Enter moved exactly one row down. A failed ASSERT leaves
            // only the script's lambda; open() still closes the window.
            ASSERT_EQ(f.flxNormal->Row(), n);
            // The apostrophe shows that a caption with a quote passes through the save and comes
            // back unchanged.
            QTest::keyClicks(f.txtEntry, QStringLiteral("Sig'%1").arg(n));
            QTest::keyClick(f.txtEntry, Qt::Key_Return);
        }
        afterLastSignal = QPoint(f.flxNormal->Col(), f.flxNormal->Row());
        clickCell(*f.flxNormal, 1, 2);
        // In the second column Enter on the last row adds a row: after the twelfth caption the
        // grid has grown from 13 rows, heading included, to 14.
        for (int n = 1; n <= 12; ++n) {
            QTest::keyClicks(f.txtEntry, QStringLiteral("Char%1").arg(n));
            QTest::keyClick(f.txtEntry, Qt::Key_Return);
        }
        rowsAfterAppend = f.flxNormal->Rows();
        afterAppend = QPoint(f.flxNormal->Col(), f.flxNormal->Row());
        // Typed into the added row 13, this text must not turn up among the values sent.
        QTest::keyClicks(f.txtEntry, "appended");
        QTest::keyClick(f.txtEntry, Qt::Key_Up);
        EXPECT_EQ(f.flxNormal->Row(), 12);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(headings, (QStringList{"Doppler Signal", "Flow Characteristics", ""}));
    EXPECT_EQ(afterLastSignal, QPoint(1, 12)) << "the signals stop at the last row";
    EXPECT_EQ(rowsAfterAppend, 14);
    EXPECT_EQ(afterAppend, QPoint(2, 13));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
    ASSERT_EQ(saved.calls.size(), 1);
    // The values sent start with the mode, 0 while no row is stored. Then come 12 signals and the
    // first 6 characteristics, 19 values in all; Char7 to Char12 are left out.
    QStringList expected{"0"};
    for (int n = 1; n <= 12; ++n)
        expected << QStringLiteral("Sig'%1").arg(n);
    for (int n = 1; n <= 6; ++n)
        expected << QStringLiteral("Char%1").arg(n);
    QStringList sent;
    for (const QVariant& v : saved.calls.front())
        sent << v.toString();
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(one(ws.db(), "SELECT DopplerSignal12 FROM tbHrt_VenousLower_Normal"), "Sig'12");

    // Reopened: the stored captions, nothing below row 6 of the rows' captions; a second save updates.
    QStringList shown;
    open([&](frmVenousLowerNormal& f) {
        shown << f.flxNormal->TextMatrix(1, 1) << f.flxNormal->TextMatrix(6, 2) << f.flxNormal->TextMatrix(7, 2)
              << QString::number(f.flxNormal->Rows());
        clickCell(*f.flxNormal, 1, 1);
        // The box opens with its text selected, so typing replaces Sig'1 instead of adding to it.
        QTest::keyClicks(f.txtEntry, "CFV");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(shown, (QStringList{"Sig'1", "Char6", "", "13"}));
    ASSERT_EQ(saved.calls.size(), 2);
    // With a row already stored the mode is 1, and the count below stays at one because that row
    // is updated.
    EXPECT_EQ(saved.calls.back()[0].toString(), "1");
    EXPECT_EQ(count(ws.db(), "tbHrt_VenousLower_Normal"), 1);
    EXPECT_EQ(one(ws.db(), "SELECT DopplerSignal1 FROM tbHrt_VenousLower_Normal"), "CFV");
}

TEST_P(VenousSettingsTest, BackInTheBoxOverARowCaptionItsTextIsSelectedAgain)
{
    open([&](frmVenousLowerNormal& f) {
        clickCell(*f.flxNormal, 3, 2);
        QTest::keyClicks(f.txtEntry, "Phasic");
        // Takes the focus out of the box without pressing Save, so the click that follows really
        // is a return to it.
        f.cmdSave->setFocus();
        QTest::mouseClick(f.txtEntry, Qt::LeftButton);
        // Lets events queued by the click run before focus and selection are read.
        QApplication::processEvents();
        EXPECT_TRUE(f.txtEntry->hasFocus());
        EXPECT_EQ(f.txtEntry->selectedText(), "Phasic");
    });
}

TEST_P(VenousSettingsTest, ACaptionTakesAsManyCharactersAsItsColumnKeeps)
{
    QStringList kept;
    open([&](frmVenousLowerNormal& f) {
        for (int col : {1, 2}) {
            clickCell(*f.flxNormal, 1, col);
            // 101 characters are typed: the 99 and the "a" make 100 and are kept, the "p" is one
            // too many and is dropped.
            QTest::keyClicks(f.txtEntry, QString(99, 'c') + "ap");
            kept << f.flxNormal->TextMatrix(1, col);
        }
    });
    EXPECT_EQ(kept, QStringList(2, QString(99, 'c') + "a"));
}

TEST_P(VenousSettingsTest, AStoredCaptionLongerThanItsColumnOpensWholeAndItsSaveIsRefusedWithTheReason)
{
    // Only SQLite keeps a text longer than its column; the server refuses to store one.
    if (GetParam() == support::Backend::PostgreSQL)
        GTEST_SKIP() << "the server cannot hold the longer text";
    const QString stored(105, 'c');
    // Written straight to the table, past the save procedure and its length check.
    ws.db().execute("INSERT INTO tbHrt_VenousLower_Normal (DopplerSignal1) VALUES (?)", {stored});
    QString shown, afterTyping;
    open([&](frmVenousLowerNormal& f) {
        clickCell(*f.flxNormal, 1, 1);
        shown = f.txtEntry->text();
        QTest::keyClick(f.txtEntry, Qt::Key_End); // the box opens with its text selected
        QTest::keyClicks(f.txtEntry, "ap");
        afterTyping = f.flxNormal->TextMatrix(1, 1);
        // Moves to the other column, so the save is refused for the caption that was loaded, not
        // for anything typed in this window.
        clickCell(*f.flxNormal, 1, 2);
        QTest::keyClicks(f.txtEntry, "Flow");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(shown, stored);
    EXPECT_EQ(afterTyping, stored);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Not Successfully Saved.\nDopplerSignal1 keeps at most 100 characters; the text has 105."});
    EXPECT_EQ(one(ws.db(), "SELECT DopplerSignal1 FROM tbHrt_VenousLower_Normal"), stored);
}

TEST_P(VenousSettingsTest, CancelNoKeepsTheEditsAndAFailedSaveKeepsTheWindowOpen)
{
    // Only the first row counts, also with two.
    ws.db().execute("INSERT INTO tbHrt_VenousLower_Normal (DopplerSignal1) VALUES ('first')");
    ws.db().execute("INSERT INTO tbHrt_VenousLower_Normal (DopplerSignal1) VALUES ('second')");
    QString loaded, kept;
    // Each flag starts as the opposite of what is expected, so a script that never ran would fail
    // the test.
    bool openAfterNo = false, openAfterFailure = false, openAfterYes = true;
    open([&](frmVenousLowerNormal& f) {
        loaded = f.flxNormal->TextMatrix(1, 1);
        clickCell(*f.flxNormal, 2, 1);
        QTest::keyClicks(f.txtEntry, "typed");
        // The answer has to be waiting before the click, because the question is asked while the
        // click is handled.
        ws.answerMessages({platform::ui::vbNo});
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        openAfterNo = f.isVisible();
        {
            // The procedure fails only within this block, which holds just the one press of Save.
            support::FailingProcedure lost("sp_HrtVenousLower_Normal");
            QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        }
        openAfterFailure = f.isVisible();
        kept = f.flxNormal->TextMatrix(2, 1);
        ws.answerMessages({platform::ui::vbYes});
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        openAfterYes = f.isVisible();
    });
    EXPECT_EQ(loaded, "first");
    EXPECT_TRUE(openAfterNo);
    EXPECT_TRUE(openAfterFailure);
    EXPECT_EQ(kept, "typed");
    EXPECT_FALSE(openAfterYes);
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Changes will be ignored! Do you wish to exit?", "Data Not Successfully Saved.\nserver closed the connection unexpectedly",
                                              "Changes will be ignored! Do you wish to exit?"}));
    // Neither the failed save nor leaving with Yes may have written the typed caption.
    EXPECT_EQ(one(ws.db(), "SELECT COUNT(*) FROM tbHrt_VenousLower_Normal WHERE DopplerSignal2 = 'typed'"), "0");
}

// Were the window left open, its Save would write the captions it could not
// read back as empty over the stored ones.
TEST_P(VenousSettingsTest, CaptionsThatCannotBeReadCloseTheWindowAndKeepTheStoredOnes)
{
    ws.db().execute("INSERT INTO tbHrt_VenousLower_Normal (DopplerSignal1) VALUES ('stored')");
    // Renaming makes the load fail while the stored row stays intact for the last check.
    ws.db().executeDirect("ALTER TABLE tbHrt_VenousLower_Normal RENAME TO tbHrt_VenousLower_Away");
    bool openAfterLoad = true;
    open([&](frmVenousLowerNormal& f) {
        // The table is back by the time the person would press Save.
        ws.db().executeDirect("ALTER TABLE tbHrt_VenousLower_Away RENAME TO tbHrt_VenousLower_Normal");
        // Gives a close that was queued during loading the chance to happen before visibility is
        // read.
        QApplication::processEvents();
        openAfterLoad = f.isVisible();
        // Pressed only if the window wrongly stayed open, so that any overwriting would show in
        // the stored caption.
        if (openAfterLoad)
            QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_FALSE(openAfterLoad);
    ASSERT_EQ(ws.messageTexts().size(), 1);
    EXPECT_TRUE(ws.messageTexts().first().startsWith("ERROR")) << ws.messageTexts().first().toStdString();
    EXPECT_EQ(one(ws.db(), "SELECT DopplerSignal1 FROM tbHrt_VenousLower_Normal"), "stored");
}

// Runs every test above once for each backend that backends() returns.
INSTANTIATE_TEST_SUITE_P(Backends, VenousSettingsTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
