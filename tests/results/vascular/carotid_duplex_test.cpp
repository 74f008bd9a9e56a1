// The carotid duplex form as a technician uses it: both grids typed cell by
// cell through their entry boxes, the interpretation boxes ticked, saved and
// found at the positions the department's procedure takes them; reopened as
// stored under the captions of the carotid settings; printed from the
// worklist and from the result inquiry; a save that fails anywhere leaving
// the form open with nothing written or printed.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/text_editor.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/frm_result_inq.h"
#include "results/desk/install.h"
#include "results/framework/result_parts.h"
#include "results/vascular/duplex_forms.h"
#include "results/vascular/frm_carotid_duplex.h"
#include "results/vascular/settings_row_form.h"
#include "session/frm_build_hrt_forms.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"
#include "venous_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using support::CallRecorder;
using venous_test::clickCell;

// Drives the carotid form with simulated clicks and keys against a seeded database, on each
// backend in turn, then checks the procedure arguments, table rows, messages and report HTML that
// come out. The first fixture seeds request Q1 as exam CD01, and its open() hands a script to the
// modal handler, so a test's typing runs while the form is up and whatever it wants to compare
// must be copied out before the form closes. Call recorders, failing procedures and modal handlers
// are registered by name, so they must be in place before the action that reaches them. The second
// fixture works on the demo data and seeds nothing itself.
void seedCarotidRequest(platform::db::Connection& db)
{
    results_test::seedRequest(db);
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('CD01', 'CAROTID DUPLEX SCAN', 'K')");
    // These updates carry no WHERE, so they turn every row of the three tables into exam CD01.
    // They need the rows seedRequest has just put there, and a test that adds further requests has
    // to do so after this function.
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'CD01', FormType = 'K'");
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'CD01'");
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'CD01'");
}

// The settings row's twenty captions, PSV1 to PSV14 and Mode1 to Mode6.
void seedCaptions(platform::db::Connection& db)
{
    // The leading "0" is the procedure's first argument, ahead of the captions, so Vessel n
    // travels at position n + 1 and Mode row n at position n + 15: 21 arguments in all.
    QVariantList args{"0"};
    for (int n = 1; n <= 14; ++n)
        args << QStringLiteral("Vessel %1").arg(n);
    for (int n = 1; n <= 6; ++n)
        args << QStringLiteral("Mode row %1").arg(n);
    db.call("sp_HrtCarotid_Normal", args);
}

// The text names its own cell, row first: bMode(3, 2) gives "b3.2" and doppler(3, 2) gives "d3.2".
// As no two cells hold the same text, a swapped row and column or a shifted position shows up in
// the comparison.
QString bMode(int row, int col) { return QStringLiteral("b%1.%2").arg(row).arg(col); }
QString doppler(int row, int col) { return QStringLiteral("d%1.%2").arg(row).arg(col); }

// Ticked: "Normal carotid duplex scan", its L box, "partial" and the last side box.
const int kTicked[] = {0, 10, 49, 71};

