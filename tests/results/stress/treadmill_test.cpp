// The treadmill stress test: the 65 values its record saves, what its search
// loads, the protocol grids and their crosswise fields, and the form driven
// as a person drives it through its saves and prints.
#include "platform/db/error.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/tab_control.h"
#include "results/desk/frm_result_entry.h"
#include "results/framework/result_parts.h"
#include "results/stress/cls_treadmill.h"
#include "results/stress/frm_treadmill.h"
#include "results/stress/stress_forms.h"
#include "server/exam_tables/exam_stress.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"
#include "support/test_database.h"
#include "stress_fixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;
using results_test::count;
using results_test::one;
using support::CallRecorder;

// Each test runs once per database backend on a fresh fixture. The base supplies `ws`, the
// simulated workstation with its database and message boxes, and `open()`, which runs a lambda
// against the form: `open(false, …)` starts a new result, `open(true, …)` reopens the stored one.
// Checks inside the lambda see the live form, those after it see what was stored and which
// messages were shown.
class TreadmillTest : public stress_test::FormTest<frmTreadMill> {
protected:
    // "P" is the form letter that the log book call is later expected to carry at index 10, and
    // the second text is the name the form is opened under as a modal.
    TreadmillTest() : FormTest("P", "frmTreadMill") {}
};

// Types into a grid cell as a person does: the cell chosen, then the keys.
void type(platform::ui::GridEntry& grid, int row, int col, const QString& text)
{
    // The order matters: the grid needs the focus before the first key, and the cell must be
    // current before it is scrolled into view, since `currentItem()` is what gets scrolled.
    grid.setFocus();
    grid.setCurrentCell(row, col);
    grid.scrollToItem(grid.currentItem());
    for (QChar ch : text) {
        // The focus is looked up again for each character, because the first key may open an
        // editor inside the grid that takes the focus. `isAncestorOf` is false for the grid
        // itself, so with no editor open the key goes to the grid, which is also the fallback when
        // nothing has the focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClicks(focus && grid.isAncestorOf(focus) ? focus : static_cast<QWidget*>(&grid), QString(ch));
    }
}

