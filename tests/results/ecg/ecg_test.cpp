// The ECG result: the 17 values its save sends, what its search loads, and
// the form driven as a person drives it, through the save and the print.
#include "platform/core/date_text.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "results/ecg/cls_ecg.h"
#include "results/ecg/frm_add_ecg.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/result_parts.h"
#include "results/framework/result_fixture.h"
#include "support/failing_procedure.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;

// The fixture behind each test in this suite, which runs once for each support backend. It gives a
// test a workstation with its database, a seeded request, and the Reports folder of the source
// tree.
class EcgTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // ws is built in the initializer list because the body already needs its database for the
    // seed.
    EcgTest() : ws(support::onBackend(GetParam()))
    {
        results_test::seedRequest(ws.db());
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    }
    // The reports folder is set through a free function and not held by the fixture, so the
    // destructor empties the setting again instead of leaving it to whatever test runs next.
    ~EcgTest() override { platform::report::setReportsFolder({}); }
    support::Workstation ws;
};

TEST_P(EcgTest, SaveSendsTheSeventeenValuesInTheirPositions)
{
    // This is the object the whole program shares, and values stay in it between uses. The test
    // therefore sets the fields it checks instead of counting on them being empty.
    clsECG& ecg = clsECG::shared();
// Gives each field its own name as its value: Result1 becomes setResult1("Result1"). Two arguments
// in swapped positions then show up as two wrong names, which equal or empty values would hide.
#define SET_OWN_NAME(name) ecg.set##name(QStringLiteral(#name));
    QUELLIX_CLS_ECG_TEXT_FIELDS(SET_OWN_NAME)
    QUELLIX_CLS_ECG_AFTER_DATE_FIELDS(SET_OWN_NAME)
#undef SET_OWN_NAME
    ecg.setInterpretation("Interpretation's");
    // A lower-case time with no leading zero, to show that the save normalizes it: "2:05:09 pm"
    // has to arrive as "02:05:09 PM".
    ecg.setResultTime("2:05:09 pm");
    ecg.setResultDate(QDateTime(QDate(2026, 12, 21), QTime(14, 5)));
    QVariantList sent;
    // Held by value, so the real procedure is still at hand after the next statement registers
    // another under the same name.
    const platform::db::Procedure real = *platform::db::findProcedure("Cardio..sp_HrtExamECG");
    platform::db::registerProcedure("Cardio..sp_HrtExamECG", [&](platform::db::Connection& c, const QVariantList& a) {
        sent = a;
        return real(c, a);
    });
    ecg.SaveECG(ws.db());
    platform::db::registerProcedure("Cardio..sp_HrtExamECG", real);
    // Position 3 holds a marker, since the date is compared separately as a date and not as text.
    // The apostrophe typed in the interpretation is expected as a backquote.
    const QStringList expected = {"RequestNum", "FileNum", "<date>", "Interpretation`s", "StudyNum", "Result1", "Result2",
                                  "Result3", "Result4", "Result5", "Result6", "Result7", "Result8", "Result9", "02:05:09 PM",
                                  "Resident", "D"};
    // Fatal on purpose: the loop and the date check below index into sent, and a shorter list
    // would be read past its end.
    ASSERT_EQ(sent.size(), 17);
    for (int i = 0; i < 17; ++i) {
        if (i != 2) {
            EXPECT_EQ(sent[i].toString(), expected[i]) << "position " << i + 1;
        }
    }
    EXPECT_EQ(sent[2].toDateTime().date(), QDate(2026, 12, 21));
    // With the last value dropped, 16 arguments remain, and the procedure has to reject the call
    // with a DbError instead of filling the gap.
    QVariantList shortCall = sent;
    shortCall.removeLast();
    EXPECT_THROW(ws.db().call("Cardio..sp_HrtExamECG", shortCall), platform::db::DbError);
}