void showPage(frmCarotidDuplex& f, int page)
{
    // The click goes to the middle of the tab's own rectangle on the bar, so the page changes the
    // way it does for a user. Pages count from 0: the B-mode grid, the Doppler grid, then the
    // interpretation boxes.
    QTabBar* bar = f.SSTab1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

void tick(QCheckBox* box)
{
    // Space moves the box on from whatever state it is in, so this ticks a box that starts
    // cleared; a second call on the same box would not leave it ticked.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

// Holds one workstation per test and backend, with the request seeded and the duplex forms
// installed before the test body starts. The hospital name and address are set here because the
// printed report is searched for the name.
class CarotidDuplexTest : public ::testing::TestWithParam<support::Backend> {
protected:
    CarotidDuplexTest() : ws(support::onBackend(GetParam()))
    {
        seedCarotidRequest(ws.db());
        ws.session().gHospitalName = QStringLiteral("ST. CAROTID HOSPITAL");
        ws.session().gHospitalAddress = QStringLiteral("CEBU CITY");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installDuplexForms();
    }
    // The reports folder is set through a free function and not on the workstation, so it outlives
    // this object unless it is put back here.
    ~CarotidDuplexTest() override { platform::report::setReportsFolder({}); }

    // Opens the form as the worklist (new) or the inquiry (stored) does and runs the script on it.
    void open(bool showRecord, const std::function<void(frmCarotidDuplex&)>& script)
    {
        // The handler stands in for the user at the modal form: it shows the form, runs the
        // script, closes it and returns 0 as the modal result. The script is captured by copy, so
        // the handler does not depend on open()'s parameter once open() has returned.
        ws.onModal("frmCarotidDuplex", [script](QWidget* w) {
            auto* form = static_cast<frmCarotidDuplex*>(w);
            form->show();
            QApplication::setActiveWindow(form);
            script(*form);
            form->close();
            return 0;
        });
        auto form = ResultForms::make("frmCarotidDuplex");
        // A failed ASSERT leaves open() alone and not the calling test, which then goes on with
        // the start values of its own variables.
        ASSERT_NE(form, nullptr);
        // H1, V1 and Q1 are the keys the tests later find in the log book call. showRecord decides
        // between a new result and the stored one, which the save reports as "0" or "1" in its
        // first argument.
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
    }

    // Every data cell typed with Enter walking each grid from its first cell,
    // the fields typed and the chosen boxes ticked.
    static void typeEverything(frmCarotidDuplex& f)
    {
        f.txtFileNum->setFocus();
        QTest::keyClicks(f.txtFileNum, "F-1'");
        f.txtReason->setFocus();
        QTest::keyClicks(f.txtReason, "Patient's bruit");
        f.txtTechnologist->setFocus();
        QTest::keyClicks(f.txtTechnologist, "Tech O'Neil");
        f.txtComments->setFocus();
        QTest::keyClicks(f.txtComments, "Compare with last year's");
        showPage(f, 0);
        // One click opens the entry box on the first cell, and from there Enter alone moves it,
        // down the column and then to the top of the next. The loops must therefore run column by
        // column; row by row would type the texts into the wrong cells.
        clickCell(*f.flxNormal, 1, 1);
        for (int col : {1, 2})
            for (int row = 1; row <= 6; ++row) {
                QTest::keyClicks(f.txtEntry, bMode(row, col));
                QTest::keyClick(f.txtEntry, Qt::Key_Return);
            }
        showPage(f, 1);
        clickCell(*f.flxPSV, 1, 2);
        // Columns 1 and 4 hold the vessel captions, so the walk goes from the foot of column 3
        // straight to the top of column 5. The Enter after d7.6 is the 28th and brings the box
        // back to row 1, column 2.
        for (int col : {2, 3, 5, 6})
            for (int row = 1; row <= 7; ++row) {
                QTest::keyClicks(f.txtPSV, doppler(row, col));
                QTest::keyClick(f.txtPSV, Qt::Key_Return);
            }
        showPage(f, 2);
        for (int i : kTicked)
            tick(f.chkInter[i]);
    }

    support::Workstation ws;
};

// Builds the single text in which the form stores its 72 boxes: a state digit and a bar for each,
// the last one included, hence 144 characters. '0' is cleared, '1' ticked and '2' grayed;
// boxes({{1, '1'}}) begins "0|1|0|". Indexes not named in the set stay '0'.
QString boxes(std::initializer_list<std::pair<int, char>> set)
{
    QString text;
    for (int i = 0; i < 72; ++i) {
        char state = '0';
        for (const auto& [index, s] : set)
            if (index == i)
                state = s;
        text += QLatin1Char(state);
        text += QLatin1Char('|');
    }
    return text;
}

TEST_P(CarotidDuplexTest, EveryCellAndBoxIsSentAtItsPositionAndTheLogBookGetsTheFormsTail)
{
    // Both recorders must exist before the form saves, or the calls would go by unrecorded.
    CallRecorder exam(QStringLiteral("sp_HrtCarotidDuplex"));
    CallRecorder logBook(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QPoint afterDoppler;
    open(false, [&](frmCarotidDuplex& f) {
        typeEverything(f);
        // The point is (column, row), the reverse of TextMatrix's order, so the expected (2, 1)
        // means column 2, row 1.
        afterDoppler = QPoint(f.flxPSV->Col(), f.flxPSV->Row());
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(afterDoppler, QPoint(2, 1)) << "Enter at the last cell goes back to the first";
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList& sent = exam.calls.front();
    ASSERT_EQ(sent.size(), 48);
    // The department's list: B-mode columns 1 and 2, then the Doppler grid's right and left of each block.
    QStringList expected{"0", "Q1"};
    for (int col : {1, 2})
        for (int row = 1; row <= 6; ++row)
            expected << bMode(row, col);
    for (int col : {2, 3, 5, 6})
        for (int row = 1; row <= 7; ++row)
            expected << doppler(row, col);
    // Position 43 is the box text, 44 the date, then file number, reason, comments and
    // technologist. An apostrophe is sent as a backquote in the reason and the comments but
    // unchanged in the file number and the technologist's name.
    expected << boxes({{0, '1'}, {10, '1'}, {49, '1'}, {71, '1'}}) << "<date>" << "F-1'" << "Patient`s bruit" << "Compare with last year`s"
             << "Tech O'Neil";
    // p counts from 1 like the procedure's positions, so the list index is p - 1. Position 44 is
    // skipped because the save's time cannot be known beforehand; its date is compared with the
    // server's further down.
    for (int p = 1; p <= 48; ++p) {
        if (p == 44)
            continue;
        EXPECT_EQ(sent[p - 1].toString(), expected[p - 1]) << "position " << p;
    }
    EXPECT_EQ(sent[2].toString(), "b1.1");
    EXPECT_EQ(sent[14].toString(), "d1.2") << "the Doppler grid follows the B-mode grid's last cell";
    EXPECT_EQ(sent[42].toString().size(), 144);
    EXPECT_EQ(sent[43].toDateTime().date(), ws.db().serverNow().date());

    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& book = logBook.calls.front();
    ASSERT_EQ(book.size(), 15);
    // "<date>" merely keeps the later entries at their places, and position 7 is left out of the
    // loop below. The exam ID and form type are the ones seedCarotidRequest wrote.
    const QStringList bookExpected{"0", "H1", "V1", "Q1", "CD01", "12/20/2026 09:00:00 AM", "<date>", "O", "1001", "D1", "K", "", "F", "", ""};
    for (int p = 1; p <= 15; ++p) {
        if (p == 7)
            continue;
        EXPECT_EQ(book[p - 1].toString(), bookExpected[p - 1]) << "log book position " << p;
    }
    // A first save moves the request to "W" in the master, the communication file and the nurse's
    // log book, and the last of these also takes the user who saved it.
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W' AND ResultBy = '1001'"), "1");
    // The 12 B-mode and 28 Doppler cells fill one run of 40 columns, so the last Doppler cell must
    // land in Cell040. An offset anywhere in the insert would put another text there.
    EXPECT_EQ(one(ws.db(), "SELECT Cell040 FROM tbHrt_CarotidDuplexExam"), "d7.6");
}

TEST_P(CarotidDuplexTest, AStoredResultReopensUnderTheSettingsCaptionsWithEveryValueAsSaved)
{
    seedCaptions(ws.db());
    open(false, [&](frmCarotidDuplex& f) {
        typeEverything(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // A box stored grayed, as another program may have left it.
    ws.db().execute("UPDATE tbHrt_CarotidDuplexExam SET Interpretation = ?", {boxes({{0, '1'}, {10, '1'}, {49, '1'}, {71, '1'}, {5, '2'}})});
    // The first save left "W" here. With "X" put in its place, the check at the end can tell
    // whether saving a stored result again touches the request's status.
    ws.db().execute("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'X'");

    // Made after the first save on purpose: they then hold the second save alone, and
    // calls.front() is the one under test.
    CallRecorder exam(QStringLiteral("sp_HrtCarotidDuplex"));
    CallRecorder logBook(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QStringList cells, captions, fields;
    QList<int> ticked;
    Qt::CheckState grayed = Qt::Unchecked;
    // Starts at the value the test does not expect, so the check fails if the script never gets as
    // far as the caption cell.
    bool captionOpens = true;
    open(true, [&](frmCarotidDuplex& f) {
        for (int col : {1, 2})
            for (int row = 1; row <= 6; ++row)
                cells << f.flxNormal->TextMatrix(row, col);
        for (int col : {2, 3, 5, 6})
            for (int row = 1; row <= 7; ++row)
                cells << f.flxPSV->TextMatrix(row, col);
        captions << f.flxPSV->TextMatrix(0, 1) << f.flxPSV->TextMatrix(0, 3) << f.flxPSV->TextMatrix(1, 1) << f.flxPSV->TextMatrix(7, 4)
                 << f.flxNormal->TextMatrix(1, 0) << f.flxNormal->TextMatrix(6, 0);
        // Box 5 is grayed and not ticked, so it must be missing from this list; its state is read
        // separately.
        for (int i = 0; i < 72; ++i)
            if (f.chkInter[i]->checkState() == Qt::Checked)
                ticked << i;
        grayed = f.chkInter[5]->checkState();
        fields << f.txtFileNum->text() << f.txtReason->text() << f.txtTechnologist->text() << f.txtComments->Text();
        showPage(f, 1);
        // Row 3, column 4 is a caption cell, and a click there must leave the entry box hidden.
        clickCell(*f.flxPSV, 3, 4);
        captionOpens = f.txtPSV->isVisible();
        // Nothing was changed since loading, so this save shows whether loading and sending are
        // exact opposites, the grayed box included.
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    QStringList expectedCells;
    for (int col : {1, 2})
        for (int row = 1; row <= 6; ++row)
            expectedCells << bMode(row, col);
    for (int col : {2, 3, 5, 6})
        for (int row = 1; row <= 7; ++row)
            expectedCells << doppler(row, col);
    EXPECT_EQ(cells, expectedCells);
    // The 14 vessel captions run down column 1 for rows 1 to 7 and then down column 4, so Vessel
    // 14 stands at row 7, column 4. The two headings in row 0 are not among the seeded captions.
    EXPECT_EQ(captions, (QStringList{"PSV/EDV (cm/sec)", "Left", "Vessel 1", "Vessel 14", "Mode row 1", "Mode row 6"}));
    EXPECT_FALSE(captionOpens) << "a vessel caption takes no typing";
    EXPECT_EQ(ticked, (QList<int>{0, 10, 49, 71}));
    EXPECT_EQ(grayed, Qt::PartiallyChecked);
    EXPECT_EQ(fields, (QStringList{"F-1'", "Patient`s bruit", "Tech O'Neil", "Compare with last year`s"}));
    ASSERT_EQ(exam.calls.size(), 1);
    EXPECT_EQ(exam.calls.front()[0].toString(), "1");
    EXPECT_EQ(exam.calls.front()[42].toString(), boxes({{0, '1'}, {10, '1'}, {49, '1'}, {71, '1'}, {5, '2'}})) << "a grayed box stays grayed";
    EXPECT_EQ(logBook.calls.front()[0].toString(), "1");
    EXPECT_EQ(one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "X");
}

TEST_P(CarotidDuplexTest, WithoutASettingsRowTheCaptionsStayEmptyAndACleanFormStoresEveryBoxCleared)
{
    QStringList captions;
    open(false, [&](frmCarotidDuplex& f) {
        // Row 0 is read too, so the first two entries are the headings, followed by 14 vessel
        // captions and 6 mode captions.
        for (int row = 0; row <= 7; ++row)
            captions << f.flxPSV->TextMatrix(row, 1) << f.flxPSV->TextMatrix(row, 4);
        for (int row = 1; row <= 6; ++row)
            captions << f.flxNormal->TextMatrix(row, 0);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    QStringList expected{"PSV/EDV (cm/sec)", "PSV/EDV (cm/sec)"};
    // Fills the list up to the 22 captions read, which leaves 20 empty ones after the two headings
    // that need no settings row.
    while (expected.size() < captions.size())
        expected << QString();
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(one(ws.db(), "SELECT Interpretation FROM tbHrt_CarotidDuplexExam"), boxes({}));
}

TEST_P(CarotidDuplexTest, AFailedCallOrCommitLeavesTheFormOpenWithNothingWrittenOrPrinted)
{
    support::installCommitFault(ws.db());
    bool viewerOpened = false;
    ws.onModal("frmReportViewer", [&](QWidget*) {
        viewerOpened = true;
        return 0;
    });
    // The four procedures a save goes through. Each must be able to fail on its own without
    // leaving behind what the other calls wrote.
    const char* const calls[] = {"Cardio..sp_hrtaddlogbook", "sp_HrtCarotidDuplex", "Cardio..sp_checknursecommunicationfile",
                                 "Cardio..sp_checknurselogbook"};
    for (const char* call : calls) {
        // Copied by value before anything is registered over the name, since the copy is what gets
        // put back after each fault.
        const platform::db::Procedure real = *platform::db::findProcedure(QLatin1String(call));
        for (const support::SaveFault& fault : support::saveFaults(real)) {
            SCOPED_TRACE(std::string(call) + " " + fault.name);
            // Each round expects exactly one message, so those of the round before must go first.
            ws.clearMessages();
            bool stillOpen = false;
            QString kept;
            QStringList retried;
            CallRecorder exam(QStringLiteral("sp_HrtCarotidDuplex"));
            open(false, [&](frmCarotidDuplex& f) {
                showPage(f, 1);
                clickCell(*f.flxPSV, 2, 5);
                QTest::keyClicks(f.txtPSV, "120/40");
                showPage(f, 2);
                tick(f.chkInter[3]);
                // The fault goes in after the form has loaded and been filled, so that it strikes
                // the save and nothing earlier. The real procedure returns right after the click;
                // otherwise the fault would still be there for the next round.
                platform::db::registerProcedure(QLatin1String(call), fault.procedure);
                QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
                platform::db::registerProcedure(QLatin1String(call), real);
                // Has to be read inside the script, because open() closes the form as soon as the
                // script ends.
                stillOpen = f.isVisible();
                kept = f.flxPSV->TextMatrix(2, 5) + (f.chkInter[3]->isChecked() ? "+" : "-");
            });
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(kept, "120/40+");
            // The message is the fixed first line followed by the fault's own reason, so a message
            // from some other failure would not pass.
            EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(fault.why)});
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
            EXPECT_EQ(count(ws.db(), "tbHrt_CarotidDuplexExam"), 0);
            // "X" is the status from before the save; a save that went through would have left
            // "W".
            EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        }
    }
    // Checked once after all rounds: Print and Save was clicked in each of them, and a single
    // preview would have set the flag for good.
    EXPECT_FALSE(viewerOpened);
    EXPECT_EQ(ws.session().gReport, nullptr);
    // From the still open form a second Save builds the boxes anew: 72 items, not 144.
    CallRecorder exam(QStringLiteral("sp_HrtCarotidDuplex"));
    open(false, [&](frmCarotidDuplex& f) {
        tick(f.chkInter[0]);
        {
            // The block limits the failure to the first Save. The lost call does not reach the
            // recorder, which is why one call is expected below although Save is clicked twice.
            support::FailingProcedure lost("sp_HrtCarotidDuplex");
            QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        }
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(exam.calls.size(), 1);
    EXPECT_EQ(exam.calls.back()[42].toString(), boxes({{0, '1'}}));
    EXPECT_EQ(count(ws.db(), "tbHrt_CarotidDuplexExam"), 1);
}

// Both grids' entry boxes show cyan in Arial 9 over every cell they open on.
TEST_P(CarotidDuplexTest, BothEntryBoxesAreCyanInArialNine)
{
    open(false, [&](frmCarotidDuplex& f) {
        showPage(f, 0);
        clickCell(*f.flxNormal, 1, 1);
        venous_test::expectCyanEntry(*f.txtEntry, *f.flxNormal, 1, 1);
        showPage(f, 1);
        clickCell(*f.flxPSV, 2, 5);
        QTest::keyClicks(f.txtPSV, "12");
        venous_test::expectCyanEntry(*f.txtPSV, *f.flxPSV, 2, 5);
        // Up carries the entry box from row 2 to row 1 of the same column, so the colours and font
        // are checked after a move by key as well as after a click.
        QTest::keyClick(f.txtPSV, Qt::Key_Up);
        venous_test::expectCyanEntry(*f.txtPSV, *f.flxPSV, 1, 5);
    });
}

TEST_P(CarotidDuplexTest, CancelAsksEachTimeAndNoKeepsWhatWasTyped)
{
    // Both flags start opposite to what is expected, so a script that never ran would fail the
    // test.
    bool openAfterNo = false, openAfterYes = true;
    // The answers are used up in order: the first click on Cancel gets No, the second Yes.
    ws.answerMessages({platform::ui::vbNo, platform::ui::vbYes});
    open(false, [&](frmCarotidDuplex& f) {
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        openAfterNo = f.isVisible();
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        openAfterYes = f.isVisible();
    });
    EXPECT_TRUE(openAfterNo) << "asked although nothing was typed";
    EXPECT_FALSE(openAfterYes);
    EXPECT_EQ(ws.messageTexts(), (QStringList(2, "Changes will be ignored! Do you wish to exit?")));
    EXPECT_EQ(count(ws.db(), "tbHrt_CarotidDuplexExam"), 0);
}

// The clerk processes the waiting request on the worklist; the form is typed,
// saved and printed; the stored result then prints from the result inquiry.
TEST_P(CarotidDuplexTest, FromTheWorklistItPrintsTheCarotidReportAndTheInquiryPrintsItsFindings)
{
    seedCaptions(ws.db());
    desk::installDeskWindows();
    QStringList captions, htmls;
    QTemporaryDir folder;
    // A QPointer turns null when the widget is deleted, so the viewer's handler can ask about the
    // form whether it was hidden or already destroyed.
    QPointer<QWidget> form;
    bool formShown = true;
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        captions << w->windowTitle();
        formShown = form && form->isVisible();
        if (ws.session().gReport) {
            // The report is read while the viewer is up. The HTML is appended before the file name
            // is built, so the first PDF is carotid1.pdf and the second carotid2.pdf, the names
            // read back at the end.
            htmls << ws.session().gReport->html();
            ws.session().gReport->savePdf(folder.filePath(QStringLiteral("carotid%1.pdf").arg(htmls.size())));
        }
        return 0;
    });
    QString title;
    // The worklist makes and opens the form itself here, so open() is not used and the handler
    // does the showing and activating that open() otherwise does.
    ws.onModal("frmCarotidDuplex", [&](QWidget* w) {
        auto* f = static_cast<frmCarotidDuplex*>(w);
        form = f;
        f->show();
        QApplication::setActiveWindow(f);
        title = f->windowTitle();
        QTest::keyClicks(f->txtReason, "Dizziness");
        clickCell(*f->flxNormal, 2, 1);
        // No Enter follows the text here or in the Doppler grid. It must still reach its cell,
        // since both reports are searched for it.
        QTest::keyClicks(f->txtEntry, "Soft plaque");
        showPage(*f, 1);
        clickCell(*f->flxPSV, 5, 3);
        QTest::keyClicks(f->txtPSV, "230/80");
        showPage(*f, 2);
        tick(f->chkInter[6]);
        tick(f->chkInter[22]);
        f->txtComments->setFocus();
        QTest::keyClicks(f->txtComments, "Refer to vascular surgery.");
        QTest::mouseClick(f->cmdPrintSave, Qt::LeftButton);
        return 0;
    });
    desk::frmResultEntry& worklist = desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    // Row 0 is the heading. The request is found by its number in column 5, not by a fixed row, so
    // the test does not depend on the worklist's order.
    for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
        if (worklist.mfgrdPatient->TextMatrix(r, 5) == "Q1")
            worklist.mfgrdPatient->setCurrentCell(r, 0);
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    worklist.hide();

    EXPECT_EQ(title, "CAROTID DUPLEX SCAN") << "a new result shows the exam's name";
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_FALSE(formShown) << "the form closed before the preview";
    EXPECT_EQ(one(ws.db(), "SELECT FormType FROM Cardio..tbHrtLogBook"), "K");

    // The result inquiry's view of the stored result.
    {
        desk::frmResultInq list;
        // The patient has to be set before Load(), which fetches that patient's results.
        list.setPatHospNum("H1");
        list.setCashPatient("N");
        ASSERT_TRUE(list.Load());
        list.show();
        // In this list the request number stands in column 1, not in column 5 as on the worklist.
        for (int r = 1; r < list.ssdbgrdExams->Rows(); ++r)
            if (list.ssdbgrdExams->TextMatrix(r, 1) == "Q1")
                list.ssdbgrdExams->setCurrentCell(r, 3);
        QTest::mouseClick(list.tlbViewResult, Qt::LeftButton);
    }
    // The preview from the form comes first, the one from the inquiry second. Both are required
    // here because htmls[0] and htmls[1] are used further down.
    ASSERT_EQ(captions, (QStringList{"Carotid Duplex Exam", "Cerebrovascular Investigation"}));
    ASSERT_EQ(htmls.size(), 2);
    for (const QString& html : htmls)
        for (const char* text : {"CRUZ, PEDRO LIM", "Dizziness", "Mode row 2", "Soft plaque", "Vessel 5", "230/80", "ICA 70-99 % stenosis",
                                 "Refer to vascular surgery."})
            EXPECT_TRUE(html.contains(QString::fromUtf8(text).toHtmlEscaped())) << text << "\n" << html.toStdString();
    EXPECT_TRUE(htmls[0].contains("ST. CAROTID HOSPITAL"));
    EXPECT_TRUE(htmls[1].contains("CEREBROVASCULAR INVESTIGATION"));
    // Ticked: the finding box of "70-99 % stenosis" and box 22, its L box; nothing else.
    for (const QString& html : htmls)
        EXPECT_EQ(html.count(QStringLiteral(">X</td>")), 2);
    for (int n = 1; n <= 2; ++n) {
        QFile pdf(folder.filePath(QStringLiteral("carotid%1.pdf").arg(n)));
        // Opening the file proves it was written, and its first bytes show that it is a PDF; the
        // contents are checked through the HTML alone.
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    }
}

// The captions typed on the carotid settings window, opened from the exam
// form formats, head the grids of the next carotid form that opens.
TEST_P(CarotidDuplexTest, CaptionsSavedOnTheSettingsWindowHeadTheGrids)
{
    ws.db().execute("INSERT INTO Cardio..tbcohrtexam (hsexamid, FormType) VALUES ('CD01', 'B')");
    ws.onModal("frmCarotidNormal", [](QWidget* w) {
        auto* settings = static_cast<SettingsRowForm*>(w);
        settings->show();
        QApplication::setActiveWindow(settings);
        // The settings window lists the vessel captions in one column, so row 8 is the first of
        // the second seven and must appear on the form at row 1, column 4. The mode captions sit
        // in column 2, where row 2 heads B-mode row 2.
        clickCell(*settings->flxNormal, 8, 1);
        QTest::keyClicks(settings->txtEntry, "Right ECA");
        clickCell(*settings->flxNormal, 2, 2);
        QTest::keyClicks(settings->txtEntry, "Plaque's surface");
        QTest::mouseClick(settings->cmdSave, Qt::LeftButton);
        return 0;
    });
    {
        session::frmBuildHrtForms formats;
        // The grid and the button are looked up by object name, so renaming either widget breaks
        // this test at run time and not when it is compiled.
        auto* grid = formats.findChild<platform::ui::FlexGrid*>("mfgrdPatient");
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 0) == "CD01")
                grid->setCurrentCell(r, 1);
        QTest::mouseClick(formats.findChild<QPushButton*>("cmdProcess"), Qt::LeftButton);
    }
    QStringList shown;
    open(false, [&](frmCarotidDuplex& f) { shown << f.flxPSV->TextMatrix(1, 4) << f.flxNormal->TextMatrix(2, 0) << f.flxPSV->TextMatrix(1, 1); });
    // The apostrophe in a caption comes back unchanged, unlike one in the reason or comments. The
    // vessel caption that was not typed stays empty.
    EXPECT_EQ(shown, (QStringList{"Right ECA", "Plaque's surface", ""}));
}

INSTANTIATE_TEST_SUITE_P(Backends, CarotidDuplexTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting carotid duplex scan reaches its form from the worklist.
class CarotidDuplexDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // The second argument sets this workstation apart from the other fixture's; its test finds
    // request CX000001 and the settings captions already in place.
    CarotidDuplexDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        desk::installDeskWindows();
        installDuplexForms();
    }
    // The worklist is one shared instance that outlives the test, so it is hidden here, which also
    // covers a test that ends early.
    ~CarotidDuplexDemoTest() override { desk::frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

TEST_P(CarotidDuplexDemoTest, TheWorklistsWaitingCarotidDuplexOpensTheCarotidForm)
{
    QStringList road;
    ws.onModal("frmCarotidDuplex", [&](QWidget* w) {
        auto* f = static_cast<frmCarotidDuplex*>(w);
        f->show();
        // The first two entries show that the right request was opened, the last two that the
        // demo's settings row gave its captions to both grids. The form is read and left without
        // saving.
        road << f->windowTitle() << f->hospital->txtRequestNum->text() << f->flxPSV->TextMatrix(1, 1) << f->flxNormal->TextMatrix(1, 0);
        return 0;
    });
    desk::frmResultEntry& worklist = desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
        if (worklist.mfgrdPatient->TextMatrix(r, 5) == "CX000001")
            worklist.mfgrdPatient->setCurrentCell(r, 0);
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    EXPECT_EQ(road, (QStringList{"CAROTID DUPLEX SCAN", "CX000001", "CCA proximal", "Intima-media thickness (mm)"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, CarotidDuplexDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
