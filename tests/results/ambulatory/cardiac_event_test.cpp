// The cardiac event recording as an opener opens it, since nothing in the
// program does: a child window of the main window, filled with keys and
// clicks, saved, printed through the older report control, closed, reopened
// with every value as saved; the recorder's code both ways, the saves that
// fail, the question on closing, and two workstations printing at once.
#include "platform/core/date_text.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "results/ambulatory/frm_24_hour_bp.h"
#include "results/ambulatory/frm_cardiac.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_form_interface.h"
#include "results/framework/result_inquiry_access.h"
#include "results/framework/result_parts.h"
#include "session/main_menu_harness.h"
#include "support/call_recorder.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;

// Turns a recorded call's arguments into strings so that a whole call can be compared in one
// expectation. A null comes out as an empty string, so this comparison can't tell the two apart.
// Values whose type matters are compared on their own, as the result date is below.
QStringList texts(const QVariantList& call)
{
    QStringList out;
    for (const QVariant& v : call)
        out << v.toString();
    return out;
}

// Types at the box's cursor and clears nothing first, so text already there stays. A test that
// means to replace text must select it beforehand. The focus is set because the form reacts to
// focus as well as to keys.
void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

class CardiacEventTest : public ::testing::TestWithParam<support::Backend> {
protected:
    CardiacEventTest() : h(support::onBackend(GetParam())), ws(h.ws)
    {
        results_test::seedRequest(ws.db());
        // The seeded examination is renamed because its name is expected both in the form's exam
        // box and on the printed page.
        ws.db().execute("UPDATE Build_File..tbCoHsExam SET HSExam = 'CARDIAC EVENT RECORDING'");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installAmbulatoryForms();
        // Replaces the inquiry window by a recorder. Each action adds one word to the list, so a
        // test can check which action came and also that none came.
        session::windows().add<void(ResultInquiryAccess::Action)>(ResultInquiryAccess::kWindow, [this](ResultInquiryAccess::Action a) {
            inquiry << (a == ResultInquiryAccess::Action::Show ? "show" : "close");
        });
        // Runs in place of a user looking at the preview. Caption, page and PDF are taken here,
        // while the session's report is at hand, because the row staged for it is expected to be
        // gone once Save and Print has returned.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            captions << w->windowTitle();
            html = ws.session().gReport->html();
            ws.session().gReport->savePdf(folder.filePath("card.pdf"));
            return 0;
        });
    }
    // The reports folder is set outside the fixture and would outlast it, so it is emptied again
    // for whatever test runs next.
    ~CardiacEventTest() override { platform::report::setReportsFolder({}); }

    // As an opener opens it: made by name, handed the opening, shown without waiting.
    frmCardiac* open(bool showRecord)
    {
        // The form is found by name, which works only after installAmbulatoryForms has run in the
        // constructor.
        std::unique_ptr<ResultFormInterface> made = ResultForms::make("frmCardiac");
        EXPECT_NE(made, nullptr);
        // The smart pointer gives up the form here, because closing the window frees it. Callers
        // keep it in a QPointer, which turns null at that moment and so shows whether the window
        // has really gone.
        auto* form = static_cast<frmCardiac*>(made.release());
        // False opens the form for a new result and true for the stored one. The three codes come
        // back as the second, third and fourth values of the log-book call.
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
        h.window->show();
        // Qt reports focus only inside the active window, so without this the hasFocus checks
        // would fail whatever the form did.
        QApplication::setActiveWindow(h.window.get());
        QApplication::processEvents();
        return form;
    }
    // Presses the button, then carries out the deletions that Qt has only queued. Without the
    // second step a closed form would still exist on return, and the tests that expect a null
    // pointer would fail.
    static void closeWith(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Must stay declared before ws, which refers to the workstation inside it; members are
    // initialised in the order of declaration.
    support::MainMenuHarness h;
    support::Workstation& ws;
    QStringList inquiry, captions;
    QString html;
    QTemporaryDir folder;
};

