// The free-text result form driven as a clerk drives it: its load, the file
// and control numbers, two saves in one opening, Verify, Save/Print and the
// failures of each.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "results/desk/frm_entry.h"
#include "results/framework/result_fixture.h"
#include "results/desk/result_inquiry_openers.h"
#include "session/window_openers.h"
#include "support/failing_procedure.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;
using results_test::count;
using results_test::one;
using namespace platform::ui;

// Each test gets a workstation with one seeded request, Q1, and works on the form through open().
// FrmEntryBesideCashier reuses the setup with other workstation options.
class FrmEntryTest : public ::testing::TestWithParam<support::Backend> {
protected:
    FrmEntryTest() : FrmEntryTest(support::onBackend(GetParam())) {}
    // Takes the options so that a derived fixture can change them before the workstation is built;
    // the default constructor passes the plain options of its backend.
    explicit FrmEntryTest(const support::WorkstationOptions& options) : ws(options)
    {
        results_test::seedRequest(ws.db());
        // Both the examination and the request get the letter R, the value the first test later
        // expects to find in the log book.
        ws.db().execute("UPDATE Build_File..tbCoHsExam SET FormType = 'R', HSExam = 'CARDIAC CONSULTATION'");
        ws.db().execute("UPDATE Cardio..tbHrtMaster SET FormType = 'R'");
        installResultInquiry();
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    }
    // The reports folder is set for the whole process, so it is cleared here or it would carry
    // over into tests that come after.
    ~FrmEntryTest() override { platform::report::setReportsFolder({}); }

    // Opens the shared form for Q1 as every opener does and runs `use` on it while it shows.
    void open(std::function<void(frmEntry&)> use, const QString& request = QStringLiteral("Q1"))
    {
        // The script is copied into the handler. The window is made active because focus, which
        // several scripts set or check, needs an active window. Hiding it at the end raises no
        // question and changes nothing if the script has already closed it.
        ws.onModal("frmEntry", [use](QWidget* w) {
            auto& form = static_cast<frmEntry&>(*w);
            form.show();
            QApplication::setActiveWindow(&form);
            use(form);
            form.hide();
            return 0;
        });
        openResultForm(*ResultForms::shared("frmEntry"), {std::nullopt, false, QString(), QString(), request});
    }

    // Deletes and types through key events, not setPlainText, so the form reacts as it does to a
    // clerk.
    static void typeInterpretation(frmEntry& form, const char* text)
    {
        form.txtInterpret->selectAll();
        QTest::keyClick(form.txtInterpret, Qt::Key_Delete);
        QTest::keyClicks(form.txtInterpret, text);
    }

    support::Workstation ws;
};