// Clicks a protocol tab as a person does.
void clickTab(frmTreadMill& form, int index)
{
    // The click goes through the tab bar rather than `setCurrentIndex`, so the form reacts as it
    // does to a person and may ask its question. A caller that expects the question must queue the
    // answer before calling this.
    QTabBar* bar = form.sstbProtocol->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// The order here is the order of the save call: index i is position i + 1, so Height at index 2 is
// sent third and Protocol at index 64 is the 65th. The same list is compared with the declared
// columns of the result table in a later test, so a new field has to be added in the same place in
// both.
const QStringList kStoredFields = {
    "RequestNum", "ResultDate", "Height", "Weight", "Conclusion", "SittingBP", "StandingBP", "BP1", "BP2", "BP3", "BP4", "BP5",
    "BP6", "BP7", "BP8", "BP9", "BP10", "BP11", "SittingHR", "StandingHR", "HR1", "HR2", "HR3", "HR4", "HR5", "HR6", "HR7",
    "HR8", "HR9", "HR10", "HR11", "Sittingremarks", "Standingremarks", "Remarks1", "Remarks2", "Remarks3", "Remarks4",
    "Remarks5", "Remarks6", "Remarks7", "Remarks8", "Remarks9", "Remarks10", "Remarks11", "Recovery1", "Recovery2",
    "Recovery3", "Recovery4", "Recovery5", "Recovery6", "Recovery7", "Recovery8", "Recovery9", "Recovery10", "Recovery11",
    "Recovery12", "Recovery13", "Recovery14", "Recovery15", "Recovery16", "Recovery17", "Recovery18", "Study", "THR", "Protocol"};

// Follows one record through a save, a hit and a miss. The save is checked by position, the hit by
// values altered in the table in between, and the miss by what a second save then sends.
TEST_P(TreadmillTest, RecordSavesItsSixtyFiveValuesAndSearchesByTheTrimmedNumber)
{
    // The record is a shared instance and may hold values from earlier use, so every value that is
    // checked is set first.
    clsTreadmill& record = clsTreadmill::shared();
    record.setRequestNum("Q1");
// Each field is given its own name as its value, so two exchanged positions show up as a wrong
// name and not as two equal texts. The request number, the conclusion and the date get their
// special values outside this macro.
#define SET_OWN_NAME(name) record.set##name(QStringLiteral(#name));
    QUELLIX_TREADMILL_STORED_FIELDS(SET_OWN_NAME)
#undef SET_OWN_NAME
#define SET_MEMORY(name) record.set##name(QStringLiteral("memory"));
    QUELLIX_TREADMILL_MEMORY_FIELDS(SET_MEMORY)
#undef SET_MEMORY
    record.setConclusion(" it's `normal` ");
    // A time of day is included so that a save which kept only the date would be noticed.
    record.setResultDate(QDateTime(QDate(2026, 12, 21), QTime(14, 5)));
    {
        // The recorder lives only in this block. The second save below gets a recorder of its own,
        // whose first call is then that save.
        CallRecorder sent("sp_HrtExamStressTest");
        record.SaveTreadmill(ws.db());
        ASSERT_EQ(sent.calls.size(), 1);
        const QVariantList& args = sent.calls.first();
        ASSERT_EQ(args.size(), 65);
        for (int i = 0; i < 65; ++i) {
            // Three positions do not carry their own field name: the request number at 0, the date
            // at 1 and the conclusion at 4, whose outer blanks, apostrophe and backquotes must
            // arrive unchanged.
            if (i == 0)
                EXPECT_EQ(args[i].toString(), "Q1");
            else if (i == 1)
                EXPECT_EQ(args[i].toDateTime(), QDateTime(QDate(2026, 12, 21), QTime(14, 5)));
            else if (i == 4)
                EXPECT_EQ(args[i].toString(), " it's `normal` ");
            else
                EXPECT_EQ(args[i].toString(), kStoredFields[i]) << "position " << i + 1;
        }
        // With the last value removed, 64 remain, and the procedure has to refuse the call instead
        // of filling the gap.
        QVariantList shortCall = args;
        shortCall.removeLast();
        EXPECT_THROW(ws.db().call("sp_HrtExamStressTest", shortCall), platform::db::DbError);
    }
    // The row is changed behind the record's back, so the search can pass only by reading the
    // table: a NULL height must come back as an empty text, and the 1900 date must keep its 9:30.
    ws.db().execute("UPDATE Cardio..tbHrt_ExamStressTestResult SET Height = NULL, ResultDate = ?",
                    {QDateTime(QDate(1900, 1, 1), QTime(9, 30))});
    // The held number is overwritten first. When "Q1" is read back it must therefore have come
    // from the row, and without the blanks of the search key.
    record.setRequestNum("other");
    ASSERT_TRUE(record.SearchTreadmillExam("  Q1 "));
    EXPECT_EQ(record.RequestNum(), "Q1");
    EXPECT_EQ(record.Height(), "");
    EXPECT_EQ(record.Conclusion(), " it's `normal` ");
    EXPECT_EQ(record.Recovery18(), "Recovery18");
    EXPECT_EQ(record.ResultDate(), QDateTime(QDate(1900, 1, 1), QTime(9, 30)));

    // A miss empties fields 3 to 65, dates now, and keeps the request number and the memory-only fields.
    EXPECT_FALSE(record.SearchTreadmillExam("Q9"));
    // The search was for "Q9", yet "Q1" is still held: a miss does not take over the number that
    // was looked for.
    EXPECT_EQ(record.RequestNum(), "Q1");
    EXPECT_EQ(record.Weight(), "");
    EXPECT_EQ(record.Protocol(), "");
    EXPECT_EQ(record.EQ9(), "memory");
    EXPECT_EQ(record.ResultDate().date(), QDate::currentDate());
    // Saving after the miss shows all the emptied fields at once. The loop starts at index 2
    // because the number and the date before it are not emptied.
    CallRecorder sent("sp_HrtExamStressTest");
    record.SaveTreadmill(ws.db());
    for (int i = 2; i < 65; ++i)
        EXPECT_EQ(sent.calls.first()[i].toString(), "") << "position " << i + 1;
}

// Each data row of a protocol grid: its caption and the fields that its BP,
// HR and Remarks columns are saved in.
struct StageRow {
    // Counted from 1, as row 0 of the grid holds the column headings.
    int row;
    const char* caption;
    // These stand for grid columns 4, 5 and 6 in that order, and the field names are crossed: the
    // BP column is kept in a remarks field, the HR column in a BP field and the Remarks column in
    // an HR field. A text typed in row 4, column 5 is thus stored in BP2.
    const char *bp, *hr, *remarks;
};
// From row 3 on, the field number is the row less 2, so row 13 uses Remarks11, BP11 and HR11.
// Captions are compared exactly, leading blanks included.
const StageRow kStageRows[] = {
    {1, "Sitting", "Sittingremarks", "SittingBP", "SittingHR"},
    {2, "Standing", "Standingremarks", "StandingBP", "StandingHR"},
    {3, "Standing   0", "Remarks1", "BP1", "HR1"},
    {4, "                   1", "Remarks2", "BP2", "HR2"},
    {5, "                   2", "Remarks3", "BP3", "HR3"},
    {6, "                   3", "Remarks4", "BP4", "HR4"},
    {7, "                   4", "Remarks5", "BP5", "HR5"},
    {8, "                   5", "Remarks6", "BP6", "HR6"},
    {9, "                   6", "Remarks7", "BP7", "HR7"},
    {10, "                   7", "Remarks8", "BP8", "HR8"},
    {11, "                   8", "Remarks9", "BP9", "HR9"},
    {12, "                   9", "Remarks10", "BP10", "HR10"},
    {13, "                  10", "Remarks11", "BP11", "HR11"},
};

// Fills all the typed cells of the first protocol and of the recovery grid, saves, compares the
// stored row field by field, and then reopens the result to see each text in its old cell.
TEST_P(TreadmillTest, EachCellIsSavedInItsCrosswiseFieldAndShownBackWhereItWasTyped)
{
    // Gives each cell a text of its own, such as "r3c5'" for row 3, column 5, so a misplaced value
    // names the cell it came from. The apostrophe checks that quotes survive the save.
    const auto typed = [](int row, int col) { return QStringLiteral("r%1c%2'").arg(row).arg(col); };
    open(false, [&](frmTreadMill& form) {
        platform::ui::GridEntry& neptet = *form.grdProtocol[0];
        for (const StageRow& r : kStageRows) {
            EXPECT_EQ(neptet.CellText(r.row, 0), r.caption);
            // Columns 4 to 6 are the ones a person fills in; columns 1 to 3 show the stage's
            // speed, grade and METS.
            for (int col = 4; col <= 6; ++col)
                type(neptet, r.row, col, typed(r.row, col));
        }
        // The recovery grid is on the second page of the screen tabs, which has to be in front
        // before the grid can take the focus and the keys.
        form.sstbScreen->setCurrentIndex(1);
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 6; ++col)
                type(*form.grdRecovery, row, col, typed(row, col));
        // Typed into another protocol's grid, then the change of protocol refused.
        form.sstbScreen->setCurrentIndex(0);
        // Two answers are queued because two questions follow, one for the move to protocol 3 and
        // one for the move back to 0. The save is then made under protocol 0, and the text left in
        // grid 3 must not reach the record.
        ws.answerMessages({platform::ui::vbYes, platform::ui::vbYes});
        clickTab(form, 3);
        type(*form.grdProtocol[3], 1, 4, "not chosen");
        clickTab(form, 0);
        // Drops the two protocol questions, so the list checked after the save holds only the
        // save's own message.
        ws.clearMessages();
        QTest::keyClicks(form.txtHeight, "170 cm");
        QTest::keyClicks(form.txtStudy, "S-7");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    auto& db = ws.db();
    // Exactly one row is expected before the first is taken; its values are then read by column
    // name, independent of column order.
    const auto stored = db.query("SELECT * FROM Cardio..tbHrt_ExamStressTestResult");
    ASSERT_EQ(stored.size(), 1);
    const auto row = stored.first();
    for (const StageRow& r : kStageRows) {
        EXPECT_EQ(row.text(QString::fromLatin1(r.bp)), typed(r.row, 4)) << r.bp;
        EXPECT_EQ(row.text(QString::fromLatin1(r.hr)), typed(r.row, 5)) << r.hr;
        EXPECT_EQ(row.text(QString::fromLatin1(r.remarks)), typed(r.row, 6)) << r.remarks;
    }
    // Recovery fields run along the rows, six to a row, so the number is 6 × (row − 1) + column:
    // row 2, column 4 gives 10, and row 3, column 6 gives 18.
    EXPECT_EQ(row.text(u"Recovery10"), typed(2, 4)) << "HR under 6 min.";
    EXPECT_EQ(row.text(u"Recovery18"), typed(3, 6)) << "remarks under 10 min.";
    EXPECT_EQ(row.text(u"Recovery1"), typed(1, 1));
    EXPECT_EQ(row.text(u"Protocol"), "0");
    EXPECT_EQ(row.text(u"Height"), "170 cm");

    // Loading has to cross the fields back again. If only the save or only the load changed its
    // mapping, the texts would appear in other columns here.
    open(true, [&](frmTreadMill& form) {
        EXPECT_EQ(form.chosenProtocol(), 0);
        for (const StageRow& r : kStageRows)
            for (int col = 4; col <= 6; ++col)
                EXPECT_EQ(form.grdProtocol[0]->CellText(r.row, col), typed(r.row, col));
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 6; ++col)
                EXPECT_EQ(form.grdRecovery->CellText(row, col), typed(row, col));
        // The text typed under protocol 3 was never part of the chosen protocol, so it is gone
        // after reopening.
        EXPECT_EQ(form.grdProtocol[3]->CellText(1, 4), "");
        EXPECT_EQ(form.txtStudy->text(), "S-7");
    });
    // The one message is still that of the save; a question asked while loading would make it two.
    EXPECT_TRUE(ws.messageTexts().size() == 1) << "opening a stored result asks nothing";
}

// Checks the fixed stage values of each grid and, by typing, which rows accept entries. The fixed
// columns must refuse keys even in rows that are open.
TEST_P(TreadmillTest, GridsShowTheirProtocolsStagesAndTakeNoTypingWhereLocked)
{
    // `open` tells whether the BP column of that row accepts typing. A row may be open and still
    // have empty stage values, as row 13 of protocol 0 and row 1 of protocol 4.
    struct Case {
        int protocol, row;
        const char *speed, *grade, *mets;
        bool open;
    };
    // For protocols 1 to 4 the cases include an open row and the locked row right after it, such
    // as rows 8 and 9 of protocol 1. They are grouped by protocol, so each tab is entered only
    // once.
    const Case cases[] = {
        {0, 3, "2.0", "0.0", "2", true},       {0, 12, "3.0", "20.0", "11", true}, {0, 13, "", "", "", true},
        {1, 8, "4.0", "22", "14", true},       {1, 9, "", "", "", false},          {2, 7, "2.0", "12.5", "6", true},
        {2, 8, "", "", "", false},             {3, 3, "1.00", "5.00", "", true},   {3, 10, "6.00", "22.00", "19.10", true},
        {3, 11, "", "", "", false},            {4, 12, "6.00", "22.00", "19.10", true}, {4, 13, "", "", "", false},
        {4, 1, "", "", "", true},
    };
    open(false, [&](frmTreadMill& form) {
        for (int i = 0; i < 5; ++i) {
            // The heading is compared with its trailing blanks, and the tab captions with the
            // ampersands that mark their shortcut letters.
            EXPECT_EQ(form.grdProtocol[i]->CellText(0, 5), "HR          ");
            EXPECT_EQ(form.sstbProtocol->TabCaption(i),
                      (QStringList{"&Neptet", "&Kattus", "&Modified Naughton", "&Bruce", "Modified B&ruce"}[i]));
        }
        for (const Case& c : cases) {
            // An answer is queued only when a click follows. One queued without a question would
            // be left over for some later message box.
            if (form.sstbProtocol->Tab() != c.protocol) {
                ws.answerMessages({platform::ui::vbYes});
                clickTab(form, c.protocol);
            }
            platform::ui::GridEntry& grid = *form.grdProtocol[c.protocol];
            SCOPED_TRACE(testing::Message() << "protocol " << c.protocol << " row " << c.row);
            EXPECT_EQ(grid.CellText(c.row, 1), c.speed);
            EXPECT_EQ(grid.CellText(c.row, 2), c.grade);
            EXPECT_EQ(grid.CellText(c.row, 3), c.mets);
            // Both keys go to the same row: column 4 changes only where the row is open, while the
            // grade in column 2 must stay as it was in every case.
            type(grid, c.row, 4, "120/80");
            type(grid, c.row, 2, "9");
            EXPECT_EQ(grid.CellText(c.row, 4), c.open ? "120/80" : "");
            EXPECT_EQ(grid.CellText(c.row, 2), c.grade);
        }
        form.sstbScreen->setCurrentIndex(1);
        EXPECT_EQ(form.grdRecovery->CellText(0, 0), "Recovery Phase (Sitting up)");
        EXPECT_EQ(form.grdRecovery->CellText(0, 6), "10 min.");
        // The caption column of the recovery grid is locked as well, so the typed "x" leaves "HR"
        // in place.
        type(*form.grdRecovery, 2, 0, "x");
        EXPECT_EQ(form.grdRecovery->CellText(2, 0), "HR");
    });
}

// Goes through a refused change, an accepted one, both ways of printing, and two reopenings with
// the stored protocol altered in the table.
TEST_P(TreadmillTest, AProtocolChangeRefusedKeepsTheProtocolAndOneAcceptedSavesAndPrintsIt)
{
    QStringList captions;
    // Stands in for the report viewer and notes its title, so the length of the list is the number
    // of times something was printed.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        captions << w->windowTitle();
        return 0;
    });
    open(false, [&](frmTreadMill& form) {
        type(*form.grdProtocol[0], 4, 5, "neptet");
        // After No, the tab has to go back as well as the chosen protocol staying put; otherwise
        // the page in front would differ from the protocol that is saved.
        ws.answerMessages({platform::ui::vbNo});
        clickTab(form, 3);
        EXPECT_EQ(form.sstbProtocol->Tab(), 0);
        EXPECT_EQ(form.chosenProtocol(), 0);
        EXPECT_EQ(ws.messageTexts(), QStringList{"Are you sure you want to change Protocol?"});
        EXPECT_EQ(ws.messages().back().title, "Change Protocol");
        EXPECT_EQ(form.grdProtocol[0]->CellText(4, 5), "neptet") << "the grid keeps what was typed";

        // After Yes, `chosenProtocol()` follows the tab, and from here on grid 1 is the one that
        // is saved and printed.
        ws.answerMessages({platform::ui::vbYes});
        clickTab(form, 1);
        EXPECT_EQ(form.chosenProtocol(), 1);
        type(*form.grdProtocol[1], 4, 5, "kattus");
        // One answer for each of the two Print Only clicks: the first is declined and must print
        // nothing, the second is accepted.
        ws.answerMessages({platform::ui::vbNo, platform::ui::vbYes});
        QTest::mouseClick(form.cmdPrintOnly, Qt::LeftButton);
        EXPECT_TRUE(captions.isEmpty()) << "Print Only answered No prints nothing";
        QTest::mouseClick(form.cmdPrintOnly, Qt::LeftButton);
        // The log book is still empty after a print that did go through, so printing alone leaves
        // no trace in the database.
        EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0) << "Print Only saves nothing";
        ws.clearMessages();
        QTest::mouseClick(form.cmdPrintSave, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        // Once the save has succeeded, only the tab of the saved protocol stays enabled. A failed
        // save leaves the others open, as a later test checks.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(form.sstbProtocol->TabEnabled(i), i == 1);
    });
    // One title comes from the accepted Print Only and one from Print / Save, both named after the
    // protocol chosen and not the one the form opened with.
    EXPECT_EQ(captions, (QStringList{"STRESS TEST - KATTUS", "STRESS TEST - KATTUS"}));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(one(ws.db(), "SELECT Protocol FROM Cardio..tbHrt_ExamStressTestResult"), "1");
    // Typed in row 4, column 5, the HR column, and so kept in BP2. The earlier "neptet" sat in the
    // same cell of grid 0 and must not have been saved.
    EXPECT_EQ(one(ws.db(), "SELECT BP2 FROM Cardio..tbHrt_ExamStressTestResult"), "kattus");

    // The stored protocol opens on its own tab without a question; the others show their set-up only.
    ws.db().execute("UPDATE Cardio..tbHrt_ExamStressTestResult SET Protocol = '3'");
    ws.clearMessages();
    open(true, [&](frmTreadMill& form) {
        EXPECT_EQ(form.sstbProtocol->Tab(), 3);
        EXPECT_EQ(form.chosenProtocol(), 3);
        // The stage fields are common to all protocols, so changing the number alone makes the
        // same text appear in another grid.
        EXPECT_EQ(form.grdProtocol[3]->CellText(4, 5), "kattus");
        EXPECT_EQ(form.grdProtocol[1]->CellText(4, 5), "");
    });
    EXPECT_TRUE(ws.messageTexts().isEmpty());
    // A protocol the form never writes opens as the first one.
    ws.db().execute("UPDATE Cardio..tbHrt_ExamStressTestResult SET Protocol = '7'");
    open(true, [&](frmTreadMill& form) {
        EXPECT_EQ(form.sstbProtocol->Tab(), 0);
        EXPECT_EQ(form.grdProtocol[0]->CellText(4, 5), "kattus");
    });
}