TEST_P(CardiacEventTest, OpenedAsAChildItSavesPrintsAndReopensAsSaved)
{
    // The recorders are set up before the form opens, so calls[0] is the first save and calls[1]
    // the one after reopening.
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    support::CallRecorder card("Cardio..sp_hrtaddcard");
    support::CallRecorder report("Cardio..sp_hrtaddcard_rep");
    QPointer<frmCardiac> f = open(false);
    ASSERT_TRUE(f);
    // Adopted by the main window's area, at its top-left corner, captioned.
    auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(h.window->mdiArea()->subWindowList(), QList<QMdiSubWindow*>{frame});
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    EXPECT_EQ(f->windowTitle(), "Cardiac Event Recording");
    EXPECT_TRUE(f->txtIndications->hasFocus());
    // A new result: the server's moment in both dates, the request's header.
    const QString now = f->txtResultDate->text();
    EXPECT_EQ(platform::parseMdyTime(now).date(), ws.db().serverNow().date());
    EXPECT_EQ(f->txtHookUpDate->text(), now);
    EXPECT_EQ(f->txtExamName->text(), "CARDIAC EVENT RECORDING");
    EXPECT_EQ(f->doctor->name->text(), "REYES, JOSE MARIA");
    EXPECT_EQ(f->hospital->txtRequestNum->text(), "Q1");
    EXPECT_TRUE(f->DataChanged()) << "the load filled the hook-up date";

    // Enter keeps its line break in a multi-line box and moves on.
    typeInto(f->txtIndications, " Patient's palpitations");
    QTest::keyClick(f->txtIndications, Qt::Key_Return);
    // The queue is run before the focus is checked. The single-line record number box below is
    // checked straight after its Enter, without this step.
    QApplication::processEvents();
    EXPECT_EQ(f->txtIndications->toPlainText(), " Patient's palpitations\n");
    EXPECT_TRUE(f->txtMedications->hasFocus());
    QTest::keyClicks(f->txtMedications, "metoprolol 50 mg");
    // The second button, index 1, is expected as code "2" in the recording's call: the code is the
    // index plus one.
    QTest::mouseClick(f->optDevice[1], Qt::LeftButton);
    // The blank at the end is deliberate. It must come through the save, the report and the
    // reopening untrimmed.
    typeInto(f->txtStartTime, "8:30 am ");
    typeInto(f->txtRecordNo, "RC-12");
    QTest::keyClick(f->txtRecordNo, Qt::Key_Return);
    EXPECT_TRUE(f->txtInterpret->hasFocus());
    QTest::keyClicks(f->txtInterpret, "Sinus rhythm;");
    QTest::keyClick(f->txtInterpret, Qt::Key_Return);
    QApplication::processEvents();
    // Enter has moved the focus away, so the box takes it back before the second line is typed.
    // The cursor still stands after the line break, which gives "Sinus rhythm;\nno events".
    f->txtInterpret->setFocus();
    QTest::keyClicks(f->txtInterpret, "no events");
    // The cardiologist by Enter in his box, typed in capitals.
    f->reader->name->setFocus();
    QTest::keyClicks(f->reader->name, "r1");
    QTest::keyClick(f->reader->name, Qt::Key_Return);
    // The look-up replaces the typed code by the name, while the code itself goes to the log book
    // as "R1". The blank at the end belongs to the expected text and is also sent to the report.
    EXPECT_EQ(f->reader->name->text(), "SANTOS,ANA ");
    EXPECT_TRUE(f->reader->name->hasFocus()) << "Enter in the cardiologist box stays";

    QTest::mouseClick(f->cmdSavePrint, Qt::LeftButton);
    EXPECT_FALSE(f->DataChanged());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& lb = logBook.calls[0];
    // The twelve values are checked in three pieces: positions 0 to 5 as text, position 6 as a
    // moment, and 7 to 11 as text. The leading "0" marks a new row; a save of the reopened result
    // sends "1".
    EXPECT_EQ(texts(lb.mid(0, 6)), (QStringList{"0", "H1", "V1", "Q1", "ECG01", "12/20/2026 09:00:00 AM"}));
    EXPECT_EQ(lb[6].toDateTime(), platform::parseMdyTime(now));
    EXPECT_EQ(texts(lb.mid(7)), (QStringList{"O", "1001", "D1", "I", "R1"}));
    ASSERT_EQ(card.calls.size(), 1);
    // The hook-up date goes out as the very text in its box, unlike the log book's result date,
    // which is compared as a date and time.
    EXPECT_EQ(texts(card.calls[0]), (QStringList{"0", "Q1", " Patient's palpitations\n", "metoprolol 50 mg", "2", "8:30 am ", now, "RC-12",
                                                  "Sinus rhythm;\nno events"}));
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT COUNT(*) FROM Station..tbNurseCommunicationFile WHERE RecordStatus = 'W'"), "1");
    EXPECT_EQ(one(ws.db(), "SELECT ResultBy FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), "1001");
    // Read as a date and time instead of through one(), so that the check doesn't depend on how a
    // backend writes a date as text.
    const auto ward = ws.db().query("SELECT ResultDate FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'");
    ASSERT_EQ(ward.size(), 1);
    EXPECT_EQ(ward.first().dateTime(u"ResultDate"), platform::parseMdyTime(now)) << "the wards keep the result's moment as a date";

    // The report's sixteen values, as the boxes show them; the middle name ends the patient's.
    ASSERT_EQ(report.calls.size(), 1);
    EXPECT_EQ(texts(report.calls[0]),
              (QStringList{" Patient's palpitations\n", "metoprolol 50 mg", "2", "8:30 am ", now, "RC-12", "Sinus rhythm;\nno events",
                           "12/20/2026 09:00:00 AM", "CRUZ, PEDRO LIM", "V1", f->patient->txtAge->text(), "M", "REYES, JOSE MARIA", "SANTOS,ANA ",
                           "DELA CRUZ, ANA M", "2"}));
    // One caption means one preview. In the page's HTML the apostrophe is escaped, so it is looked
    // for as &apos; although the recorded call holds it bare.
    ASSERT_EQ(captions.size(), 1);
    // Under the hospital's name and address, the device by its model's name.
    for (const char* shown : {"TEST GENERAL HOSPITAL", "1 Test Street", "CARDIAC EVENT RECORDING", "CRUZ, PEDRO LIM", "Rhythm Card", "RC-12",
                              " Patient&apos;s palpitations\n", "Sinus rhythm;\nno events", "SANTOS,ANA", "Printed by DELA CRUZ, ANA M"})
        EXPECT_TRUE(html.contains(QLatin1String(shown))) << shown << "\n" << html.toStdString();
    // A PDF file begins with the signature %PDF, so five bytes are enough to show that a real
    // document was written.
    QFile pdf(folder.filePath("card.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtCard_Rep"), 0) << "nothing staged is left behind";

    // Nothing changed since: Exit asks nothing, and the window is freed.
    closeWith(f->cmdExit);
    EXPECT_FALSE(f);
    EXPECT_TRUE(h.window->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(inquiry.isEmpty()) << "a new result's window leaves the inquiry alone";

    // Reopened: every value as saved, the cardiologist not read back; its save updates both rows.
    ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    ws.clearMessages();
    f = open(true);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->txtIndications->toPlainText(), " Patient's palpitations\n");
    EXPECT_EQ(f->txtMedications->toPlainText(), "metoprolol 50 mg");
    EXPECT_TRUE(f->optDevice[1]->isChecked());
    EXPECT_EQ(f->txtStartTime->text(), "8:30 am ");
    EXPECT_EQ(f->txtHookUpDate->text(), now);
    EXPECT_EQ(f->txtRecordNo->text(), "RC-12");
    EXPECT_EQ(f->txtInterpret->toPlainText(), "Sinus rhythm;\nno events");
    EXPECT_EQ(f->txtResultDate->text(), now);
    // Loading writes a blank after the comma and the look-up writes none, so the same cardiologist
    // reads "SANTOS, ANA " here and "SANTOS,ANA " above.
    EXPECT_EQ(f->reader->name->text(), "SANTOS, ANA ") << "the stored cardiologist";
    EXPECT_TRUE(f->DataChanged()) << "the stored result's fills mark it";
    QTest::mouseClick(f->cmdSave, Qt::LeftButton);
    ASSERT_EQ(card.calls.size(), 2);
    EXPECT_EQ(card.calls[1][0].toString(), "1");
    EXPECT_EQ(logBook.calls[1][0].toString(), "1");
    // Position 11 is the cardiologist's code. Nobody typed it in this opening, so the form must
    // carry it over from the stored row.
    EXPECT_EQ(logBook.calls[1][11].toString(), "R1") << "the cardiologist kept";
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    // Still one row after two saves: the second one updated the recording and added none.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtCard"), 1);
    closeWith(f->cmdExit);
    EXPECT_FALSE(f);
    EXPECT_EQ(inquiry, QStringList{"show"}) << "a stored result's Exit shows the inquiry again";
}

TEST_P(CardiacEventTest, TheRecorderCodeRoundTripsAndAnyOtherChoosesNone)
{
    // Writes the log-book row directly, in the same order of twelve values as the form sends, so
    // that each opening below finds a stored result.
    ws.db().call("Cardio..sp_hrtaddlogbook",
                 QVariantList{"0", "H1", "V1", "Q1", "ECG01", "12/20/2026", QDate(2026, 12, 21), "O", "1001", "D1", "I", "R1"});
    support::CallRecorder card("Cardio..sp_hrtaddcard");
    // Pairs a stored code with the button it must choose. For example "3" checks index 2 and is
    // saved again as "3", while "4" checks none and is saved as an empty text.
    const struct {
        const char* stored;
        int chosen; // -1: none
    } cases[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", -1}, {"", -1}, {"x", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ws.db().call("Cardio..sp_hrtaddcard", QVariantList{"0", "Q1", "", "", c.stored, "", "", "", ""});
        QPointer<frmCardiac> f = open(true);
        // All three buttons are looked at, so a code that chose a second button as well would be
        // caught. With -1 no index matches and each must be unchecked.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f->optDevice[i]->isChecked(), i == c.chosen) << i;
        // Saved again without a choice, the code goes as the buttons give it.
        ws.clearMessages();
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
        // The last call is the form's own save, whatever was recorded before it. The expected code
        // is worked out from the button, not from the stored text, so "x" is expected to come back
        // empty.
        EXPECT_EQ(card.calls.last()[4].toString(), c.chosen < 0 ? QString() : QString::number(c.chosen + 1));
        ws.answerMessages({platform::ui::vbNo});
        closeWith(f->cmdExit);
        EXPECT_FALSE(f);
    }
}

TEST_P(CardiacEventTest, AStoredResultWithoutItsLogBookRowIsSearchedWithNoLetterAndShowsItsRecording)
{
    // Only the recording is stored and no log-book row, so the header has nothing to load from
    // while the recording's boxes still do.
    ws.db().call("Cardio..sp_hrtaddcard", QVariantList{"0", "Q1", "syncope", "", "2", "08:15", "12/20/2026", "RC-7", ""});
    support::CallRecorder search("Cardio..sp_hrtsearchresult");
    QPointer<frmCardiac> f = open(true);
    ASSERT_EQ(search.calls.size(), 1);
    // The first value is the letter that the log-book row would have given. It is empty here, and
    // the search must go by the request number alone.
    EXPECT_EQ(texts(search.calls[0]), (QStringList{"", "Q1"}));
    EXPECT_EQ(f->hospital->txtRequestNum->text(), "");
    EXPECT_EQ(f->txtIndications->toPlainText(), "syncope");
    EXPECT_TRUE(f->optDevice[1]->isChecked());
    EXPECT_EQ(f->txtRecordNo->text(), "RC-7");
    // Filling the boxes from a stored result counts as a change, so closing asks and needs its
    // answer ready. No leaves the stored recording as it was.
    ws.answerMessages({platform::ui::vbNo});
    closeWith(f->cmdExit);
    EXPECT_FALSE(f);
}

// A stored result whose log-book row holds no result date closes with Yes
// to "Save Changes?" and its edits saved; the date box is asked about nowhere.
TEST_P(CardiacEventTest, AStoredResultWithNoResultDateSavesItsEditsOnClosing)
{
    // The result is first saved in the normal way, then its date is removed in the table, which
    // gives a stored row that is complete but for the date.
    QPointer<frmCardiac> f = open(false);
    typeInto(f->txtInterpret, "first");
    QTest::mouseClick(f->cmdSave, Qt::LeftButton);
    closeWith(f->cmdExit);
    ws.db().execute("UPDATE Cardio..tbHrtLogBook SET ResultDate = NULL");
    ws.clearMessages();
    f = open(true);
    EXPECT_TRUE(f->txtResultDate->text().isEmpty());
    // Typing nothing serves only to give the box the focus. Ctrl+A then selects the old "first",
    // so the new words replace it and are not added to it.
    typeInto(f->txtInterpret, "");
    QTest::keyClick(f->txtInterpret, Qt::Key_A, Qt::ControlModifier);
    typeInto(f->txtInterpret, "Atrial flutter");
    // The answer is lined up before the click, because the question is asked and answered while
    // the click is still being handled.
    ws.answerMessages({platform::ui::vbYes});
    closeWith(f->cmdExit);
    EXPECT_FALSE(f) << "the window closed";
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Save Changes?", "Data Successfully Saved."}));
    EXPECT_EQ(one(ws.db(), "SELECT Interpret FROM Cardio..tbHrtCard"), "Atrial flutter");
    // The empty date box must be stored as null again, not as today's date.
    EXPECT_TRUE(ws.db().query("SELECT ResultDate FROM Cardio..tbHrtLogBook").first().value(u"ResultDate").isNull());
}

TEST_P(CardiacEventTest, ClosingAsksAboutChangesAndAFailedSaveKeepsTheWindow)
{
    // Opened and closed at once: the filled hook-up date is a change; No writes nothing.
    QPointer<frmCardiac> f = open(false);
    // A new form counts as changed from the start, so even this untouched one asks before it
    // closes.
    ws.answerMessages({platform::ui::vbNo});
    closeWith(f->cmdExit);
    EXPECT_FALSE(f);
    ASSERT_EQ(ws.messages().size(), 1u);
    EXPECT_EQ(ws.messages()[0].text, "Save Changes?");
    EXPECT_EQ(ws.messages()[0].title, "Warning");
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);

    // Yes whose save fails: the window stays with what was typed; the frame's close box, then Yes again, saves and closes.
    support::installCommitFault(ws.db());
    // Kept as a copy, because registering the failing procedure under the same name replaces the
    // entry; the copy is what gets put back later.
    const platform::db::Procedure real = *platform::db::findProcedure("Cardio..sp_hrtaddcard");
    platform::db::registerProcedure("Cardio..sp_hrtaddcard", support::saveFaults(real)[1].procedure);
    ws.clearMessages();
    f = open(false);
    typeInto(f->txtInterpret, "Atrial fibrillation");
    ws.answerMessages({platform::ui::vbYes});
    closeWith(f->cmdExit);
    // Stops the test here if the window has closed after all, since each line below uses the form.
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txtInterpret->toPlainText(), "Atrial fibrillation");
    EXPECT_TRUE(f->DataChanged());
    platform::db::registerProcedure("Cardio..sp_hrtaddcard", real);
    ws.answerMessages({platform::ui::vbYes});
    // Closes the frame itself instead of pressing Exit, to show that this way out asks the same
    // question and saves on Yes.
    qobject_cast<QMdiSubWindow*>(f->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    // The messages weren't cleared between the two attempts, so the list holds both in order:
    // question and failure, then question and success.
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Save Changes?", "Data Not Successfully Saved.\nThe database is busy on another workstation; try again.",
                                              "Save Changes?", "Data Successfully Saved."}));
    EXPECT_EQ(one(ws.db(), "SELECT Interpret FROM Cardio..tbHrtCard"), "Atrial fibrillation");
    EXPECT_TRUE(inquiry.isEmpty());

    // A stored result closed by its close box closes the inquiry too.
    f = open(true);
    ws.answerMessages({platform::ui::vbNo});
    qobject_cast<QMdiSubWindow*>(f->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_EQ(inquiry, QStringList{"close"});
}

