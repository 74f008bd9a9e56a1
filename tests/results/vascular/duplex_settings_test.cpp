// The carotid, renal and lower arterial settings windows, opened through the
// exam form formats as a person opens them: the captions typed cell by cell
// with Enter, saved into their one settings row, read back, and a failed or
// cancelled save leaving the row as it was.
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "results/framework/result_fixture.h"
#include "results/vascular/duplex_forms.h"
#include "results/vascular/frm_duplex_settings.h"
#include "session/frm_build_hrt_forms.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "venous_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using venous_test::clickCell;

// One run of cells down a column, starting at row 1. The carotid {2, 14, 6} means that fourteen
// cells of column 2 can be typed in, but a save sends the top six, so rows 7 to 14 come back empty
// when the window is reopened.
struct Blocks {
    int col, open, stored; // rows 1.. of the column that take text, and of them the stored ones
};

// Each window as the settings rows are laid out, typed from their own lists.
struct Window {
    const char* exam;
    const char* letter;
    const char* name;
    const char* title;
    const char* heading;
    QStringList headings;
    const char* table;
    const char* procedure;
    QVector<Blocks> blocks;
    QStringList firstColumns; // the stored column of each block's first cell
};

// The order counts: one test opens kWindows[0] as the carotid window, and the Enter test lists its
// outcomes as carotid, renal, lower arterial. The blocks also fix the length of a save call, one
// mode value plus the stored cells: 1 + 14 + 6 = 21 for carotid, 16 for renal and 23 for lower
// arterial.
const Window kWindows[] = {
    {"CD01", "B", "frmCarotidNormal", "Carotid Settings", "Carotid Duplex Exam Settings:", {"PSV (cm/sec)", "B Mode"},
     "tbHrt_Carotid_Normal", "sp_HrtCarotid_Normal", {{1, 14, 14}, {2, 14, 6}}, {"PSV1", "Mode1"}},
    {"RD01", "C", "frmRenalNormal", "Renal Settings", "Renal Duplex Exam Settings:",
     {"Dimensions", "Renal Artery", "Renal Parenchyma", "Renal Size"}, "tbHrt_Renal_Normal", "sp_HrtRenal_Normal",
     {{1, 4, 4}, {2, 4, 4}, {3, 4, 3}, {4, 4, 4}}, {"Dimension1", "Artery1", "Paren1", "Size1"}},
    {"AD01", "D", "frmArterialLowerNormal", "Arterial Lower Settings", "Arterial Lower Duplex Exam Settings:", {"Doppler Signal"},
     "tbHrt_ArterialLower_Normal", "sp_HrtArterialLower_Normal", {{1, 22, 22}}, {"DopplerSignal1"}},
};

// The text names its own cell, so a value that lands elsewhere is noticed: row 3 of column 1 gets
// c1'r3 with a blank on either side. The blanks would show trimming, the apostrophe a quoting
// error on the way to the row and back.
QString typed(int row, int col) { return QStringLiteral(" c%1'r%2 ").arg(col).arg(row); }

