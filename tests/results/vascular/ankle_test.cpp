// The ankle/brachial index form as a technician uses it: every box typed
// and ticked, saved, and found at the positions the department's procedures
// take them; reopened as stored; the ABI panel shown, walked with Enter and
// hidden; printed from the worklist; a save that fails anywhere leaving the
// form open with nothing written or printed.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/text_editor.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/install.h"
#include "results/framework/result_parts.h"
#include "results/vascular/duplex_forms.h"
#include "results/vascular/frm_ankle.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"
#include "venous_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using support::CallRecorder;

// Builds on the shared request seed and turns it into an ankle request. The code AB01 and form
// letter F set here are the values the log book test later expects at positions 5 and 11.
void seedAnkleRequest(platform::db::Connection& db)
{
    results_test::seedRequest(db);
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('AB01', 'ANKLE BRACHIAL INDEX', 'F')");
    // These updates have no WHERE and so change each row present. They must run after seedRequest
    // has put its rows in; run earlier, they would change nothing.
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'AB01', FormType = 'F'");
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'AB01'");
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'AB01'");
}

// The boxes of the form with what a person types into each.
struct Typed {
    // The widget's objectName, looked up with findChild. A name that matches no widget yields a
    // null pointer, which the callers use unchecked, so renaming a box on the form means renaming
    // it here.
    const char* box;
    const char* text;
};
// Listed in the order of procedure positions 4 to 6 and then 26 to 33, not in the order Enter
// walks the panel. The apostrophes are deliberate: they show that a quote survives the save and
// that the notes alone have theirs changed. Letters in the pressure boxes show that these take
// free text.
const Typed kTyped[] = {{"txtFacility", "Vascular Lab's"}, {"txtTest", "Doppler's"},       {"txtNotes", "Patient's notes"},
                        {"txtPressure1", "P1 a'"},         {"txtPressure2", "P2 b"},         {"txtRightAnkle", "100"},
                        {"txtLeftAnkle", "L ankle"},       {"txtHighArm1", "200"},           {"txtHighArm2", "H2"},
                        {"txtABI1", "0.9"},                {"txtABI2", "abi two"}};