// Goes through each failure of each of the two procedures, with a fresh form every time. Whichever
// call fails, neither table may keep a row, so the two calls must stand or fall together.
TEST_P(CardiacEventTest, AFailureAtEitherCallOrAtCommitWritesAndPrintsNothingAndTheFormStaysOpen)
{
    support::installCommitFault(ws.db());
    support::CallRecorder report("Cardio..sp_hrtaddcard_rep");
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", "Cardio..sp_hrtaddcard"}) {
        const platform::db::Procedure real = *platform::db::findProcedure(procedure);
        for (const auto& failure : support::saveFaults(real)) {
            SCOPED_TRACE(std::string(procedure) + " " + failure.name);
            ws.clearMessages();
            platform::db::registerProcedure(procedure, failure.procedure);
            QPointer<frmCardiac> f = open(false);
            typeInto(f->txtIndications, "Syncope");
            // Both buttons are tried against the same failure, which is why the same message is
            // expected twice. After the first, nothing may be staged or previewed.
            QTest::mouseClick(f->cmdSavePrint, Qt::LeftButton);
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
            // The working procedure is put back before the checks, so that a stopped check can't
            // leave the failing one registered and the later save can succeed.
            platform::db::registerProcedure(procedure, real);
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(f->DataChanged());
            EXPECT_EQ(f->txtIndications->toPlainText(), "Syncope");
            const QString failed = QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(failure.why);
            EXPECT_EQ(ws.messageTexts(), (QStringList{failed, failed}));
            EXPECT_TRUE(report.calls.isEmpty());
            EXPECT_TRUE(captions.isEmpty());
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtCard"), 0);
            EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
            // A later save of the same form goes through.
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtCard"), 1);
            closeWith(f->cmdExit);
            // Puts the tables back as they were seeded, because the next round again expects no
            // rows and the status "X".
            ws.db().execute("DELETE FROM Cardio..tbHrtCard");
            ws.db().execute("DELETE FROM Cardio..tbHrtLogBook");
            ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
        }
    }
}