// Saves the same request twice. The first save must create the log book entry and move the request
// on, the second must change the result without touching the request's status.
TEST_P(TreadmillTest, SavesANewResultWithTheTwelveLogBookValuesThenAStoredOne)
{
    auto& db = ws.db();
    {
        CallRecorder logBook("Cardio..sp_hrtaddlogbook");
        open(false, [&](frmTreadMill& form) {
            EXPECT_EQ(form.txtDoctor->text(), "DR. JOSE REYES");
            EXPECT_EQ(form.txtReader->text(), "");
            EXPECT_EQ(form.hospital->txtRoom->text(), "OPD");
            // Typing turns the code to capitals at once. Return then replaces it with the reader's
            // name in the visible box and keeps the code in `txtReaderId`, which is what the log
            // book receives.
            form.txtReader->setFocus();
            QTest::keyClicks(form.txtReader, "r1");
            EXPECT_EQ(form.txtReader->text(), "R1");
            QTest::keyClick(form.txtReader, Qt::Key_Return);
            EXPECT_EQ(form.txtReader->text(), "SANTOS,ANA ");
            EXPECT_EQ(form.txtReaderId->text(), "R1");
            QTest::mouseClick(form.cmdSave, Qt::LeftButton);
        });
        ASSERT_EQ(logBook.calls.size(), 1);
        const QVariantList& a = logBook.calls.first();
        ASSERT_EQ(a.size(), 12);
        // The two "<date>" entries only fill their places: indexes 5 and 6 are left out of the
        // text comparison, and index 6 is compared by day with the database server's clock.
        const QStringList expected = {"0", "H1", "V1", "Q1", "TM01", "<date>", "<date>", "O", "1001", "D1", "P", "R1"};
        for (int i : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11})
            EXPECT_EQ(a[i].toString(), expected[i]) << "position " << i + 1;
        EXPECT_EQ(a[6].toDateTime().date(), db.serverNow().date());
    }
    // The first save sets the request and the ward's communication record to "W" and writes one
    // ward log line with that status.
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(one(db, "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), "1");

    // The status is set back to "X" so that a second change to "W" would be visible; after saving
    // the stored result it must still be "X".
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    open(true, [&](frmTreadMill& form) {
        EXPECT_EQ(form.txtReader->text(), "DR. ANA . SANTOS");
        // The saving user as the password file names him, not the current user's own text.
        EXPECT_EQ(form.txtTechnician->text(), "DELA CRUZ, ANA M ");
        QTest::keyClicks(form.txtTHR, "150");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(logBook.calls.size(), 1);
    // The first value tells the two saves apart: "0" was sent for the new result, "1" for the
    // stored one.
    EXPECT_EQ(logBook.calls.first()[0].toString(), "1");
    EXPECT_EQ(logBook.calls.first()[10].toString(), "P");
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    EXPECT_EQ(one(db, "SELECT THR FROM Cardio..tbHrt_ExamStressTestResult"), "150");
    // Still a single row, so the second save replaced the values and did not add another result.
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamStressTestResult"), 1);
}

// A stored result whose record could not be read is not saved over it.
TEST_P(TreadmillTest, AStoredResultThatFailedToLoadClosesWithoutSavingOverIt)
{
    auto& db = ws.db();
    // A proper result is stored first, because the test needs something that could be overwritten.
    open(false, [](frmTreadMill& form) {
        form.txtHeight->setFocus();
        QTest::keyClicks(form.txtHeight, "170");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    });
    ws.clearMessages();
    // With the table renamed, reading the record fails while the form opens, although the rest of
    // the database still works.
    db.executeDirect("ALTER TABLE Cardio..tbHrt_ExamStressTestResult RENAME TO tbHrtStressAway");
    // Starts as true, so the test also fails if the form's lambda is never run.
    bool stayedOpen = true;
    open(true, [&](frmTreadMill& form) {
        // The table is put back before anything else. A save would now succeed, which means that
        // only the closing of the form protects the stored row.
        db.executeDirect("ALTER TABLE Cardio..tbHrtStressAway RENAME TO tbHrt_ExamStressTestResult");
        // Lets a close that is waiting in the event queue take place before the form's visibility
        // is read.
        QApplication::processEvents();
        stayedOpen = form.isVisible();
        // Reached only if the form stayed open; the save would then write over the stored height,
        // and the checks below would show it.
        if (stayedOpen)
            QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    });
    EXPECT_FALSE(stayedOpen);
    ASSERT_FALSE(ws.messageTexts().isEmpty());
    EXPECT_TRUE(ws.messageTexts().first().startsWith("ERROR : "));
    // The one row is that of the first, proper save.
    EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 1) << "no log book row under an empty request number";
    EXPECT_EQ(one(db, "SELECT Height FROM Cardio..tbHrt_ExamStressTestResult"), "170");
}

// Types one character more than fits into a box and into a grid cell, and checks that the limit
// already applies while typing and that the stored text is the same.
TEST_P(TreadmillTest, BoxesAndGridCellsTakeAsManyCharactersAsTheirColumnsKeep)
{
    QString height, cell;
    open(false, [&](frmTreadMill& form) {
        form.txtHeight->setFocus();
        // 101 characters are typed and 100 are kept: the 99 ones and the "7", while the final "0"
        // is dropped.
        QTest::keyClicks(form.txtHeight, QString(99, '1') + "70");
        height = form.txtHeight->text();
        type(*form.grdProtocol[0], 1, 4, QString(99, 'x') + "yz");
        cell = form.grdProtocol[0]->CellText(1, 4);
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(height, QString(99, '1') + "7");
    EXPECT_EQ(cell, QString(99, 'x') + "y");
    // Row 1, column 4 is kept in Sittingremarks, which must hold all 100 characters, the last
    // being the "y".
    EXPECT_EQ(one(ws.db(), "SELECT Sittingremarks FROM Cardio..tbHrt_ExamStressTestResult"), QString(99, 'x') + "y");
}

// Repeats a Print / Save with one kind of failure after another. After each, the entries, the
// tabs, the log book and the request must be as they were before the click.
TEST_P(TreadmillTest, AFailedSaveKeepsTheFormOpenWithItsEntriesAndPrintsNothing)
{
    support::installCommitFault(ws.db());
    // Taken as a copy, since registering another procedure under the same name replaces the entry
    // that was found.
    const platform::db::Procedure real = *platform::db::findProcedure("sp_HrtExamStressTest");
    const auto faults = support::saveFaults(real);
    bool viewerShown = false;
    ws.onModal("frmReportViewer", [&](QWidget*) {
        viewerShown = true;
        return 0;
    });
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        ws.clearMessages();
        const QString typed = QStringLiteral("120/80");
        // Each round opens as a new result, because none of the rounds before it has stored
        // anything.
        open(false, [&](frmTreadMill& form) {
            type(*form.grdProtocol[0], 1, 4, typed);
            // The failing version is in place only for the click. The real one is registered again
            // before the checks, so neither they nor the next round run against it.
            platform::db::registerProcedure("sp_HrtExamStressTest", fault.procedure);
            QTest::mouseClick(form.cmdPrintSave, Qt::LeftButton);
            platform::db::registerProcedure("sp_HrtExamStressTest", real);
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.grdProtocol[0]->CellText(1, 4), typed);
            EXPECT_TRUE(form.sstbProtocol->TabEnabled(3)) << "the protocol can still be changed";
        });
        // The message must be the only one, and it carries the reason belonging to the failure in
        // use.
        EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(fault.why)});
        EXPECT_FALSE(viewerShown);
        // The log book is part of the same save, so no row of it may remain when the result could
        // not be stored.
        EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    }
}