// Walks one opening from load through two saves. The two saves must end in one result row that
// holds the later text, with the statuses moved by the first save alone.
TEST_P(FrmEntryTest, LoadsTheRequestAndSavesTwiceChangingTheStatusOnce)
{
    auto& db = ws.db();
    open([&](frmEntry& f) {
        EXPECT_EQ(f.txtSname->text(), "CRUZ");
        EXPECT_EQ(f.txtTransNo->text(), "Q1");
        EXPECT_EQ(f.txtTransDate->text(), "12/20/2026");
        EXPECT_EQ(f.txtTest->text(), "CARDIAC CONSULTATION");
        EXPECT_EQ(f.txtDoctor->text(), "JOSE MARIA REYES");
        // With no civil status on file the form falls back to option 1; the print test below finds
        // SINGLE in the printed copy for the same patient.
        EXPECT_TRUE(f.optCivil[1]->isChecked()); // no civil status on file
        EXPECT_TRUE(f.optSex[0]->isChecked());
        EXPECT_EQ(f.txtControlNum->text(), "0000000001");
        EXPECT_FALSE(f.tabResult->isTabEnabled(2)); // an out-patient has no admitting diagnosis
        EXPECT_EQ(f.txtInterpret->toPlainText(), "CARDIAC CONSULTATION");
        EXPECT_TRUE(f.cmdSave->isEnabled());
        f.txtInterpret->setFocus();
        f.txtInterpret->selectAll();
        QTest::keyClick(f.txtInterpret, Qt::Key_Delete);
        // Save and Save/Print need some interpretation text and go dark when the box is emptied.
        // Verify stays enabled even then.
        EXPECT_FALSE(f.cmdSave->isEnabled());
        EXPECT_FALSE(f.cmdPrint->isEnabled());
        EXPECT_TRUE(f.cmdVerify->isEnabled());
        QTest::keyClicks(f.txtInterpret, "Patient's heart is normal");
        // A radiologist's ID is entered so that the save does not stop at the question about a
        // missing radiologist.
        QTest::keyClicks(f.txtRadioID, "R1");
        QTest::keyClicks(f.txtRadioTitle, "FPCC");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
        EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
        // A second save of the same opening leaves the statuses alone.
        db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
        // The request now has the status X, written behind the form's back. If the second save set
        // the status again it would turn back to W, and the check after the form closes would
        // catch it.
        QTest::keyClicks(f.txtInterpret, ".");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Data Successfully Saved.", "Data Successfully Saved."}));
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    EXPECT_EQ(count(db, "Cardio..tbCardioResult"), 1);
    // The typed apostrophe is stored as a backtick, and the full stop added before the second save
    // is there, so that save updated the same row.
    EXPECT_EQ(one(db, "SELECT Interpretation FROM Cardio..tbCardioResult"), "Patient`s heart is normal.");
    EXPECT_EQ(one(db, "SELECT RadioTitle FROM Cardio..tbCardioResult"), "FPCC");
    // The form sends no letter; the log book keeps the request's, so the inquiry reopens it.
    EXPECT_EQ(one(db, "SELECT FormType FROM Cardio..tbHrtLogBook"), "R");
    EXPECT_EQ(one(db, "SELECT PatientType FROM Cardio..tbHrtLogBook"), "O");
    EXPECT_EQ(one(db, "SELECT CardioID FROM Cardio..tbHrtLogBook"), "R1");
}

// The result is filed under its day: a new result's date, taken from the
// request's moment, goes as the day, a stored moment saved untouched goes
// back whole, and a day the clerk types goes as that day.
TEST_P(FrmEntryTest, TheResultDateIsFiledAsTheDayAndAnUntouchedStoredMomentWhole)
{
    auto& db = ws.db();
    // Reads the date from the result and from the log book and joins the two with a space, so one
    // comparison proves both the value and that the two tables agree. Both tables must have a row,
    // as first() is taken without a check.
    const auto stored = [&] {
        QStringList moments;
        for (const char* table : {"Cardio..tbCardioResult", "Cardio..tbHrtLogBook"})
            moments << db.query(QStringLiteral("SELECT ResultDate FROM %1").arg(QLatin1String(table))).first().dateTime(u"ResultDate").toString(Qt::ISODate);
        return moments.join(' ').toStdString();
    };
    // The ID is typed only when the box is empty. Reopening a stored result brings R1 back, and
    // typing again would append to it.
    const auto save = [](frmEntry& f) {
        if (f.txtRadioID->text().isEmpty())
            QTest::keyClicks(f.txtRadioID, "R1");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    };
    open(save);
    EXPECT_EQ(stored(), "2026-12-20T00:00:00 2026-12-20T00:00:00");
    // A moment with hours, minutes and seconds is put into both tables, so a save that cut it to
    // the day would show as 00:00:00.
    const QDateTime moment(QDate(2026, 12, 21), QTime(14, 35, 10));
    db.execute("UPDATE Cardio..tbCardioResult SET ResultDate = ?", {moment});
    db.execute("UPDATE Cardio..tbHrtLogBook SET ResultDate = ?", {moment});
    open(save);
    EXPECT_EQ(stored(), "2026-12-21T14:35:10 2026-12-21T14:35:10");
    open([&](frmEntry& f) {
        f.dtpResultDate->setFocus();
        // Typing starts in the month section, so that "12/19/2026" fills month, day and year in
        // turn. The stored time 14:35:10 is then dropped, because the typed day replaces the whole
        // moment.
        f.dtpResultDate->setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClicks(f.dtpResultDate, "12/19/2026");
        save(f);
    });
    EXPECT_EQ(stored(), "2026-12-19T00:00:00 2026-12-19T00:00:00");
    EXPECT_EQ(ws.messageTexts(), QStringList(3, "Data Successfully Saved."));
}

TEST_P(FrmEntryTest, ABoxTakesAsManyCharactersAsItsColumnKeeps)
{
    QString kept;
    open([&](frmEntry& f) {
        f.txtRadioTitle->setFocus();
        // 31 characters are typed, 29 f's and two c's. The box keeps 30, so the first c stays and
        // the second is lost.
        QTest::keyClicks(f.txtRadioTitle, QString(29, 'f') + "cc");
        kept = f.txtRadioTitle->text();
    });
    EXPECT_EQ(kept, QString(29, 'f') + "c");
}

// The control number is one past the last one used under the file number: 41 gives 42 for F100,
// and 7 gives 8 for F200. A number not on file, F999, starts at 1.
TEST_P(FrmEntryTest, FileNumberDecidesTheControlNumber)
{
    auto& db = ws.db();
    db.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H2', 'LIM', 'ROSA', 'TAN')");
    db.execute("INSERT INTO Patient_Data..tbPatientFileNum (FileNum, HospNum, ControlNum) VALUES "
               "('F100', 'H1', '0000000041'), ('F200', 'H2', '0000000007')");
    struct Case {
        const char* fileNum;
        // Empty where no question is expected. A number that belongs to another patient asks
        // first: No goes back to the 42 of the patient's own file, Yes takes the 8 of the other.
        std::optional<int> answer;
        const char* control;
        QStringList messages;
    } cases[] = {
        {"F999", std::nullopt, "0000000001", {}},
        {"F100", std::nullopt, "0000000042", {}},
        {"F200", vbNo, "0000000042", {"The File Num. F200 is assigned to LIM, ROSA TAN. Do you want to continue to use this number?"}},
        {"F200", vbYes, "0000000008", {"The File Num. F200 is assigned to LIM, ROSA TAN. Do you want to continue to use this number?"}},
    };
    for (const Case& c : cases) {
        ws.clearMessages();
        if (c.answer)
            ws.answerMessages({*c.answer});
        open([&](frmEntry& f) {
            // Nothing is saved in this test, so each opening starts again from F100 and 42,
            // whatever the case before it typed.
            EXPECT_EQ(f.txtXrayNo->text(), "F100");
            EXPECT_EQ(f.txtControlNum->text(), "0000000042");
            f.txtXrayNo->setFocus();
            f.txtXrayNo->selectAll();
            QTest::keyClicks(f.txtXrayNo, c.fileNum);
            // The control number is read after Return, once the whole file number has been entered
            // and looked up.
            QTest::keyClick(f.txtXrayNo, Qt::Key_Return);
            EXPECT_EQ(f.txtControlNum->text(), c.control) << c.fileNum;
            f.txtSname->clear(); // closes without the question
        });
        EXPECT_EQ(ws.messageTexts(), c.messages) << c.fileNum;
    }
}

TEST_P(FrmEntryTest, AStoredResultReopensWithoutLineMarksAndVerifyNamesTheVerifier)
{
    auto& db = ws.db();
    // This first save creates the result and log book rows that the rest of the test changes and
    // reopens.
    open([](frmEntry& f) {
        QTest::keyClicks(f.txtRadioID, "R1");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        f.txtSname->clear();
    });
    // A line mark is character 236 followed by a line feed. Loading drops the pair and puts
    // nothing in its place, so "First line" and "Second line" run together, while "See you" keeps
    // the space that was part of the text.
    db.execute("UPDATE Cardio..tbCardioResult SET Interpretation = ?, Remarks = ?",
               {QString("First line") + QChar(236) + "\nSecond line", QString("See") + QChar(236) + "\n you"});
    ws.clearMessages();
    // The Yes is for "Abandon current entry?". Verify saves and then closes, and closing asks
    // while a patient name is still shown.
    ws.answerMessages({vbYes});
    open([](frmEntry& f) {
        EXPECT_EQ(f.txtInterpret->toPlainText(), "First lineSecond line");
        EXPECT_EQ(f.rtfRemarks->toPlainText(), "See you");
        EXPECT_EQ(f.txtRadio->text(), "ANA . SANTOS");
        EXPECT_EQ(f.lblRemarks->text(), "");
        QTest::mouseClick(f.cmdVerify, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Data Successfully Saved.", "Abandon current entry?"}));
    EXPECT_EQ(one(db, "SELECT VerifiedBy FROM Cardio..tbHrtLogBook"), "1001");
    // The log book holds the verifier's ID, 1001, and the label looks up the name when the form
    // loads. The three name parts are set here to check their order, last name first.
    db.execute("UPDATE Password..tbPasswordMain SET LastName = 'DELA CRUZ', FirstName = 'ANA', MiddleName = 'M' WHERE EmployeeID = '1001'");
    open([](frmEntry& f) {
        EXPECT_EQ(f.lblRemarks->text(), "Verified by: DELA CRUZ, ANA M");
        f.txtSname->clear();
    });
}

TEST_P(FrmEntryTest, AVerifyWhoseSaveFailedKeepsTheFormOpenWithWhatWasTyped)
{
    // With the name cleared, closing asks nothing, so a form that closed after a failed save would
    // lose the typed text in silence. With the name shown the same mistake would bring up the
    // abandon question, which the expected messages exclude.
    for (const bool nameShown : {true, false}) {
        SCOPED_TRACE(nameShown ? "name shown" : "no name shown");
        ws.clearMessages();
        bool openAfterFailure = false, openAfterSave = true;
        QString kept;
        open([&](frmEntry& f) {
            if (!nameShown)
                f.txtSname->clear();
            typeInterpretation(f, "Normal heart");
            {
                // The failure covers the first Verify only; the second one in the same opening
                // meets the real procedure.
                support::FailingProcedure failing("Cardio..spCardio_SaveResult");
                QTest::mouseClick(f.cmdVerify, Qt::LeftButton);
            }
            openAfterFailure = f.isVisible();
            kept = f.txtInterpret->toPlainText();
            // Clearing the name lets the good Verify close the form without a question, so no
            // answer has to be prepared.
            f.txtSname->clear();
            QTest::mouseClick(f.cmdVerify, Qt::LeftButton);
            openAfterSave = f.isVisible();
        });
        EXPECT_TRUE(openAfterFailure);
        EXPECT_EQ(kept, "Normal heart");
        EXPECT_FALSE(openAfterSave);
        EXPECT_EQ(ws.messageTexts(), (QStringList{"Data Not Successfully Saved.\nserver closed the connection unexpectedly", "Data Successfully Saved."}));
        // The result is removed so that the second round also starts from a request without one.
        ws.db().execute("DELETE FROM Cardio..tbCardioResult");
    }
}

TEST_P(FrmEntryTest, RadiologistQuestionGuardsSaveAndSavePrintButNotVerify)
{
    // One No for Save and one for Save/Print. Both clicks stop at the question, so neither saves
    // nor prints.
    ws.answerMessages({vbNo, vbNo});
    open([](frmEntry& f) {
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        // No doctor is found under 0000, so the look-up button asks for the name and moves the
        // cursor to the name box.
        QTest::keyClicks(f.txtRadioID, "0000");
        QTest::mouseClick(f.cmdRadio, Qt::LeftButton);
        EXPECT_TRUE(f.txtRadio->hasFocus());
        // The ID is emptied again so that Verify runs without a radiologist. It saves with no
        // question and records the verifier, which is why a single saved message ends the list.
        f.txtRadioID->clear();
        f.txtSname->clear();
        QTest::mouseClick(f.cmdVerify, Qt::LeftButton);
    });
    const QString question = "Please fill up the entry for the RADIOLOGIST. Do you want to save the entry without a Radiologist?";
    EXPECT_EQ(ws.messageTexts(), (QStringList{question, question, "Please enter the name of the Doctor.", "Data Successfully Saved."}));
    EXPECT_EQ(one(ws.db(), "SELECT VerifiedBy FROM Cardio..tbHrtLogBook"), "1001");
}

TEST_P(FrmEntryTest, SavePrintSavesFirstAndPrintsOnlyAfterAGoodSave)
{
    auto& db = ws.db();
    QString caption, html;
    // The caption and text are filled only if the viewer is opened, so an empty caption later
    // proves that nothing was printed. The report pointer is tested first because the session may
    // hold none.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        caption = w->windowTitle();
        html = ws.session().gReport ? ws.session().gReport->html() : QString();
        return 0;
    });
    open([&](frmEntry& f) {
        QTest::keyClicks(f.txtRadioID, "R1");
        QTest::keyClicks(f.txtRadio, "ANA SANTOS");
        {
            // The save fails for the first click alone. The form has to stay open with no viewer
            // shown, and the second click then saves and prints in the same opening.
            support::FailingProcedure failing("Cardio..spCardio_SaveResult");
            QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        }
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(caption, "");
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        f.txtSname->clear();
    });
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Data Not Successfully Saved.\nserver closed the connection unexpectedly", "Data Successfully Saved."}));
    EXPECT_EQ(count(db, "Cardio..tbCardioResult"), 1);
    EXPECT_EQ(caption, "Result");
    // The report is fed from a print copy kept under the user's ID, here 1001. The name typed as
    // "ANA SANTOS" arrives there with ", M.D." added.
    EXPECT_EQ(one(db, "SELECT RequestNum FROM Radiology..tbRadioResultPrint WHERE UserID = '1001'"), "Q1");
    EXPECT_EQ(one(db, "SELECT Radiologist FROM Radiology..tbRadioResultPrint"), "ANA SANTOS, M.D.");
    EXPECT_EQ(one(db, "SELECT CivilStatus FROM Radiology..tbRadioResultPrint"), "SINGLE");
    for (const char* text : {"CARDIOVASCULAR SECTION", "CRUZ, PEDRO LIM", "CARDIAC CONSULTATION", "ANA SANTOS, M.D.", "ULTRASONOLOGIST"})
        EXPECT_TRUE(html.contains(text)) << text << "\n" << html.toStdString();

    // A print copy that cannot be written after a good save says so and keeps the save.
    db.execute("DELETE FROM Cardio..tbCardioResult");
    ws.clearMessages();
    open([&](frmEntry& f) {
        QTest::keyClicks(f.txtRadioID, "R1");
        // Here the procedure that writes the print copy fails and the save procedure is left
        // alone, so the two steps can be told apart: the first message reports the save and the
        // second the failed copy.
        support::FailingProcedure failing("RADIOLOGY..spRadio_ResultPrint");
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        f.txtSname->clear();
    });
    // Stops the test when a message is missing, since the next lines index both.
    ASSERT_EQ(ws.messageTexts().size(), 2);
    EXPECT_EQ(ws.messageTexts()[0], "Data Successfully Saved.");
    EXPECT_TRUE(ws.messageTexts()[1].contains("server closed the connection")) << ws.messageTexts()[1].toStdString();
    EXPECT_EQ(count(db, "Cardio..tbCardioResult"), 1);
}

TEST_P(FrmEntryTest, AnInPatientShowsTheAdmittingDiagnosisAndSavesAsI)
{
    auto& db = ws.db();
    // An in-patient takes three pieces: the admission with its date and room, the history with the
    // diagnosis, and the request tied to both through IdNum 2041 with the type I.
    db.execute("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID) VALUES ('2041', 'H1', ?, '301')",
               {QDateTime(QDate(2026, 12, 18), QTime(7, 0))});
    db.execute("INSERT INTO Patient_Data..tbPatientHistory (IdNum, AdmDiagnosis) VALUES ('2041', 'CHEST PAIN')");
    db.execute("UPDATE Cardio..tbHrtMaster SET IdNum = '2041', PatientType = 'I'");
    open([](frmEntry& f) {
        // Tab 2 holds the admitting diagnosis and is open here, while the out-patient of the first
        // test finds it disabled.
        EXPECT_TRUE(f.tabResult->isTabEnabled(2));
        EXPECT_EQ(f.rtfDiagnosis->toPlainText(), "CHEST PAIN");
        EXPECT_EQ(f.txtAdmDate->text(), "12/18/2026");
        EXPECT_EQ(f.txtRoomNo->text(), "301");
        QTest::keyClicks(f.txtRadioID, "R1");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        f.txtSname->clear();
    });
    EXPECT_EQ(one(db, "SELECT PatientType FROM Cardio..tbHrtLogBook"), "I");
}

TEST_P(FrmEntryTest, TheCodedListReplacesTheInterpretationOnlyWithAPick)
{
    std::optional<QString> answer = QStringLiteral("Normal sinus rhythm.");
    // The opener registry outlives the test, so the entry found here is kept to be put back at the
    // end.
    const auto before = session::windows().find<std::optional<QString>()>("frmCodedValues");
    session::windows().add<std::optional<QString>()>("frmCodedValues", [&] { return answer; });
    open([&](frmEntry& f) {
        QTest::mouseClick(f.cmdCoded, Qt::LeftButton);
        EXPECT_EQ(f.txtInterpret->toPlainText(), "Normal sinus rhythm.");
        answer.reset();
        QTest::mouseClick(f.cmdCoded, Qt::LeftButton);
        EXPECT_EQ(f.txtInterpret->toPlainText(), "Normal sinus rhythm.");
        f.txtSname->clear();
    });
    // The opener refers to a local variable and must not stay registered after the test. Where
    // there was none before, the name is removed instead of being given an empty function.
    if (before)
        session::windows().add<std::optional<QString>()>("frmCodedValues", before);
    else
        session::windows().remove("frmCodedValues");
}

INSTANTIATE_TEST_SUITE_P(Backends, FrmEntryTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The form's workstation and, on the same database, the cashier's.
class FrmEntryBesideCashier : public FrmEntryTest {
protected:
    // The options are prepared in a lambda called on the spot, because the base builds its
    // workstation from them and a change in the constructor body would come too late. GetParam is
    // static, so it can be read before the base exists.
    FrmEntryBesideCashier() : FrmEntryTest([] {
        auto options = support::onBackend(GetParam());
        options.files = true;
        return options;
    }()) {}
};

// The form loads the request while it is still open, the cashier cancels it over a second
// connection, and only then does the clerk save. The refusal therefore has to come from the state
// in the database at that moment, not from what the form read.
TEST_P(FrmEntryBesideCashier, ARequestCancelledWhileTheFormIsOpenIsNotFiled)
{
    auto& db = ws.db();
    const auto cashier = ws.database().openAnother();
    open([&](frmEntry& f) {
        const auto cancelled = cashier->call("Cardio..spHrt_Cancel_Requests", {"N", "Q1", "C1H", "2002", "HS", "wrong patient"});
        // Inside the lambda a failed ASSERT leaves the script only; the checks after open() still
        // run.
        ASSERT_EQ(cancelled.first().text(0), "1");
        f.txtRadioID->setFocus();
        QTest::keyClicks(f.txtRadioID, "R1");
        QTest::keyClicks(f.txtRadioTitle, "FPCC");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        // The refused save keeps the form open with the typed ID, as any other failed save does.
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.txtRadioID->text(), "R1");
    });
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Not Successfully Saved.\nThe request has been cancelled or revoked; its result is not filed."});
    // Neither table has a row, so the refusal left no half-filed result behind. The statuses below
    // stay at the cancellation's R and are not moved to the W that a good save sets.
    EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count(db, "Cardio..tbCardioResult"), 0);
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "R");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "R");
    // Neither waiting in the worklist nor resulted in the inquiry.
    EXPECT_TRUE(db.call("Cardio..sp_hrtgetresultsentry", {}).empty());
    EXPECT_TRUE(db.call("Cardio..sp_hrtgetpatresult", {"N", "H1"}).empty());
}

// Runs this fixture's own test per backend; the tests of FrmEntryTest belong to their own suite
// and are not repeated here.
INSTANTIATE_TEST_SUITE_P(Backends, FrmEntryBesideCashier, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