// Two workstations on one database, each printing its own recording.
class CardiacEventPrintingTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // Builds the options in a function because the workstation is a member and needs them complete
    // when it is constructed.
    static support::WorkstationOptions options()
    {
        auto o = support::onBackend(GetParam());
        o.files = true; // SQLite in a file, so that a second workstation shares it
        return o;
    }
    CardiacEventPrintingTest() : ws(options()) { platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports")); }
    ~CardiacEventPrintingTest() override { platform::report::setReportsFolder({}); }
    support::Workstation ws;
};

TEST_P(CardiacEventPrintingTest, TwoWorkstationsPrintingAtOnceEachGetTheirOwnReport)
{
    results_test::seedRequest(ws.db());
    installAmbulatoryForms();
    // The second connection takes the first one's settings and differs only in its workstation
    // key. Both therefore reach the same staging table, where each must find only its own row.
    auto settings = ws.database().settings();
    settings.workstationKey = QStringLiteral("second-workstation");
    auto other = platform::db::Connection::open(settings);
    QString mine, theirs;
    // The other workstation stages its recording while this one's preview is open.
    ws.onModal("frmReportViewer", [&](QWidget*) {
        other->call("Cardio..sp_hrtaddcard_rep", QVariantList{"THEIR INDICATION", "", "3", "", "", "THEIR-REC", "", "", "LIM, ROSA ", "V9", "47",
                                                              "F", "", "", "REYES, LUZ", "3"});
        // The second report uses the same template but reads through the other connection. Its two
        // parameters are filled by position, the first with the hospital's name.
        auto report = platform::report::Report::open(platform::report::reportPath("card_rep.rpt"));
        report->setDataSource(other, QStringLiteral("CARDIO"));
        report->setParameterValue(0, "OTHER HOSPITAL");
        report->setParameterValue(1, "");
        theirs = report->html();
        // Read only after the other row is staged, so a report that took in every row would show
        // "THEIR" here.
        mine = ws.session().gReport->html();
        return 0;
    });
    // The form stays with this pointer and is never closed, unlike in the fixture above, so it is
    // freed when the test ends.
    std::unique_ptr<ResultFormInterface> made = ResultForms::make("frmCardiac");
    auto* f = static_cast<frmCardiac*>(made.get());
    openResultForm(*f, {std::nullopt, false, "H1", "V1", "Q1"});
    typeInto(f->txtRecordNo, "MY-REC");
    QTest::mouseClick(f->cmdSavePrint, Qt::LeftButton);
    EXPECT_TRUE(mine.contains("MY-REC")) << mine.toStdString();
    EXPECT_FALSE(mine.contains("THEIR"));
    EXPECT_TRUE(theirs.contains("THEIR-REC")) << theirs.toStdString();
    // The other recording was staged with code "3", and its page must show the model's name in
    // place of the number.
    EXPECT_TRUE(theirs.contains("Heart Watch"));
    EXPECT_FALSE(theirs.contains("MY-REC"));
    // This print took only its own row away; the other's is still being printed.
    EXPECT_EQ(one(ws.db(), "SELECT RecNum FROM Cardio..tbHrtCard_Rep"), "THEIR-REC");
    // The one row left is the other workstation's. The call below then passes fifteen values, one
    // too few, and must throw instead of staging a row with a gap.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtCard_Rep"), 1);
    // The staging call takes the report's sixteen values and no other count.
    EXPECT_THROW(ws.db().call("Cardio..sp_hrtaddcard_rep", QVariantList(15, QString())), platform::db::DbError);
}

// Each backend gives its own run of the suite, named after it, so a failure shows which database
// it came from.
INSTANTIATE_TEST_SUITE_P(Backends, CardiacEventPrintingTest, ::testing::ValuesIn(support::backends()), support::backendName);

INSTANTIATE_TEST_SUITE_P(Backends, CardiacEventTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