// Works through the five protocols on a single request, checking for each the report's title, its
// contents and that it can be written as a PDF.
TEST_P(TreadmillTest, PrintSaveSavesClosesAndPrintsEachProtocolsReport)
{
    QTemporaryDir folder;
    for (int protocol = 0; protocol < 5; ++protocol) {
        SCOPED_TRACE(protocol);
        QString caption, html;
        // Set anew in each round because it writes to that round's own `caption` and `html`. It
        // must read the report while the viewer is up, as the lambda below has returned by the
        // time the checks run.
        ws.onModal("frmReportViewer", [&](QWidget* w) {
            caption = w->windowTitle();
            html = ws.session().gReport->html();
            ws.session().gReport->savePdf(folder.filePath(QStringLiteral("stress%1.pdf").arg(protocol)));
            return 0;
        });
        // Only the first round starts a new result; the later ones reopen what the round before
        // saved. The form then stands on the earlier protocol, so each move to the next one asks a
        // single question.
        open(protocol > 0, [&](frmTreadMill& form) {
            if (protocol > 0) {
                ws.answerMessages({platform::ui::vbYes});
                clickTab(form, protocol);
            }
            // The text carries the protocol's number, so a report filled from an earlier round's
            // grid would not contain it.
            type(*form.grdProtocol[protocol], 3, 5, QStringLiteral("HR-%1").arg(protocol));
            form.sstbScreen->setCurrentIndex(1);
            type(*form.grdRecovery, 1, 1, "118/76");
            form.sstbScreen->setCurrentIndex(2);
            form.txtConclusion->setFocus();
            QTest::keyClicks(form.txtConclusion, "Negative for ischemia.");
            QTest::mouseClick(form.cmdPrintSave, Qt::LeftButton);
        });
        EXPECT_EQ(caption, QLatin1String(QList<const char*>{"STRESS TEST - NEPTET", "STRESS TEST - KATTUS", "STRESS TEST - NAUGHTON",
                                                             "STRESS TEST - BRUCE", "STRESS TEST - MODEBRUCE"}[protocol]));
        EXPECT_TRUE(html.contains(QStringLiteral("HR-%1").arg(protocol))) << html.toStdString();
        EXPECT_TRUE(html.contains("118/76"));
        EXPECT_TRUE(html.contains("Negative for ischemia."));
        EXPECT_TRUE(html.contains("CRUZ, PEDRO LIM"));
        QFile pdf(folder.filePath(QStringLiteral("stress%1.pdf").arg(protocol)));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        // A PDF begins with "%PDF", so this tells a real document from an empty file.
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    }
}