class DuplexSettingsTest : public ::testing::TestWithParam<support::Backend> {
protected:
    DuplexSettingsTest() : ws(support::onBackend(GetParam()))
    {
        ws.db().execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('CD01', 'CAROTID DUPLEX', 'K'), "
                        "('RD01', 'RENAL DUPLEX', 'M'), ('AD01', 'ARTERIAL DUPLEX LOWER', 'J')");
        // The same exams carry other letters here than in the table above: CD01 is K there and B
        // here. These are the ones that agree with the letters in kWindows.
        ws.db().execute("INSERT INTO Cardio..tbcohrtexam (hsexamid, FormType) VALUES ('CD01', 'B'), ('RD01', 'C'), ('AD01', 'D')");
        installDuplexForms();
    }

    // Opens the window of the exam as the exam form formats do and runs the script on it.
    void open(const Window& w, const std::function<void(SettingsRowForm&)>& script)
    {
        // Set inside the callback, so a click that opens no window, or one of another name, fails
        // below instead of passing with a script that never ran.
        bool opened = false;
        // The callback has to be in place before Process is clicked, because the window opens
        // during that click and the script runs inside it.
        ws.onModal(QLatin1String(w.name), [&](QWidget* window) {
            opened = true;
            auto* form = static_cast<SettingsRowForm*>(window);
            form->show();
            QApplication::setActiveWindow(form);
            script(*form);
            // Closes a window the script left open. Unlike the Cancel button, close() itself puts
            // no question: the Enter test ends this way and expects no messages at all.
            form->close();
            return 0;
        });
        session::frmBuildHrtForms list;
        auto* grid = list.findChild<platform::ui::FlexGrid*>("mfgrdPatient");
        // Row 0 holds the headings. The row with the exam's code in column 0 is made the current
        // one first, as that is how Process knows which exam to open.
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 0) == QLatin1String(w.exam))
                grid->setCurrentCell(r, 1);
        QTest::mouseClick(list.findChild<QPushButton*>("cmdProcess"), Qt::LeftButton);
        // ASSERT_TRUE returns from open() alone. The calling test goes on, and what its script
        // would have filled keeps its starting values.
        ASSERT_TRUE(opened) << w.name;
    }

    // Gives one value per block, read from the block's first stored column; for renal these are
    // Dimension1, Artery1, Paren1 and Size1. Ordering by RowNo puts the lowest numbered row first
    // when the table holds two.
    QStringList stored(const Window& w, int rows = 1)
    {
        QStringList out;
        for (const QString& column : w.firstColumns)
            out << one(ws.db(), QStringLiteral("SELECT %1 FROM %2 ORDER BY RowNo LIMIT %3").arg(column, QLatin1String(w.table)).arg(rows));
        return out;
    }

    support::Workstation ws;
};

TEST_P(DuplexSettingsTest, EnterWalksEveryCellAndTheFirstSaveInsertsTheStoredOnesInOrder)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        support::CallRecorder saved(QLatin1String(w.procedure));
        QStringList shown, walk;
        QPoint afterWrap;
        bool openAfterSave = true;
        open(w, [&](SettingsRowForm& f) {
            shown << f.windowTitle() << f.Label2->text();
            for (int col = 1; col < f.flxNormal->Cols(); ++col)
                shown << f.flxNormal->TextMatrix(0, col);
            for (int row = 1; row < f.flxNormal->Rows(); ++row)
                for (int col = 1; col < f.flxNormal->Cols(); ++col)
                    if (!f.flxNormal->TextMatrix(row, col).isEmpty())
                        shown << QStringLiteral("filled (%1, %2)").arg(row).arg(col);
            clickCell(*f.flxNormal, 1, 1);
            for (const Blocks& b : w.blocks)
                for (int row = 1; row <= b.open; ++row) {
                    // The position is noted before typing, so the first entry is the clicked cell
                    // and each later one is where the previous Enter led. For renal that gives 1,1
                    // down to 4,1, then 1,2 and so on through the four columns.
                    walk << QStringLiteral("%1,%2").arg(f.flxNormal->Row()).arg(f.flxNormal->Col());
                    QTest::keyClicks(f.txtEntry, typed(row, b.col));
                    QTest::keyClick(f.txtEntry, Qt::Key_Return);
                }
            afterWrap = QPoint(f.flxNormal->Col(), f.flxNormal->Row());
            QTest::mouseClick(f.cmdSave, Qt::LeftButton);
            openAfterSave = f.isVisible();
        });
        QStringList expectedShown{QLatin1String(w.title), QLatin1String(w.heading)};
        expectedShown += w.headings;
        EXPECT_EQ(shown, expectedShown) << "an empty table shows the headings only";
        QStringList expectedWalk;
        for (const Blocks& b : w.blocks)
            for (int row = 1; row <= b.open; ++row)
                expectedWalk << QStringLiteral("%1,%2").arg(row).arg(b.col);
        EXPECT_EQ(walk, expectedWalk);
        EXPECT_EQ(afterWrap, QPoint(1, 1)) << "past the last cell Enter goes back to the first";
        EXPECT_FALSE(openAfterSave);
        EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
        ASSERT_EQ(saved.calls.size(), 1);
        // The leading 0 asks for a new row; the save after reopening sends 1 to change the
        // existing one.
        QStringList expected{"0"};
        // The captions follow block by block, each from top to bottom, and stop at stored. For
        // carotid the sixth B Mode caption is the last value sent, although fourteen were typed.
        for (const Blocks& b : w.blocks)
            for (int row = 1; row <= b.stored; ++row)
                expected << typed(row, b.col);
        QStringList sent;
        for (const QVariant& v : saved.calls.front())
            sent << v.toString();
        EXPECT_EQ(sent, expected);
        QStringList firsts;
        for (const Blocks& b : w.blocks)
            firsts << typed(1, b.col);
        EXPECT_EQ(stored(w), firsts);

        // Reopened: the stored captions, blanks and apostrophes as typed, and
        // nothing in the cells that are not kept; the next save changes the row.
        QStringList reopened, expectedReopened;
        open(w, [&](SettingsRowForm& f) {
            for (const Blocks& b : w.blocks)
                for (int row = 1; row <= b.open; ++row) {
                    reopened << f.flxNormal->TextMatrix(row, b.col);
                    expectedReopened << (row <= b.stored ? typed(row, b.col) : QString());
                }
            clickCell(*f.flxNormal, 1, 1);
            // Typing replaces the stored caption, since the column is later expected to hold this
            // word and nothing of the old text. Enter is not pressed, so the save also has to take
            // the text still in the entry box.
            QTest::keyClicks(f.txtEntry, "again");
            QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        });
        EXPECT_EQ(reopened, expectedReopened);
        ASSERT_EQ(saved.calls.size(), 2);
        EXPECT_EQ(saved.calls.back()[0].toString(), "1");
        EXPECT_EQ(count(ws.db(), QLatin1String(w.table)), 1);
        EXPECT_EQ(stored(w).first(), "again");
        // Messages pile up in the workstation from window to window, and the next round compares
        // the whole list with a single text.
        ws.clearMessages();
    }
}