TEST_P(EcgTest, SearchLoadsTrimmedAndClearsOnAMiss)
{
    clsECG& ecg = clsECG::shared();
    // History is not among the values stored below, so it tells a hit from a miss: a successful
    // search leaves it alone, a failed one empties it.
    ecg.setHistory("kept");
    ws.db().call("Cardio..sp_HrtExamECG", QVariantList{"Q1", "12/20", QDateTime(QDate(2026, 12, 21), QTime(13, 0)), "int", "S1", "60",
                                                      "", "", "", "", "", "", "", "", "01:00:00 PM", "RES", "D"});
    // The same request number again, with 72 in place of 60. The procedure has to update the row
    // it finds, so the count stays 1 and the search returns 72.
    ws.db().call("Cardio..sp_HrtExamECG", QVariantList{"Q1", "12/20", QDateTime(QDate(2026, 12, 21), QTime(13, 0)), "int", "S1", "72",
                                                      "", "", "", "", "", "", "", "", "01:00:00 PM", "RES", "D"});
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamECG"), 1);
    // The spaces around Q1 check that the search trims its key before looking.
    ASSERT_TRUE(ecg.SearchECG("  Q1 "));
    EXPECT_EQ(ecg.Result1(), "72");
    EXPECT_EQ(ecg.Result5(), "");
    EXPECT_EQ(ecg.Remarks(), "");
    EXPECT_EQ(ecg.ResultDate(), QDateTime(QDate(2026, 12, 21), QTime(13, 0)));
    EXPECT_EQ(ecg.History(), "kept");
    // A miss returns false but does not touch the request number: it stays Q1 from the hit before,
    // while the results and the history are emptied and the date falls back to today.
    EXPECT_FALSE(ecg.SearchECG("Q9"));
    EXPECT_EQ(ecg.RequestNum(), "Q1");
    EXPECT_EQ(ecg.Result1(), "");
    EXPECT_EQ(ecg.History(), "");
    EXPECT_EQ(ecg.ResultDate().date(), QDate::currentDate());
}

TEST_P(EcgTest, LogBookSearchesClearWhatTheyDeriveBeforeFilling)
{
    auto& db = ws.db();
    // The padded last name and the empty middle name exercise the joining of the parts: the last
    // name is trimmed, and the blank that precedes the middle name stays, giving "DELA CRUZ, ANA "
    // with a space at the end.
    db.execute("UPDATE Password..tbPasswordMain SET LastName = ' DELA CRUZ ', FirstName = 'ANA', MiddleName = '' WHERE EmployeeID = '1001'");
    db.call("Cardio..sp_hrtaddlogbook", QVariantList{"0", "H1", "V1", "Q1", "ECG01", "12/20/2026", QDate(2026, 12, 21), "O", "1001",
                                                     "D1", "", "R1", "", "", "T5", ""});
    clsLogBook& log = sharedLogBook();
    ASSERT_TRUE(log.SearchHeartLogBook(" Q1"));
    EXPECT_EQ(log.Reader, "ANA . SANTOS");
    EXPECT_EQ(log.Doctor, "JOSE REYES");
    EXPECT_EQ(log.Technician, "DELA CRUZ, ANA ");
    // The technologist comes back as the stored code, unlike the technician, whose employee number
    // 1001 is turned into a name.
    EXPECT_EQ(log.Technologist, "T5");
    EXPECT_EQ(log.ExamName, "RESTING ECG");
    EXPECT_EQ(log.ResultDate, "12/21/2026");
    // A new result of another request carries no reader or technician over.
    db.execute("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, PatientType, RefNum, RequestStatus, TransDate) "
               "VALUES ('Q2', 'H1', 'V1', 'ECG01', 'O', 'OR77', 'X', ?)",
               {QDateTime(QDate(2026, 12, 20), QTime(9, 0))});
    // The bill shares the reference number OR77 with the request but is dated one day earlier,
    // 12/19 against 12/20. The expected TransDate of 12/19 shows that the date of the bill wins.
    db.execute("INSERT INTO Billing..tbBillOpDailyOut (RefNum, TransDate) VALUES ('OR77', ?)", {QDateTime(QDate(2026, 12, 19), QTime(10, 0))});
    // Runs on the same log object that still holds Q1's names, so a field the search forgot to
    // clear would show the previous patient's reader or technician here.
    ASSERT_TRUE(log.SearchHeartMaster("Q2"));
    EXPECT_EQ(log.Reader, "");
    EXPECT_EQ(log.Technician, "");
    EXPECT_EQ(log.Doctor, "");
    EXPECT_EQ(log.TransDate, "12/19/2026");
    // The row was inserted without a form type, so "I" is what the search supplies when none is
    // stored.
    EXPECT_EQ(log.FormType, "I");
    // A request with no result yet gets the date of the database server, not that of the
    // workstation.
    EXPECT_EQ(log.ResultDate, platform::toMdy(db.serverNow().date()));
    EXPECT_FALSE(log.SearchHeartLogBook("Q9"));
    EXPECT_EQ(log.DoctorTitle, "");
}