// The picture must be loaded, and it must share its parent widget with the name box so that both
// appear together.
TEST_P(TreadmillTest, ShowsTheTechniciansPictureBesideTheName)
{
    open(false, [](frmTreadMill& form) {
        auto* img = form.findChild<QLabel*>("imgTechnician");
        // A failed ASSERT leaves only this lambda, which is enough to avoid using a null label on
        // the next lines.
        ASSERT_NE(img, nullptr);
        EXPECT_FALSE(img->pixmap().isNull());
        EXPECT_EQ(img->parentWidget(), form.txtTechnician->parentWidget());
    });
}

// Pins the database clock to a time that is not midnight, so a log line that kept only the day can
// be told from a correct one.
TEST_P(TreadmillTest, TheWardsLogBookTakesThePickersDateAndTime)
{
    const QDateTime now(QDate::currentDate(), QTime(14, 5, 9));
    ws.db().pinServerClock(now);
    open(false, [&](frmTreadMill& form) {
        // The picker starts at the server's time, to the second, and the save uses that value
        // without the user changing it.
        EXPECT_EQ(form.txtResultDate->Value().toDateTime(), now);
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    });
    ws.db().unpinServerClock();
    // Sorted by line number, so index 0 is the line marked "W" that carries the result's date, and
    // the line marked "X" comes after it.
    const auto lines = ws.db().query("SELECT RecordStatus, ResultDate FROM Station..tbNurseLogBook ORDER BY LineID");
    EXPECT_EQ(lines[0].text(0), "W");
    EXPECT_EQ(lines[0].dateTime(u"ResultDate"), now) << "not at midnight";
    EXPECT_EQ(lines[1].text(0), "X");
}