// A box ticked as a person does it from the keyboard.
void tick(QCheckBox* box)
{
    // Space toggles, so calling this on a box that is already ticked clears it. The callers use it
    // on boxes that start unticked.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

// Ticked: Diabetes, Stroke (TIA), Obesity; Claudication, Ulcerations.
const int kIndicationsTicked[] = {0, 4, 10};
// Both lists hold array indexes. Indication i is sent at position 7 + i and symptom i at 18 + i,
// so symptom 7 lands on position 25. Taking the first and the last box of each array makes an
// offset wrong by one show at either end.
const int kSymptomsTicked[] = {0, 7};

// GetParam names the database backend, so each test body runs once per backend with a workstation
// of its own.
class AnkleTest : public ::testing::TestWithParam<support::Backend> {
protected:
    AnkleTest() : ws(support::onBackend(GetParam()))
    {
        // The request has to be in the database before a test opens the form, since the form is
        // opened by the keys H1, V1 and Q1.
        seedAnkleRequest(ws.db());
        ws.session().gHospitalName = QStringLiteral("ST. ANKLE HOSPITAL");
        ws.session().gHospitalAddress = QStringLiteral("ILOILO CITY");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installDuplexForms();
    }
    // The folder is set through a free function and would outlive the fixture, so it is emptied
    // again for whatever test runs next.
    ~AnkleTest() override { platform::report::setReportsFolder({}); }

    // Opens the form as the worklist (new) or the inquiry (stored) does and runs the script on it.
    void open(bool showRecord, const std::function<void(frmAnkle&)>& script)
    {
        // The handler takes the form's modal turn: it runs inside openResultForm below, so when
        // open returns the script has finished and its captured results can be checked. The script
        // is captured by copy, so the handler does not depend on the lifetime of open's parameter.
        ws.onModal("frmAnkle", [script](QWidget* w) {
            auto* form = static_cast<frmAnkle*>(w);
            form->show();
            // Qt reports a focus widget only within the active window. Without this,
            // QApplication::focusWidget and hasFocus in the scripts would not see the form's
            // boxes.
            QApplication::setActiveWindow(form);
            script(*form);
            // Ends the opening for scripts that leave the form up. Because of it, a test that asks
            // whether the form stayed open must read isVisible inside its script, not after open
            // returns.
            form->close();
            return 0;
        });
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on and
        // fails at its own checks.
        auto form = ResultForms::make("frmAnkle");
        ASSERT_NE(form, nullptr);
        // The last three values are the hospital number, visit and request keys of the seeded
        // request; they come back at log book positions 2 to 4.
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
    }

    // Every box typed, the panel's with the panel shown and then hidden again; the chosen boxes ticked.
    static void typeEverything(frmAnkle& f)
    {
        // The panel's boxes sit in a hidden frame until this click, and a hidden widget cannot
        // take the focus.
        QTest::mouseClick(f.cmdEvaluation1, Qt::LeftButton);
        for (const Typed& t : kTyped) {
            // Looked up as a plain QWidget because txtNotes is a text editor while the others are
            // line edits.
            auto* box = f.findChild<QWidget*>(QLatin1String(t.box));
            box->setFocus();
            QTest::keyClicks(box, QLatin1String(t.text));
        }
        // The panel covers the whole form, so it has to go before the tick boxes and the save
        // button are used as a person would use them.
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        for (int i : kIndicationsTicked)
            tick(f.chkIndications[i]);
        for (int i : kSymptomsTicked)
            tick(f.chkSymptoms[i]);
    }

    // The workstation carries the database and session shared by the fixture, the forms and the
    // checks.
    support::Workstation ws;
};

// Types the whole form once, records what the two procedures receive, and compares the values by
// position. Then it reads the tables to see that the request moved on and the result was stored.
TEST_P(AnkleTest, EveryBoxIsSentAtItsPositionAndTheLogBookGetsTheFormsTail)
{
    // The recorders must be in place before the save. Each entry in calls is the argument list of
    // one call, in the order it was passed.
    CallRecorder exam(QStringLiteral("sp_HrtAnkle"));
    CallRecorder logBook(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    // A value that could leak into the log book call. The expected list below has no 9999, so
    // sending it at a compared position fails the test.
    ws.session().gVerifiedBy = QStringLiteral("9999");
    open(false, [&](frmAnkle& f) {
        typeEverything(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList& sent = exam.calls.front();
    // Fatal, because the loop below indexes up to position 33 and would run past the end of a
    // shorter list.
    ASSERT_EQ(sent.size(), 33);
    // The list of the department's procedure, position by position.
    QStringList expected{"0", "Q1", "<date>", "Vascular Lab's", "Doppler's", "Patient`s notes"};
    // Box i sits at position 7 + i, so the ticked boxes 0, 4 and 10 give X at 7, 11 and 17. An
    // unticked box is sent as an empty string, not as a zero.
    expected << "X" << "" << "" << "" << "X" << "" << "" << "" << "" << "" << "X";           // 7 to 17: indications 0 to 10
    expected << "X" << "" << "" << "" << "" << "" << "" << "X";                               // 18 to 25: symptoms 0 to 7
    expected << "P1 a'" << "P2 b" << "100" << "L ankle" << "200" << "H2" << "0.9" << "abi two"; // 26 to 33
    for (int p = 1; p <= 33; ++p) {
        // Position 3 is a date with a time that varies from run to run; it is compared by day
        // alone after the loop.
        if (p == 3)
            continue;
        EXPECT_EQ(sent[p - 1].toString(), expected[p - 1]) << "position " << p;
    }
    EXPECT_EQ(sent[2].toDateTime().date(), ws.db().serverNow().date()) << "the result date the picker holds";

    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& book = logBook.calls.front();
    // The three blanks at the end follow the form letter F. Position 9, 1001, is the same user the
    // log book row is checked for below.
    const QStringList bookExpected{"0", "H1", "V1", "Q1", "AB01", "12/20/2026 09:00:00 AM", "<date>", "O", "1001", "D1", "F", "", "", ""};
    ASSERT_EQ(book.size(), 14);
    for (int p = 1; p <= 14; ++p) {
        // Position 7 is a date that varies with the run, so its placeholder is not compared.
        if (p == 7)
            continue;
        EXPECT_EQ(book[p - 1].toString(), bookExpected[p - 1]) << "log book position " << p;
    }
    // A first save moves the request to W in three places: the master, the nurse's communication
    // file and the nurse's log book. The test for failed saves relies on the same column still
    // reading X.
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W' AND ResultBy = '1001'"), "1");
    EXPECT_EQ(one(ws.db(), "SELECT Notes FROM tbHrt_Ankle"), "Patient`s notes");
}

// Saves through one form and reads through a second, so the values shown can only come from the
// database and not from widgets left over.
TEST_P(AnkleTest, AStoredResultReopensWithEveryBoxAsSavedAndSavesOverItsRows)
{
    QDate saved;
    open(false, [&](frmAnkle& f) {
        typeEverything(f);
        f.txtResultDate->setFocus();
        f.txtResultDate->setSelectedSection(QDateTimeEdit::YearSection);
        // Down on the year section takes one year off. The saved date then differs from today, and
        // a form that ignored the stored date and showed the current one would be caught.
        QTest::keyClick(f.txtResultDate, Qt::Key_Down);
        saved = f.txtResultDate->date();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(count(ws.db(), "tbHrt_Ankle"), 1);
    // The request is verified elsewhere meanwhile; a stored result leaves its status alone.
    ws.db().execute("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'X'");

    // Made after the first save, so the one call each recorder should hold belongs to the second
    // save.
    CallRecorder exam(QStringLiteral("sp_HrtAnkle"));
    CallRecorder logBook(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QStringList shown;
    QList<int> indications, symptoms;
    QDate shownDate;
    bool panelHidden = false;
    open(true, [&](frmAnkle& f) {
        panelHidden = !f.picEval->isVisible();
        for (const Typed& t : kTyped) {
            QWidget* box = f.findChild<QWidget*>(QLatin1String(t.box));
            // The cast tells the two kinds of box apart: a line edit is read with text, while the
            // notes editor fails the cast and is read with Text.
            shown << (qobject_cast<QLineEdit*>(box) ? static_cast<QLineEdit*>(box)->text() : f.txtNotes->Text());
        }
        for (int i = 0; i < 11; ++i)
            if (f.chkIndications[i]->isChecked())
                indications << i;
        for (int i = 0; i < 8; ++i)
            if (f.chkSymptoms[i]->isChecked())
                symptoms << i;
        shownDate = f.txtResultDate->date();
        // Saved without any change, to see which mode the form picks for a stored result.
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_TRUE(panelHidden);
    // Only the notes turn an apostrophe into a backtick.
    QStringList typed;
    // The std::string on one side makes this a comparison of characters; two bare char pointers
    // would be compared by address.
    for (const Typed& t : kTyped)
        typed << (t.box == std::string("txtNotes") ? QStringLiteral("Patient`s notes") : QLatin1String(t.text));
    EXPECT_EQ(shown, typed);
    EXPECT_EQ(indications, (QList<int>{0, 4, 10}));
    EXPECT_EQ(symptoms, (QList<int>{0, 7}));
    EXPECT_EQ(shownDate, saved);
    ASSERT_EQ(exam.calls.size(), 1);
    // Position 1 tells the procedure whether the result is new: 0 in the first save, 1 when a
    // stored one is replaced. The log book call carries the same flag.
    EXPECT_EQ(exam.calls.front()[0].toString(), "1");
    EXPECT_EQ(logBook.calls.front()[0].toString(), "1");
    // A first save would have set this to W, so X shows that saving a stored result left the
    // status alone.
    EXPECT_EQ(one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "X");
}

TEST_P(AnkleTest, OnlyAStoredCapitalXTicksItsBox)
{
    // Positions 1 to 6; the flags appended next therefore start at position 7, the first
    // indication. The row goes straight to the procedure, which lets the test store flags the form
    // itself never writes.
    QVariantList row{"0", "Q1", QDateTime(QDate(2026, 12, 21), QTime(8, 0)), "", "", ""};
    // Nineteen flags for 11 indications and 8 symptoms. Lower case, padding, a doubled letter, 1
    // and Y must all leave the box clear. A bare X stands at indexes 0, 7, 8 and 11, which is the
    // list expected at the end.
    const QStringList flags{"X", "x", " X", "X ", "", "XX", "1", "X", "X", "x", "Y", "X", "", "", "", "", "", "", "x"};
    for (const QString& flag : flags)
        row << flag;
    // 6 + 19 gives 25 values, so eight blanks fill the pressure and index positions 26 to 33.
    while (row.size() < 33)
        row << QString();
    ws.db().call("sp_HrtAnkle", row);
    QList<int> ticked;
    // Opened as the worklist does, with showRecord false; the stored row is still expected to
    // load.
    open(false, [&](frmAnkle& f) {
        for (int i = 0; i < 11; ++i)
            if (f.chkIndications[i]->isChecked())
                ticked << i;
        // Symptoms are counted on from 11 so that one list covers both arrays: symptom 0 becomes
        // 11.
        for (int i = 0; i < 8; ++i)
            if (f.chkSymptoms[i]->isChecked())
                ticked << 11 + i;
    });
    EXPECT_EQ(ticked, (QList<int>{0, 7, 8, 11}));
}

TEST_P(AnkleTest, TheAbiPanelCoversTheFormAndEnterWalksItsBoxesInTheirOrder)
{
    QStringList walked;
    bool hiddenFirst = false, covers = false, hiddenAfterOk = false;
    QString kept;
    open(false, [&](frmAnkle& f) {
        hiddenFirst = !f.picEval->isVisible();
        QTest::mouseClick(f.cmdEvaluation1, Qt::LeftButton);
        // Equal to the form's own rectangle, so no part of the form beneath is left uncovered.
        covers = f.picEval->isVisible() && f.picEval->geometry() == f.rect();
        // The panel must put the focus in its first box by itself; the walk starts from whatever
        // has the focus here.
        walked << QApplication::focusWidget()->objectName();
        // Each box receives its step number, so the stored digits tell the walk order as well as
        // the focus names do. Eight presses of Enter from the first box end on cmdOK, giving nine
        // names.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClicks(QApplication::focusWidget(), QString::number(i));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            walked << QApplication::focusWidget()->objectName();
        }
        QTest::keyClick(f.cmdOK, Qt::Key_Space);
        hiddenAfterOk = !f.picEval->isVisible();
        QTest::mouseClick(f.cmdEvaluation1, Qt::LeftButton);
        // The panel is opened a second time to see that hiding it lost nothing. txtABI2 is the
        // eighth box walked and so holds 7.
        kept = f.txtABI2->text();
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        // Saved with the panel hidden.
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_TRUE(hiddenFirst);
    EXPECT_TRUE(covers);
    EXPECT_EQ(walked, (QStringList{"txtPressure1", "txtPressure2", "txtRightAnkle", "txtHighArm1", "txtLeftAnkle", "txtHighArm2", "txtABI1",
                                   "txtABI2", "cmdOK"}));
    EXPECT_TRUE(hiddenAfterOk);
    EXPECT_EQ(kept, "7");
    // Read back by the step at which each box was reached: Pressure1 is 0, RightAnkle 2, HighArm1
    // 3 and ABI2 7, joined as 0237.
    EXPECT_EQ(one(ws.db(), "SELECT Pressure1 || RightAnkle || HighArm1 || ABI2 FROM tbHrt_Ankle"), "0237");
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."}) << "Enter in the panel saves nothing";
}

TEST_P(AnkleTest, TheFramesBoxesTakeTypingWhereThisFormSaysAndEnterElsewhereMovesNowhere)
{
    ws.onModal("frmSearchList", [&](QWidget* w) {
        QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
        // Hands back the dialog's own result, so the caller sees whether Enter accepted the list.
        return static_cast<QDialog*>(w)->result();
    });
    QString doctorCaption, readerTyped, readerFound, doctorTyped;
    bool addressLocked = false, stayed = false;
    open(false, [&](frmAnkle& f) {
        // The caption is found through the label's buddy, which also proves that the label is tied
        // to the doctor's box.
        for (QLabel* label : f.fraExam->findChildren<QLabel*>())
            if (label->buddy() == f.txtDoctorId)
                doctorCaption = label->text();
        addressLocked = f.txtHouseStreet->isReadOnly() && f.txtTown->isReadOnly() && f.txtZipCode->isReadOnly();
        f.txtDoctor->setFocus();
        // Nothing is cleared first, so the typing follows the seeded doctor's name and keeps its
        // case. The reader's code, by contrast, turns r1 into R1.
        QTest::keyClicks(f.txtDoctor, "Dr. Typed");
        doctorTyped = f.txtDoctor->text();
        f.reader->name->setFocus();
        QTest::keyClicks(f.reader->name, "rey");
        f.reader->code->setFocus();
        QTest::keyClicks(f.reader->code, "r1");
        readerTyped = f.reader->code->text();
        // Enter on the code replaces the name typed above, rey, with the name that belongs to R1.
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        readerFound = f.reader->name->text();
        f.txtFacility->setFocus();
        QTest::keyClick(f.txtFacility, Qt::Key_Return);
        // Focus unchanged and form still visible: Enter neither moved on nor pressed a button. The
        // empty message list at the end confirms that nothing was saved.
        stayed = f.txtFacility->hasFocus() && f.isVisible();
    });
    EXPECT_EQ(doctorCaption, "Attending Physician");
    EXPECT_TRUE(addressLocked);
    EXPECT_EQ(doctorTyped, "DR. JOSE REYESDr. Typed");
    EXPECT_EQ(readerTyped, "R1");
    EXPECT_EQ(readerFound, "SANTOS,ANA ");
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(ws.messageTexts().isEmpty());
}

TEST_P(AnkleTest, AFailedCallOrCommitLeavesTheFormOpenWithNothingWrittenOrPrinted)
{
    support::installCommitFault(ws.db());
    bool viewerOpened = false;
    ws.onModal("frmReportViewer", [&](QWidget*) {
        viewerOpened = true;
        return 0;
    });
    const char* const calls[] = {"Cardio..sp_hrtaddlogbook", "sp_HrtAnkle", "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"};
    // Each of the four procedures is broken in turn with each kind of fault. Whichever call fails,
    // the rows of the others must be gone too, so the save has to stand or fall as one
    // transaction.
    for (const char* call : calls) {
        // Kept as a copy, because registering the faulty procedure replaces the entry under this
        // name and the real one has to be put back.
        const platform::db::Procedure real = *platform::db::findProcedure(QLatin1String(call));
        for (const support::SaveFault& fault : support::saveFaults(real)) {
            SCOPED_TRACE(std::string(call) + " " + fault.name);
            ws.clearMessages();
            bool stillOpen = false;
            QString kept;
            open(false, [&](frmAnkle& f) {
                f.txtFacility->setFocus();
                QTest::keyClicks(f.txtFacility, "LAB");
                tick(f.chkIndications[1]);
                // The fault is in place for the click alone. Opening the form runs with the real
                // procedure, and the next round starts from a working one.
                platform::db::registerProcedure(QLatin1String(call), fault.procedure);
                QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
                platform::db::registerProcedure(QLatin1String(call), real);
                stillOpen = f.isVisible();
                // Text and tick are folded into one string, so LAB+ means that both were kept.
                kept = f.txtFacility->text() + (f.chkIndications[1]->isChecked() ? "+" : "-");
            });
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(kept, "LAB+");
            EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(fault.why)});
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
            EXPECT_EQ(count(ws.db(), "tbHrt_Ankle"), 0);
            EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        }
    }
    EXPECT_FALSE(viewerOpened);
    // No report may be left in the session either, even though the button pressed was the one that
    // prints.
    EXPECT_EQ(ws.session().gReport, nullptr);
    // Saved again once the server answers.
    open(false, [&](frmAnkle& f) { QTest::mouseClick(f.cmdSave, Qt::LeftButton); });
    // The same request can still be saved afterwards, so the failed rounds left nothing behind
    // that blocks it.
    EXPECT_EQ(count(ws.db(), "tbHrt_Ankle"), 1);
}

TEST_P(AnkleTest, CancelAsksEachTimeAndNoKeepsWhatWasTyped)
{
    // Each flag starts at the value that fails its check, so a script that never ran cannot pass.
    bool openAfterNo = false, openAfterYes = true;
    // The answers are used up in order: the first click on cmdClose gets No, the second gets Yes.
    ws.answerMessages({platform::ui::vbNo, platform::ui::vbYes});
    open(true, [&](frmAnkle& f) {
        QTest::keyClicks(f.txtTest, "kept");
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        openAfterNo = f.isVisible() && f.txtTest->text() == "kept";
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        openAfterYes = f.isVisible();
    });
    EXPECT_TRUE(openAfterNo);
    EXPECT_FALSE(openAfterYes);
    EXPECT_EQ(ws.messageTexts(), (QStringList(2, "Changes will be ignored! Do you wish to exit?")));
    EXPECT_EQ(count(ws.db(), "tbHrt_Ankle"), 0);
}

// The clerk processes the waiting request on the worklist; the form that
// opens is typed, saved and printed.
TEST_P(AnkleTest, FromTheWorklistItSavesClosesAndPrintsTheAnkleReport)
{
    desk::installDeskWindows();
    QString caption, html;
    bool formShown = true;
    int pages = 0;
    QTemporaryDir folder;
    // Set by the form's handler and read by the viewer's, which runs later, during the click on
    // cmdPrintSave.
    QWidget* form = nullptr;
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        caption = w->windowTitle();
        formShown = form && form->isVisible();
        if (ws.session().gReport) {
            html = ws.session().gReport->html();
            pages = ws.session().gReport->savePdf(folder.filePath("ankle.pdf")).count;
        }
        return 0;
    });
    QString title;
    // Unlike open, this handler does not close the form. The save itself has to, which is what
    // formShown checks.
    ws.onModal("frmAnkle", [&](QWidget* w) {
        auto* f = static_cast<frmAnkle*>(w);
        form = f;
        f->show();
        QApplication::setActiveWindow(f);
        title = f->windowTitle();
        QTest::keyClicks(f->txtFacility, "NORTH WING");
        tick(f->chkSymptoms[7]);
        QTest::mouseClick(f->cmdEvaluation1, Qt::LeftButton);
        QTest::keyClicks(f->txtPressure1, "120");
        QTest::keyClick(f->txtPressure1, Qt::Key_Return);
        // Enter has moved the focus from txtPressure1 to txtPressure2, so 118 goes there. The
        // stored 120/118/0.57 confirms it.
        QTest::keyClicks(QApplication::focusWidget(), "118");
        f->txtABI1->setFocus();
        QTest::keyClicks(f->txtABI1, "0.57");
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        f->txtNotes->setFocus();
        QTest::keyClicks(f->txtNotes, "Refer to vascular surgery.");
        QTest::mouseClick(f->cmdPrintSave, Qt::LeftButton);
        return 0;
    });
    desk::frmResultEntry& worklist = desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    // Row 0 is the heading, so the search starts at 1. Column 5 holds the request number.
    for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
        if (worklist.mfgrdPatient->TextMatrix(r, 5) == "Q1")
            worklist.mfgrdPatient->setCurrentCell(r, 0);
    // The form and the viewer both run inside this key press; once it returns, the captured values
    // are ready to check.
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    worklist.hide();

    EXPECT_EQ(title, "ANKLE BRACHIAL INDEX") << "a new result shows the exam's name";
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_FALSE(formShown) << "the form closed before the preview";
    EXPECT_EQ(caption, "Ankle/Brachial Index");
    for (const char* text : {"ST. ANKLE HOSPITAL", "ILOILO CITY", "CRUZ, PEDRO LIM", "NORTH WING", "X Ulcerations", "120", "118", "0.57",
                             "Refer to vascular surgery."})
        EXPECT_TRUE(html.contains(QLatin1String(text))) << text << "\n" << html.toStdString();
    EXPECT_EQ(pages, 1);
    QFile pdf(folder.filePath("ankle.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_EQ(one(ws.db(), "SELECT FormType FROM Cardio..tbHrtLogBook"), "F");
    EXPECT_EQ(one(ws.db(), "SELECT Pressure1 || '/' || Pressure2 || '/' || ABI1 FROM tbHrt_Ankle"), "120/118/0.57");
}

// Runs the suite once for each backend and puts the backend's name into the test name.
INSTANTIATE_TEST_SUITE_P(Backends, AnkleTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting ankle/brachial index reaches its form from the worklist.
class AnkleDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // The second argument asks for the demo data, so this fixture seeds no request of its own.
    AnkleDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        desk::installDeskWindows();
        installDuplexForms();
    }
    // The worklist is a single instance that outlives the test, so it is hidden rather than
    // destroyed.
    ~AnkleDemoTest() override { desk::frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

TEST_P(AnkleDemoTest, TheWorklistsWaitingAnkleIndexOpensTheAnkleForm)
{
    QStringList road;
    ws.onModal("frmAnkle", [&](QWidget* w) {
        auto* f = static_cast<frmAnkle*>(w);
        f->show();
        // Three values from different parts of the form: the exam name as title, the request
        // number and the doctor. Together they show that the chosen request was loaded, not just
        // that a form opened.
        road << f->windowTitle() << f->hospital->txtRequestNum->text() << f->txtDoctor->text();
        return 0;
    });
    desk::frmResultEntry& worklist = desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
        if (worklist.mfgrdPatient->TextMatrix(r, 5) == "AB000001")
            worklist.mfgrdPatient->setCurrentCell(r, 0);
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    EXPECT_EQ(road, (QStringList{"ANKLE BRACHIAL INDEX", "AB000001", "DR. MARIA SANTOS"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, AnkleDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