TEST_P(DuplexSettingsTest, WithTwoRowsTheFirstIsShownAndOnlyItChangesANullShowingEmpty)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        const QString first = w.firstColumns.first();
        // The lower arterial window has one block, so its second field is the cell below the
        // first, at row 2 of column 1. On the other windows it is the first cell of column 2.
        const QString second = w.firstColumns.size() > 1 ? w.firstColumns[1] : QStringLiteral("DopplerSignal2");
        ws.db().execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES ('first', NULL)").arg(QLatin1String(w.table), first, second));
        ws.db().execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES ('second', 'other')").arg(QLatin1String(w.table), first, second));
        QStringList shown;
        open(w, [&](SettingsRowForm& f) {
            shown << f.flxNormal->TextMatrix(1, 1) << (w.blocks.size() > 1 ? f.flxNormal->TextMatrix(1, 2) : f.flxNormal->TextMatrix(2, 1));
            clickCell(*f.flxNormal, 1, 1);
            QTest::keyClicks(f.txtEntry, "changed");
            QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        });
        EXPECT_EQ(shown, (QStringList{"first", ""}));
        EXPECT_EQ(stored(w, 2).first(), "changed");
        // The second row is found by its other value, which the first row does not have, so this
        // check does not depend on row numbers.
        EXPECT_EQ(one(ws.db(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'other'").arg(first, QLatin1String(w.table), second)), "second")
            << "the second row is left alone";
        ws.clearMessages();
    }
}

TEST_P(DuplexSettingsTest, CancelAsksEveryTimeAndAFailedSaveKeepsTheWindowOpenWithWhatWasTyped)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        bool openAfterNo = false, openAfterFailure = false, openAfterYes = true;
        QString kept;
        open(w, [&](SettingsRowForm& f) {
            // The answer has to be set before the click, because the question is put and answered
            // during it.
            ws.answerMessages({platform::ui::vbNo});
            QTest::mouseClick(f.cmdClose, Qt::LeftButton);
            openAfterNo = f.isVisible();
            clickCell(*f.flxNormal, 2, 1);
            QTest::keyClicks(f.txtEntry, "typed");
            {
                // The procedure fails for as long as this object lives, so the braces confine the
                // failure to a single click.
                support::FailingProcedure lost(QLatin1String(w.procedure));
                QTest::mouseClick(f.cmdSave, Qt::LeftButton);
            }
            openAfterFailure = f.isVisible();
            // Read from the grid and not from the entry box: the typed text has reached its cell
            // although the save failed.
            kept = f.flxNormal->TextMatrix(2, 1);
            ws.answerMessages({platform::ui::vbYes});
            QTest::mouseClick(f.cmdClose, Qt::LeftButton);
            openAfterYes = f.isVisible();
        });
        EXPECT_TRUE(openAfterNo) << "asked although nothing was typed";
        EXPECT_TRUE(openAfterFailure);
        EXPECT_EQ(kept, "typed");
        EXPECT_FALSE(openAfterYes);
        EXPECT_EQ(ws.messageTexts(), (QStringList{"Changes will be ignored! Do you wish to exit?", "Data Not Successfully Saved.\nserver closed the connection unexpectedly",
                                                  "Changes will be ignored! Do you wish to exit?"}));
        EXPECT_EQ(count(ws.db(), QLatin1String(w.table)), 0);
        ws.clearMessages();
    }
}