// Tries the doctor box with an empty code, a known code in small letters and a list left without a
// choice, and then closes the form with both answers.
TEST_P(TreadmillTest, DoctorLookUpAndCancel)
{
    // Both start as the opposite of what is expected, so the checks fail if the lambda does not
    // run.
    bool openAfterNo = false, openAfterYes = true;
    // Stands in for the search list and returns the dialog's result without picking a row, which
    // makes it a list closed with no choice.
    ws.onModal("frmSearchList", [](QWidget* w) { return static_cast<QDialog*>(w)->result(); });
    open(false, [&](frmTreadMill& form) {
        form.txtDoctorId->clear();
        form.txtDoctorId->setFocus();
        QTest::keyClick(form.txtDoctorId, Qt::Key_Return);
        EXPECT_EQ(form.txtDoctor->text(), "") << "an empty code box clears the name after the list";
        QTest::keyClicks(form.txtDoctorId, "d1");
        QTest::keyClick(form.txtDoctorId, Qt::Key_Return);
        EXPECT_EQ(form.txtDoctor->text(), "DR. JOSE MARIA REYES");
        // Set directly, with no Return key, so no look-up runs for "ZZ". After the list closes
        // without a choice, both boxes must keep what they held, even though code and name do not
        // belong together.
        form.txtDoctorId->setText("ZZ");
        QTest::mouseClick(form.cmdDoctor, Qt::LeftButton);
        EXPECT_EQ(form.txtDoctorId->text(), "ZZ");
        EXPECT_EQ(form.txtDoctor->text(), "DR. JOSE MARIA REYES");
        // The answers to the two Close clicks: No must leave the form open, Yes must close it, and
        // neither may save anything.
        ws.answerMessages({platform::ui::vbNo, platform::ui::vbYes});
        QTest::mouseClick(form.cmdClose, Qt::LeftButton);
        openAfterNo = form.isVisible();
        QTest::mouseClick(form.cmdClose, Qt::LeftButton);
        openAfterYes = form.isVisible();
    });
    EXPECT_TRUE(openAfterNo);
    EXPECT_FALSE(openAfterYes);
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

TEST_P(TreadmillTest, TablesHaveExactlyTheirDeclaredColumns)
{
    for (const server::exam::Table* table : {&server::exam::stressTestTable(), &server::exam::treadmillTable()}) {
        // The condition is never true, so no rows come back, but the query still reports the
        // table's columns in order.
        const auto rows = ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table->name));
        QStringList declared, actual;
        // Both sides are put in small letters, so names and order must agree while the case a
        // backend reports does not matter.
        for (const auto& column : table->columns)
            declared << column.name.toLower();
        for (const QString& column : rows.columns())
            actual << column.toLower();
        EXPECT_EQ(actual, declared) << table->name.toStdString();
    }
    QStringList stored;
    // Here the case counts too, since the position checks of the first test rely on this exact
    // list.
    for (const auto& column : server::exam::stressTestTable().columns)
        stored << column.name;
    EXPECT_EQ(stored, kStoredFields);
}