// Opens the ECG form from the registry as the dispatch does, for patient H1's visit V1.
void openEcg(bool showRecord, const QString& request = QStringLiteral("Q1"))
{
    // The form runs inside openResultForm, and the handler given to onModal for its name drives it
    // there. A test has to register its handlers before it calls this, and can check what they
    // gathered once it returns.
    auto form = ResultForms::make("frmAddECG");
    openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", request});
}

// Opens a new result of Q1, types into the form as a person would, then presses `button`.
void enterResult(support::Workstation& ws, const char* button, bool showRecord = false)
{
    // The handler does its work when openEcg at the end of this function shows the form.
    ws.onModal("frmAddECG", [button, showRecord](QWidget* w) {
        auto* form = static_cast<frmAddECG*>(w);
        form->show();
        // A new result needs its reader entered. The code is typed in lower case and confirmed
        // with Enter, which has to fill in the name; a stored result opens with its reader already
        // there.
        if (!showRecord) {
            QTest::keyClicks(form->reader->code, "r1");
            QTest::keyClick(form->reader->code, Qt::Key_Return);
            EXPECT_EQ(form->reader->name->text(), "DR. ANA SANTOS");
            EXPECT_EQ(form->doctor->name->text(), "JOSE REYES");
        }
        // The keys add to what the box holds and do not replace it, so on a stored result of 60
        // this leaves 6060.
        QTest::keyClicks(form->txtResult[0], "60");
        QTest::keyClicks(form->txtResult[3], "SINUS");
        // The page is switched first because a widget on a hidden page cannot take the keyboard
        // focus.
        form->tabDetails->setCurrentIndex(1);
        form->rtfInterpretation->setFocus();
        QTest::keyClicks(form->rtfInterpretation, "Normal patient's ECG");
        QTest::keyClick(form->txtResult[0], Qt::Key_Return); // Enter saves nothing
        // Found by object name, so one helper can press Save, Verify or Print.
        QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
        // Read before close(), since afterwards the form would be hidden whatever the button did.
        const int open = form->isVisible();
        form->close();
        return open;
    });
    openEcg(showRecord);
}

TEST_P(EcgTest, FormSavesANewResultThenAStoredOne)
{
    installEcgForms();
    auto& db = ws.db();
    enterResult(ws, "cmdSave");
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    // One save reaches several tables: the request and the nurse's file are marked W, and the
    // result and the log book get their rows.
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'Q1'"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(one(db, "SELECT Result1 FROM Cardio..tbHrt_ExamECG"), "60");
    EXPECT_EQ(one(db, "SELECT DoctorID FROM Cardio..tbHrtLogBook"), "D1");
    EXPECT_EQ(one(db, "SELECT CardioID FROM Cardio..tbHrtLogBook"), "R1");
    EXPECT_TRUE(one(db, "SELECT Interpretation FROM Cardio..tbHrt_ExamECG").contains("patient`s"));

    // Sets a status other than the W of the first save, so that the next save would be caught if
    // it wrote the status again. It has to stay X.
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    ws.clearMessages();
    enterResult(ws, "cmdVerify", true);
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'Q1'"), "X");
    // The stored 60 was loaded and another 60 typed behind it. A value of 60 here would mean that
    // the form opened empty.
    EXPECT_EQ(one(db, "SELECT Result1 FROM Cardio..tbHrt_ExamECG"), "6060");
    EXPECT_EQ(one(db, "SELECT VerifiedBy FROM Cardio..tbHrtLogBook"), "1001");
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamECG"), 1);
    // A plain save of a verified result takes the verification back, so VerifiedBy goes from 1001
    // to empty.
    enterResult(ws, "cmdSave", true);
    EXPECT_EQ(one(db, "SELECT VerifiedBy FROM Cardio..tbHrtLogBook"), "");
}