// On each window the entry box keeps its cyan Arial look from cell to cell.
TEST_P(DuplexSettingsTest, TheEntryBoxIsCyanInArialNineOverEveryCell)
{
    for (const Window& w : kWindows)
        open(w, [&](SettingsRowForm& f) {
            clickCell(*f.flxNormal, 1, 1);
            QTest::keyClicks(f.txtEntry, "ab");
            venous_test::expectCyanEntry(*f.txtEntry, *f.flxNormal, 1, 1);
            // Enter leads from row 1 to row 2 on all three windows, as the shortest first block,
            // the renal one, has four open rows.
            QTest::keyClick(f.txtEntry, Qt::Key_Return);
            venous_test::expectCyanEntry(*f.txtEntry, *f.flxNormal, 2, 1);
        });
}

TEST_P(DuplexSettingsTest, BackInTheCarotidBoxOverTheBModeColumnItsTextIsSelectedAgain)
{
    QStringList selected;
    open(kWindows[0], [&](SettingsRowForm& f) {
        // Column 2 comes before column 1, and the expected list follows that: the text is selected
        // again over B Mode and stays unselected over PSV.
        for (int col : {2, 1}) {
            clickCell(*f.flxNormal, 3, col);
            QTest::keyClicks(f.txtEntry, "Plaque");
            QApplication::processEvents();
            f.cmdSave->setFocus();
            ASSERT_TRUE(f.cmdSave->hasFocus());
            // Away from the middle of the cell, so that the click is no double click on the cell's place.
            QTest::mouseClick(f.txtEntry, Qt::LeftButton, {}, QPoint(4, f.txtEntry->height() / 2));
            QApplication::processEvents();
            selected << f.txtEntry->selectedText();
        }
    });
    EXPECT_EQ(selected, (QStringList{"Plaque", ""}));
}

// Enter that reaches the window itself, no control having the focus, moves
// on to a control only on the lower arterial settings window.
TEST_P(DuplexSettingsTest, EnterToTheWindowItselfMovesOnOnlyOnTheArterialLowerWindow)
{
    QStringList focused;
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        open(w, [&](SettingsRowForm& f) {
            if (QWidget* now = QApplication::focusWidget())
                now->clearFocus();
            QTest::keyClick(&f, Qt::Key_Return);
            focused << (QApplication::focusWidget() ? QStringLiteral("moved on") : QStringLiteral("nowhere"));
            focused << (f.isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
        });
    }
    // Two entries for each window in kWindows order: where the focus went, then whether the window
    // is still open. The third pair is the lower arterial one.
    EXPECT_EQ(focused, (QStringList{"nowhere", "open", "nowhere", "open", "moved on", "open"}));
    EXPECT_TRUE(ws.messageTexts().isEmpty()) << "Enter saves nothing";
}

INSTANTIATE_TEST_SUITE_P(Backends, DuplexSettingsTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