// A clerk picks the waiting request in the result worklist: its letter opens
// the treadmill form ("P") or, at NORBA, the one-page form ("E"), whose
// Print / Save stores the result and prints it.
TEST_P(TreadmillTest, BothFormsOpenFromTheWorklistAndPrintTheirResult)
{
    struct Case {
        const char* letter;
        const char* form;
        const char* button;
        const char* caption;
    };
    const Case cases[] = {{"P", "frmTreadMill", "cmdPrintSave", "STRESS TEST - NEPTET"},
                          {"E", "frmTreadmillExam", "cmdPrint", "Treadmill Exercise Test"}};
    ws.session().gClientName = "NORBA";
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        auto& db = ws.db();
        // Each round begins as an unsaved request: the log book is emptied and the status returned
        // to "X". The letter is set both on the request and on the exam's definition, so the two
        // agree.
        db.execute("DELETE FROM Cardio..tbHrtLogBook");
        db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X', FormType = ?", {QString::fromLatin1(c.letter)});
        db.execute("UPDATE Build_File..tbCoHsExam SET FormType = ? WHERE HsExamID = 'TM01'", {QString::fromLatin1(c.letter)});
        QString opened, caption, html;
        // Runs in place of the modal form, so it has to show and activate the window itself before
        // keys can reach the height box. The box and the button are found by name because the two
        // forms are different classes.
        ws.onModal(c.form, [&](QWidget* w) {
            opened = w->objectName();
            w->show();
            QApplication::setActiveWindow(w);
            auto* height = w->findChild<QLineEdit*>("txtHeight");
            height->setFocus();
            QTest::keyClicks(height, "168 cm");
            QTest::mouseClick(w->findChild<QPushButton*>(c.button), Qt::LeftButton);
            return 0;
        });
        const QString pdfPath = folder.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(c.letter)));
        // Called while the form's own handler is still running, as the print follows from the
        // click made there.
        ws.onModal("frmReportViewer", [&](QWidget* w) {
            caption = w->windowTitle();
            html = ws.session().gReport->html();
            ws.session().gReport->savePdf(pdfPath);
            return 0;
        });
        // The worklist is a single instance used in both rounds, so it is loaded by hand each time
        // to pick up the changed request.
        frmResultEntry& worklist = frmResultEntry::instance();
        worklist.Form_Load();
        worklist.show();
        // Starts below the heading row and looks for the request number in column 5. If it is not
        // listed, `row` ends at the row count and the ASSERT stops the test before a missing row
        // is selected.
        int row = 1;
        while (row < worklist.mfgrdPatient->Rows() && worklist.mfgrdPatient->TextMatrix(row, 5) != "Q1")
            ++row;
        ASSERT_LT(row, worklist.mfgrdPatient->Rows());
        worklist.mfgrdPatient->setCurrentCell(row, 0);
        // The whole visit takes place inside this key press: the form opens, saves and prints
        // through the two handlers. `opened`, `caption` and `html` are therefore filled when it
        // returns.
        QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
        worklist.hide();
        EXPECT_EQ(opened, c.form);
        EXPECT_EQ(caption, c.caption);
        EXPECT_TRUE(html.contains("168 cm")) << html.toStdString();
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
        QFile pdf(pdfPath);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    }
}

// Runs every test above once for each backend the support library lists, with the backend's name
// in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, TreadmillTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