TEST_P(EcgTest, PrintSaveSavesPrintsTheFindingsAndStaysOpen)
{
    installEcgForms();
    QString caption, html;
    QTemporaryDir folder;
    // The viewer opens while the Print button is still being pressed, so its handler has to be in
    // place before enterResult starts. The report is read here, while the viewer is up.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        caption = w->windowTitle();
        // With no report the handler leaves early, and the checks on html below fail with a plain
        // message instead of a crash on a null pointer.
        if (!ws.session().gReport)
            return 0;
        html = ws.session().gReport->html();
        ws.session().gReport->savePdf(folder.filePath("ecg.pdf"));
        return 0;
    });
    enterResult(ws, "cmdPrint");
    EXPECT_EQ(caption, "ECG Examination");
    EXPECT_TRUE(html.contains("SINUS")) << html.toStdString();
    EXPECT_TRUE(html.contains("Normal patient`s ECG"));
    EXPECT_TRUE(html.contains("CRUZ, PEDRO LIM"));
    EXPECT_TRUE(html.contains("ANA  SANTOS, M.D.")) << html.toStdString();
    QFile pdf(folder.filePath("ecg.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    // Printing has to store the result first, so the typed finding is also looked for in the
    // table.
    EXPECT_EQ(one(ws.db(), "SELECT Result4 FROM Cardio..tbHrt_ExamECG"), "SINUS");
}

TEST_P(EcgTest, AFailedSaveKeepsTheFormOpenAndPrintsNothing)
{
    installEcgForms();
    bool stillOpen = false;
    QString typed;
    ws.onModal("frmAddECG", [&](QWidget* w) {
        auto* form = static_cast<frmAddECG*>(w);
        form->show();
        QTest::keyClicks(form->txtResult[0], "60");
        {
            // The braces limit the failing procedure to this one click; what follows runs after it
            // is gone.
            support::FailingProcedure failing("Cardio..sp_HrtExamECG");
            QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
        }
        stillOpen = form->isVisible();
        typed = form->txtResult[0]->text();
        form->close();
        return 0;
    });
    openEcg(false);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(typed, "60");
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Not Successfully Saved.\nserver closed the connection unexpectedly"});
    EXPECT_EQ(ws.session().gReport, nullptr);
    // The log book is checked too, although the procedure made to fail is the one for the ECG: a
    // failed save must leave no half of itself behind.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

TEST_P(EcgTest, ABoxTakesAsManyCharactersAsItsColumnKeeps)
{
    installEcgForms();
    QString kept;
    ws.onModal("frmAddECG", [&](QWidget* w) {
        auto* form = static_cast<frmAddECG*>(w);
        form->show();
        // Types 101 characters, 99 times r and then s and t. The box stops at 100, so the s is the
        // last one taken and the t is dropped.
        QTest::keyClicks(form->txtResident, QString(99, 'r') + "st");
        kept = form->txtResident->text();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        return 0;
    });
    openEcg(false);
    EXPECT_EQ(kept, QString(99, 'r') + "s");
    EXPECT_EQ(one(ws.db(), "SELECT Resident FROM Cardio..tbHrt_ExamECG"), QString(99, 'r') + "s");
}

TEST_P(EcgTest, AStoredTextLongerThanItsColumnOpensWholeAndItsSaveIsRefusedWithTheReason)
{
    // Only SQLite keeps a text longer than its column; the server refuses to store one.
    if (GetParam() == support::Backend::PostgreSQL)
        GTEST_SKIP() << "the server cannot hold the longer text";
    installEcgForms();
    auto& db = ws.db();
    enterResult(ws, "cmdSave");
    const QString stored(105, 'r');
    // Written straight to the table, because the box would not let 105 characters be typed.
    db.execute("UPDATE Cardio..tbHrt_ExamECG SET Resident = ?", {stored});
    ws.clearMessages();
    QString shown, afterTyping, afterBackspace;
    ws.onModal("frmAddECG", [&](QWidget* w) {
        auto* form = static_cast<frmAddECG*>(w);
        form->show();
        shown = form->txtResident->text();
        QTest::keyClicks(form->txtResident, "st");
        afterTyping = form->txtResident->text();
        // One character fewer leaves 104, still over the limit of 100, so the save is refused and
        // its message counts 104.
        QTest::keyClick(form->txtResident, Qt::Key_Backspace);
        afterBackspace = form->txtResident->text();
        // A change in another box, to show that the refusal covers the whole record: the stored
        // Result1 has to remain 60.
        QTest::keyClicks(form->txtResult[0], "72");
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        const int open = form->isVisible();
        form->close();
        return open;
    });
    openEcg(true);
    EXPECT_EQ(shown, stored);
    EXPECT_EQ(afterTyping, stored) << "a longer text can be shortened, never lengthened";
    EXPECT_EQ(afterBackspace, QString(104, 'r'));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Not Successfully Saved.\nResident keeps at most 100 characters; the text has 104."});
    EXPECT_EQ(one(db, "SELECT Resident FROM Cardio..tbHrt_ExamECG"), stored);
    EXPECT_EQ(one(db, "SELECT Result1 FROM Cardio..tbHrt_ExamECG"), "60");
}

TEST_P(EcgTest, ZipCodeIsLookedUpWhenTheFocusLeavesIt)
{
    // The town is stored with spaces around it, and the form has to show it trimmed and joined to
    // the province as "CEBU CITY, CEBU".
    ws.db().execute("INSERT INTO Build_File..tbCoZipCode (ZipCode, Town, Province) VALUES ('6000', ' CEBU CITY ', 'CEBU')");
    installEcgForms();
    QString town;
    bool keptOnUnknown = false;
    ws.onModal("frmAddECG", [&](QWidget* w) {
        auto* form = static_cast<frmAddECG*>(w);
        form->show();
        // Qt gives the keyboard focus to widgets of the active window, so without this the focus
        // changes below would not be seen by the form.
        QApplication::setActiveWindow(form);
        QLineEdit* zipBox = form->findChild<QLineEdit*>("txtZipCode");
        zipBox->setFocus();
        QTest::keyClicks(zipBox, "6000");
        form->txtResident->setFocus();
        QApplication::processEvents();
        town = form->findChild<QLineEdit*>("txtTown")->text();
        zipBox->setFocus();
        zipBox->clear();
        QTest::keyClicks(zipBox, "9999");
        form->txtResident->setFocus();
        // Lets pending events run before the focus is read, because the form may hand it back
        // after the change itself is over.
        QApplication::processEvents();
        // A code that is not in the table sends the user back to the box instead of letting the
        // focus move on.
        keptOnUnknown = zipBox->hasFocus();
        return 0;
    });
    openEcg(false);
    EXPECT_EQ(town, "CEBU CITY, CEBU");
    EXPECT_TRUE(keptOnUnknown);
}

TEST_P(EcgTest, DoctorButtonPicksFromTheListByTheNameBox)
{
    installEcgForms();
    QString name, code;
    // Answers the list that opens during the click on the doctor button, and accepts with Enter
    // the doctor found for the text passed along.
    ws.onModal("frmSearchList", [&](QWidget* w) {
        QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
        return static_cast<QDialog*>(w)->result();
    });
    ws.onModal("frmAddECG", [&](QWidget* w) {
        auto* form = static_cast<frmAddECG*>(w);
        form->show();
        // The box already shows the doctor of the request, and typed keys would be added to that
        // name.
        form->doctor->name->clear();
        QTest::keyClicks(form->doctor->name, "REY");
        QTest::mouseClick(form->doctor->button, Qt::LeftButton);
        name = form->doctor->name->text();
        code = form->doctor->code->text();
        return 0;
    });
    openEcg(false);
    EXPECT_EQ(name, "DR. REYES,JOSE MARIA");
    EXPECT_EQ(code, "D1");
}

TEST_P(EcgTest, CancelAsksAndAnEmptyRequestIsNotSaved)
{
    installEcgForms();
    bool openAfterNo = false;
    bool openAfterYes = true;
    ws.onModal("frmAddECG", [&](QWidget* w) {
        auto* form = static_cast<frmAddECG*>(w);
        form->show();
        QTest::keyClicks(form->txtResult[0], "60");
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // The answers are used in order: the first Cancel gets No and the form stays, the second
        // gets Yes and it closes.
        ws.answerMessages({platform::ui::vbNo, platform::ui::vbYes});
        QTest::mouseClick(form->cmdCancel, Qt::LeftButton);
        openAfterNo = form->isVisible();
        QTest::mouseClick(form->cmdCancel, Qt::LeftButton);
        openAfterYes = form->isVisible();
        return 0;
    });
    // The empty request number is what makes the save stop at "There is no request to save."
    openEcg(false, "");
    EXPECT_TRUE(openAfterNo);
    EXPECT_FALSE(openAfterYes);
    EXPECT_EQ(ws.messageTexts(), (QStringList{"There is no request to save.", "Changes will be ignored! Do you wish to exit?",
                                              "Changes will be ignored! Do you wish to exit?"}));
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

TEST_P(EcgTest, AResultDateLaterThanTodayIsRefusedWhenTheFocusLeaves)
{
    installEcgForms();
    const QDate tomorrow = QDate::currentDate().addDays(1);
    QDate kept;
    bool focusBack = false;
    ws.onModal("frmAddECG", [&](QWidget* w) {
        auto* form = static_cast<frmAddECG*>(w);
        form->show();
        QApplication::setActiveWindow(form);
        form->dtpResultDate->setFocus();
        form->dtpResultDate->setCurrentSection(QDateTimeEdit::DaySection);
        // With the day section current, the up key moves the date from today to tomorrow, the
        // nearest date that has to be refused.
        QTest::keyClick(form->dtpResultDate, Qt::Key_Up);
        form->txtStudyNum->setFocus();
        QApplication::processEvents();
        // The refused date is not put back to today. It stays in the box with the focus, for the
        // user to correct.
        kept = form->dtpResultDate->date();
        focusBack = form->dtpResultDate->hasFocus();
        return 0;
    });
    openEcg(false);
    EXPECT_EQ(kept, tomorrow);
    EXPECT_TRUE(focusBack);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Date should not be later than the current date ..."});
    EXPECT_EQ(ws.messages().front().title, "Invalid date");
}

// The ECG's picker takes 01/01/1996 to 12/31/2100 and nothing before; a
// stored date before that still opens as stored.
TEST_P(EcgTest, TheResultDateTakesItsOwnRangeAndAStoredDateOutsideItOpensAsStored)
{
    installEcgForms();
    ws.onModal("frmAddECG", [&](QWidget* w) {
        auto* form = static_cast<frmAddECG*>(w);
        form->show();
        QApplication::setActiveWindow(form);
        platform::ui::DatePicker* picker = form->dtpResultDate;
        picker->setFocus();
        picker->setValue(QDate(1996, 1, 1));
        picker->setCurrentSection(QDateTimeEdit::DaySection);
        // One step down from the first allowed day. The check accepts an empty picker or a date
        // still in range, but not 12/31/1995.
        QTest::keyClick(picker, Qt::Key_Down);
        EXPECT_TRUE(picker->Value().isNull() || picker->date() >= QDate(1996, 1, 1)) << picker->date().toString().toStdString();
        picker->setValue(QDate(2100, 12, 31));
        EXPECT_EQ(picker->date(), QDate(2100, 12, 31));
        // A value set by code, as when a stored result is opened, is kept exactly, time of day
        // included, even though it lies before the range.
        picker->setValue(QDateTime(QDate(1995, 6, 15), QTime(10, 15, 30)));
        EXPECT_EQ(picker->Value().toDateTime(), QDateTime(QDate(1995, 6, 15), QTime(10, 15, 30)));
        form->hide();
        return 0;
    });
    openEcg(false);
}

TEST_P(EcgTest, AFutureResultDateIsRefusedAgainWhenAShortcutSaves)
{
    installEcgForms();
    // A shortcut presses its button once the button's press has shown.
    const auto shortcut = [this](QWidget* box, Qt::Key key) {
        QTest::keyClick(box, key, Qt::AltModifier);
        // The press comes some time after the key, so this waits up to two seconds for a message
        // as the sign of it. The message list has to be empty beforehand, or the wait would end at
        // once.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !ws.messageTexts().isEmpty(); }, 2000)) << "the shortcut pressed its button";
    };
    // Ways to save that do not take the focus off the date box first, so the check made on leaving
    // the box cannot be relied on and the save has to check the date itself.
    const struct {
        const char* how;
        std::function<void(frmAddECG&)> press;
    } saves[] = {
        {"Alt+S", [&](frmAddECG& f) { shortcut(f.dtpResultDate, Qt::Key_S); }},
        {"Alt+P", [&](frmAddECG& f) { shortcut(f.dtpResultDate, Qt::Key_P); }},
        {"Verify pressed without the focus", [](frmAddECG& f) { f.cmdVerify->click(); }},
        // As an automation client presses it, with nothing of the form focused.
        {"Save pressed with no focus anywhere", [](frmAddECG& f) {
             f.dtpResultDate->clearFocus();
             // A failed ASSERT returns from this lambda alone; the handler goes on and still hides
             // the form.
             ASSERT_EQ(QApplication::focusWidget(), nullptr);
             f.cmdSave->click();
         }},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.how);
        // Empties the list for the wait in shortcut and for the comparison below, which expects
        // the messages of this round alone.
        ws.clearMessages();
        bool open = false, focusKept = false;
        ws.onModal("frmAddECG", [&](QWidget* w) {
            auto* form = static_cast<frmAddECG*>(w);
            form->show();
            QApplication::setActiveWindow(form);
            form->dtpResultDate->setFocus();
            form->dtpResultDate->setCurrentSection(QDateTimeEdit::DaySection);
            QTest::keyClick(form->dtpResultDate, Qt::Key_Up);
            save.press(*form);
            open = form->isVisible();
            // Asks the form for its own focus widget, which also covers the round that started
            // with no focus: the refusal has to bring the user to the date box.
            focusKept = form->focusWidget() == form->dtpResultDate;
            form->hide();
            return 0;
        });
        openEcg(false);
        EXPECT_TRUE(open);
        EXPECT_TRUE(focusKept);
        // Exactly one message: the check on leaving the box and the check on saving must not both
        // report the same date.
        EXPECT_EQ(ws.messageTexts(), QStringList{"Date should not be later than the current date ..."});
        EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
    }
    // Today's date is saved by the same shortcut.
    ws.clearMessages();
    // The same steps without the up key. This shows that the refusals above came from the date and
    // not from the shortcut.
    ws.onModal("frmAddECG", [&](QWidget* w) {
        w->show();
        QApplication::setActiveWindow(w);
        auto* form = static_cast<frmAddECG*>(w);
        form->dtpResultDate->setFocus();
        shortcut(form->dtpResultDate, Qt::Key_S);
        return 0;
    });
    openEcg(false);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 1);
}

// Runs the whole suite against each backend in the list and uses backendName to tell the runs
// apart in the test names.
INSTANTIATE_TEST_SUITE_P(Backends, EcgTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
