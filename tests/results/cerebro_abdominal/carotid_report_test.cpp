// The carotid report driven as a technician drives it: what its save sends
// in which position, the saves that fail, the shared record's leftovers, the
// result date it refuses, the look-ups, and the two previews of a result
// saved from the package picker and reopened.
#include "package_result_fixture.h"
#include "platform/ui/date_picker.h"
#include "results/cerebro_abdominal/cls_carotid.h"
#include "results/cerebro_abdominal/frm_cerebro.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_carotid.h"
#include "support/call_recorder.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <filesystem>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using cerebro_test::texts;
using support::CallRecorder;

// Every finding typed, apostrophes, blanks and all.
void enterReport(frmCerebro& f)
{
    QTest::keyClicks(f.txtFileNum, "F-7");
    // The tab is turned before the boxes are typed into, as a technician would do it, and turned
    // again for the interpretation.
    f.SSTab1->setCurrentIndex(0);
    QTest::keyClicks(f.txtReason, " neck bruit's ");
    QTest::keyClicks(f.txtRTBmode, "right IMT 0.9");
    QTest::keyClicks(f.txtLftBmode, "left IMT 1.1");
    QTest::keyClicks(f.txtStenosis, "right <50%");
    QTest::keyClicks(f.txtStenosis2, "left 50-69%");
    f.SSTab1->setCurrentIndex(1);
    QTest::keyClicks(f.txtInterpretation, "Moderate left ICA stenosis");
    f.fellow->code->setFocus();
    // The leading blank is deliberate: the log book call receives " F1" as typed, while the
    // reopened report shows "F1".
    QTest::keyClicks(f.fellow->code, " F1");
    QTest::keyClicks(f.txtTechnologist, "TECH B");
}

// A click on the button delivered as QTest delivers one, through the
// application; false when a failure left the button's handler, so that the
// release was never taken.
bool clickTaken(QPushButton* button)
{
    const QPointF at = QRectF(button->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // A push button emits clicked on the release, so its handler runs inside the second sendEvent.
    // If the press is not taken, the release is not sent at all.
    return QApplication::sendEvent(button, &press) && QApplication::sendEvent(button, &release);
}

class CarotidReportTest : public cerebro_test::PackageResultTest<frmCerebro> {
protected:
    // The request is charged as package PKC, which holds exam CR01 under the letter C. All six
    // values are plain strings matched by position, so two of them swapped would still compile.
    CarotidReportTest() : PackageResultTest({"frmCerebro", "PKC", "CAROTID PACKAGE", "CR01", "CAROTID DUPLEX REPORT", "C"}) {}
};

// ---- Positions, typed from the procedures' own lists ----

TEST_P(CarotidReportTest, VerifySendsSixteenLogBookValuesThenTheElevenOfTheReport)
{
    // The recorders must exist before the form is opened and saved. The rows checked at the end
    // show that the recorded calls still reach the real procedures.
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), carotid("Cardio..sp_HrtExamCarotidDuplexScan");
    const bool stillOpen = open(false, [&](frmCerebro& f) {
        EXPECT_EQ(f.windowTitle(), "CAROTID REPORT");
        // A fixed date and time lets both calls be compared with literal text; texts() cuts it to
        // the minute.
        f.txtResultDate->setValue(QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
        enterReport(f);
        QTest::mouseClick(f.cmdVerify, Qt::LeftButton);
    });
    // A Verify that succeeds closes the form itself; open() notes the visibility before it closes
    // the form on its own account.
    EXPECT_FALSE(stillOpen);
    ASSERT_EQ(logBook.calls.size(), 1);
    // 13 the fellow untrimmed, 14 empty, 15 the technologist, 16 the verifier.
    EXPECT_EQ(texts(logBook.calls[0]), (QStringList{"0", "H1", "V1", "Q1", "PKC", "12/20/2026", "2026-12-22 14:05", "O", "1001", "D1", "",
                                                    "", " F1", "", "TECH B", "1001"}));
    ASSERT_EQ(carotid.calls.size(), 1);
    // Request, file, result date, the kept number, reason, B-mode right and
    // left, spectral right and left, impression, interpretation.
    EXPECT_EQ(texts(carotid.calls[0]), (QStringList{"Q1", "F-7", "2026-12-22 14:05", "", " neck bruit's ", "right IMT 0.9", "left IMT 1.1",
                                                    "right <50%", "left 50-69%", "", "Moderate left ICA stenosis"}));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    auto& db = ws.db();
    // The fixture's request waits with status X, as the failure test confirms, and a committed
    // save turns it to W.
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    // Of the two log book rows that the failure test finds still at X, a save that succeeds moves
    // just one to W.
    EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);
    // Read from the table rather than from the call, to show that the left-hand text ends in the
    // second stenosis column and not over the first.
    EXPECT_EQ(one(db, "SELECT StenosisAnalysis2 FROM Cardio..tbHrt_ExamCarotidDuplexScan"), "left 50-69%");
}

// ---- The shared record ----

TEST_P(CarotidReportTest, WhatTheSharedRecordHoldsFromAnotherResultNeverReachesANewResultsSave)
{
    auto& db = ws.db();
    // The row goes straight into the exam table under another request, Q0, so that the shared
    // record can be filled with values foreign to the form's Q1.
    db.execute("INSERT INTO Cardio..tbHrt_ExamCarotidDuplexScan (RequestNum, FileNum, ResultDate, CarotidNum, Impression, Interpretation) "
               "VALUES ('Q0', 'OLD', '2026-11-03 10:30:00', 'CN-9', 'old impression', 'old')");
    clsCarotid& record = clsCarotid::shared();
    record.setRTCommon1("vessel");
    record.setImpression2("second");
    // A search of another result, blanks around its number, fills the shared record.
    ASSERT_TRUE(record.SearchCarotidExam(" Q0 "));
    // The search matched the row of Q0 although blanks surrounded the number, yet the record keeps
    // the number exactly as it was passed.
    EXPECT_EQ(record.RequestNum(), " Q0 ");
    EXPECT_EQ(record.CarotidNum(), "CN-9");
    EXPECT_EQ(record.ResultDate(), QDateTime(QDate(2026, 11, 3), QTime(10, 30)));
    EXPECT_EQ(record.RTCommon1(), "vessel");
    CallRecorder carotid("Cardio..sp_HrtExamCarotidDuplexScan");
    // Opened as a new result while the shared record still holds Q0's values. Nothing is typed, so
    // any old text among the values sent could only be a leftover.
    open(false, [&](frmCerebro& f) {
        EXPECT_TRUE(f.txtImpression->toPlainText().isEmpty());
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(carotid.calls.size(), 1);
    // Positions count from zero: 0 is the request, 3 the kept number and 9 the impression.
    const QStringList sent = texts(carotid.calls[0]);
    EXPECT_EQ(sent[0], "Q1");
    EXPECT_EQ(sent[3], "") << "the other result's number";
    EXPECT_EQ(sent[9], "") << "the other result's impression";
    // The memory-only values survive every search and no save sends them.
    EXPECT_FALSE(record.SearchCarotidExam("Q9"));
    EXPECT_EQ(record.RequestNum(), "Q1");
    EXPECT_TRUE(record.Interpretation().isEmpty());
    EXPECT_GE(record.ResultDate(), QDateTime::currentDateTime().addSecs(-60));
    EXPECT_EQ(record.RTCommon1(), "vessel");
    EXPECT_EQ(record.Impression2(), "second");
}

TEST_P(CarotidReportTest, AStoredResultKeepsItsNumberAndHiddenImpressionThroughItsSave)
{
    open(false, [&](frmCerebro& f) {
        enterReport(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // Sets values that enterReport does not type, straight in the one stored row. The NULL B-mode
    // text must show as an empty box.
    ws.db().execute("UPDATE Cardio..tbHrt_ExamCarotidDuplexScan SET CarotidNum = 'CN-1', Impression = 'kept impression', "
                    "RTBMode = NULL");
    // Created after the first save, so index 0 is the call made by the second one.
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), carotid("Cardio..sp_HrtExamCarotidDuplexScan");
    open(true, [&](frmCerebro& f) {
        EXPECT_EQ(f.txtImpression->toPlainText(), "kept impression");
        EXPECT_TRUE(f.txtRTBmode->toPlainText().isEmpty());
        EXPECT_EQ(f.fellow->code->text(), "F1");
        EXPECT_EQ(f.txtTechnologist->text(), "TECH B");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(carotid.calls.size(), 1);
    EXPECT_EQ(carotid.calls[0][3].toString(), "CN-1");
    EXPECT_EQ(carotid.calls[0][9].toString(), "kept impression");
    // mid(12) takes the last four values, 13 to 16. The sixteenth is empty because this is Save;
    // Verify sends the verifier's code there.
    EXPECT_EQ(texts(logBook.calls[0]).mid(12), (QStringList{"F1", "", "TECH B", ""}));
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
}

TEST_P(CarotidReportTest, AStoredReportsHospitalPanelShowsEveryBoxWhole) { expectHospitalPanelShowsEveryBoxWhole(); }

// ---- Saves that fail ----

// The report's own failed call is told first, then the save fails.
TEST_P(CarotidReportTest, AFailureAtAnyCallOrAtCommitKeepsTheFormOpenWithNothingWrittenOrPrinted)
{
    // For each failing call the fixture tries Save, Verify and Print / Save in turn. The first
    // function types a text and the second reads it back after the click; the text must be "kept",
    // because the fixture compares with that very word.
    expectEveryFailureLeavesNothing(
        "Cardio..sp_HrtExamCarotidDuplexScan", "Cardio..tbHrt_ExamCarotidDuplexScan",
        [](frmCerebro& f) { QTest::keyClicks(f.txtStenosis, "kept"); }, [](frmCerebro& f) { return f.txtStenosis->toPlainText(); });
}

// ---- The result date ----

TEST_P(CarotidReportTest, TodayPassesTomorrowIsRefusedAndEmptiesThePicker) { expectTomorrowRefused(); }

TEST_P(CarotidReportTest, AnImpossibleDateIsRefusedAndAMonthTypedAloneIsFiledThisYear)
{
    // The table is named so that the exam's own row is checked beside the log book. An impossible
    // date such as 29 February of a common year is refused twice, on leaving the picker and at
    // Save, and files nothing; this month typed alone is filed as today's date.
    expectTypedDatesFiledAsTyped("Cardio..tbHrt_ExamCarotidDuplexScan");
}

// The fixture first stores 03/15/1995. That date must survive 02/29/2026 and the unfinished
// 12/28/202, both refused, and then give way to yesterday's date typed whole.
TEST_P(CarotidReportTest, EnterInThePickerMovesOnAsTabDoesAndRefusesWhatIsNoDate) { expectEnterMovesOnAsTab("Cardio..tbHrt_ExamCarotidDuplexScan"); }

// ---- The look-ups ----

TEST_P(CarotidReportTest, EnterInACodeBoxLooksItUpAndMovesOnFoundOrNot)
{
    // With a middle name the two ways of writing a doctor can be told apart: the reader's box puts
    // the surname first, the fellow's puts it last.
    ws.db().execute("UPDATE Build_File..tbCoDoctor SET MiddleName = 'CRUZ' WHERE DoctorID = 'R1'");
    // Closes the search list with nothing picked: a dialog that was neither accepted nor rejected
    // has the result 0, which is QDialog::Rejected.
    ws.onModal("frmSearchList", [](QWidget* w) { return static_cast<QDialog*>(w)->result(); });
    open(false, [&](frmCerebro& f) {
        // An unknown code leaves both doctor boxes and moves on to the reader's code.
        f.doctor->code->setFocus();
        // setText replaces the code that the request brought along; typed keys could have been
        // added to it instead.
        f.doctor->code->setText("ZZ");
        QTest::keyClick(f.doctor->code, Qt::Key_Return);
        EXPECT_EQ(f.doctor->code->text(), "ZZ");
        EXPECT_EQ(f.doctor->name->text(), "JOSE REYES");
        EXPECT_EQ(QApplication::focusWidget(), f.reader->code);
        QTest::keyClicks(f.reader->code, "R1");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        EXPECT_EQ(f.reader->name->text(), "DR. SANTOS,ANA CRUZ");
        EXPECT_EQ(QApplication::focusWidget(), f.fellow->code);
        QTest::keyClicks(f.fellow->code, "R1");
        QTest::keyClick(f.fellow->code, Qt::Key_Return);
        EXPECT_EQ(f.fellow->name->text(), "DR. ANA CRUZ SANTOS");
        EXPECT_EQ(QApplication::focusWidget(), f.txtReason);
        // The doctor's button with an empty code box and nothing picked empties the name too.
        f.doctor->code->clear();
        QTest::mouseClick(f.doctor->button, Qt::LeftButton);
        EXPECT_TRUE(f.doctor->name->text().isEmpty());
    });
}

// ---- The boxes as the frame has them ----

// The tape number takes typing, the patient's phone and address take none;
// a zip look-up that fails inside its button's handler is told once and
// changes nothing, and the button answers again once the look-up can run.
TEST_P(CarotidReportTest, TapeIsTypedAddressIsShownAndAFailedZipLookUpIsToldByItsHandler)
{
    auto& db = ws.db();
    db.execute("INSERT INTO Build_File..tbCoZipCode (ZipCode, Town, Province) VALUES ('6000', 'CEBU CITY', 'CEBU')");
    // Enter in the search box makes the choice, and the dialog's own result is handed back as that
    // of the modal window.
    ws.onModal("frmSearchList", [](QWidget* w) {
        QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
        return static_cast<QDialog*>(w)->result();
    });
    const bool stillOpen = open(false, [&](frmCerebro& f) {
        for (QLineEdit* box : {f.txtTapeNum, f.txtPhoneNum, f.txtHouseStreet, f.txtBarangay}) {
            const QString before = box->text();
            box->setFocus();
            QTest::keyClicks(box, "T-7");
            // The tape box must start empty for its text to be exactly "T-7"; the other three must
            // still hold what they held before the keys.
            EXPECT_EQ(box->text(), box == f.txtTapeNum ? QStringLiteral("T-7") : before) << box->objectName().toStdString();
        }
        // Renaming the table makes the look-up's query fail. It gets its name back before the
        // first ASSERT, which on failure would leave this lambda at once.
        db.executeDirect("ALTER TABLE Build_File..tbCoZipCode RENAME TO tbCoZipCodeAway");
        // True means that the failure did not escape the button's handler; the single "ERROR : "
        // message below shows that the handler told it.
        EXPECT_TRUE(clickTaken(f.zip->cmdZip));
        db.executeDirect("ALTER TABLE Build_File..tbCoZipCodeAway RENAME TO tbCoZipCode");
        ASSERT_EQ(ws.messageTexts().size(), 1) << ws.messageTexts().join(" | ").toStdString();
        EXPECT_TRUE(ws.messageTexts()[0].startsWith("ERROR : ")) << ws.messageTexts()[0].toStdString();
        EXPECT_TRUE(f.zip->txtZipCode->text().isEmpty());
        EXPECT_TRUE(f.zip->txtTown->text().isEmpty());
        EXPECT_EQ(f.txtTapeNum->text(), "T-7");
        QTest::mouseClick(f.zip->cmdZip, Qt::LeftButton);
        EXPECT_EQ(f.zip->txtZipCode->text(), "6000");
        EXPECT_EQ(f.zip->txtTown->text(), "CEBU CITY, CEBU");
    });
    EXPECT_TRUE(stillOpen);
    // Still the one message of the failed look-up: the second click, which found the town, told
    // nothing.
    EXPECT_EQ(ws.messageTexts().size(), 1);
}

// ---- Print / Save ----

TEST_P(CarotidReportTest, PrintSaveAfterTheInquiryAsksAndYesPreviewsBothWithoutSaving)
{
    // In this mode the Print button asks whether to view without saving, where it would otherwise
    // save first. The answer is queued before the click because the question comes up during it.
    ws.session().gViewEditMode = "Y";
    open(false, [&](frmCerebro& f) {
        enterReport(f);
        ws.answerMessages({platform::ui::vbYes});
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(ws.messageTexts(), QStringList{"Do You want to View Result without saving?"});
    // The same title twice, one for each of the report's two templates.
    EXPECT_EQ(printed, (QStringList{"Carotid Examination", "Carotid Examination"}));
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

// The save has committed: the clerk is told so, then which template did not
// open; the templates after it are not previewed and the form stays open.
TEST_P(CarotidReportTest, ATemplateThatDoesNotOpenIsNamedAfterTheSaveThatCommitted)
{
    // Carotid.rpt is previewed before Carotid2.rpt. Without the first nothing is previewed;
    // without the second one preview has already been shown.
    const struct {
        const char* missing;
        QStringList previewed;
    } cases[] = {{"Carotid.rpt", {}}, {"Carotid2.rpt", {"Carotid Examination"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // The save of the case before has committed, so its rows are removed and the request set
        // back to waiting; otherwise the count of one log book row at the end would not speak for
        // this case alone.
        ws.db().execute("DELETE FROM Cardio..tbHrtLogBook");
        ws.db().execute("DELETE FROM Cardio..tbHrt_ExamCarotidDuplexScan");
        ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
        QTemporaryDir folder;
        const std::filesystem::path from(QUELLIX_SOURCE_DIR "/Reports"), to(folder.path().toStdString());
        // The partials are copied in both cases, so the template left out below is the one thing
        // that differs from the real folder. Without options, copy() takes the files of a
        // directory but not its subdirectories.
        std::filesystem::copy(from / "partials", to / "partials");
        for (const char* file : {"Carotid.rpt", "Carotid2.rpt"})
            if (std::string(file) != c.missing)
                std::filesystem::copy(from / file, to / file);
        platform::report::setReportsFolder(folder.path());
        ws.clearMessages();
        printed.clear();
        const bool stillOpen = open(false, [&](frmCerebro& f) {
            QTest::keyClicks(f.txtStenosis, "kept");
            QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        });
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(printed, c.previewed);
        const QStringList told = ws.messageTexts();
        // Asserted before indexing, since told[1] does not exist if one message is absent. The
        // order matters as well: first the save that committed, then the template.
        ASSERT_EQ(told.size(), 2) << told.join(" | ").toStdString();
        EXPECT_EQ(told[0], "Data Successfully Saved.");
        EXPECT_TRUE(told[1].startsWith(QStringLiteral("Report \"%1\"").arg(QLatin1String(c.missing)))) << told[1].toStdString();
        EXPECT_EQ(one(ws.db(), "SELECT StenosisAnalysis FROM Cardio..tbHrt_ExamCarotidDuplexScan"), "kept");
        EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 1);
    }
}

TEST_P(CarotidReportTest, FromThePackagePickerSavedReopenedAsSavedAndPrintedOnTwoTemplatesInTurn)
{
    // The first choice in the picker types and saves the report; the second opens the stored
    // result, runs these checks and presses Print / Save, which saves again before it previews.
    saveThenReopenFromPicker(enterReport, [](frmCerebro& f) {
        EXPECT_EQ(f.txtFileNum->text(), "F-7");
        // The blanks at both ends and the apostrophe come back as typed, so the reason is neither
        // trimmed nor altered between save and reopening.
        EXPECT_EQ(f.txtReason->text(), " neck bruit's ");
        EXPECT_EQ(f.txtRTBmode->toPlainText(), "right IMT 0.9");
        EXPECT_EQ(f.txtLftBmode->toPlainText(), "left IMT 1.1");
        EXPECT_EQ(f.txtStenosis->toPlainText(), "right <50%");
        EXPECT_EQ(f.txtStenosis2->toPlainText(), "left 50-69%");
        EXPECT_EQ(f.txtInterpretation->toPlainText(), "Moderate left ICA stenosis");
        EXPECT_EQ(f.txtResultDate->Value().toDateTime().date(), QDate(2026, 12, 22));
        EXPECT_EQ(f.hospital->txtRequestNum->text(), "Q1");
        EXPECT_EQ(f.txtTechnologist->text(), "TECH B");
        // enterReport does not type this name; the form fills it in. It is trimmed here because
        // blanks around it do not matter to the check.
        EXPECT_EQ(f.txtTechnician->text().trimmed(), "DELA CRUZ, ANA M");
    });
    EXPECT_EQ(printed, (QStringList{"Carotid Examination", "Carotid Examination"}));
    ASSERT_EQ(pages.size(), 2);
    // The pages are kept as HTML, where an apostrophe or a "<" may be written as an entity. The
    // texts looked for contain neither, which is why the reason is cut to "neck bruit" and the
    // "right <50%" finding is left out.
    for (const QString& text : {QString("CRUZ"), QString("right IMT 0.9"), QString("left 50-69%"), QString("neck bruit"), QString("F-7")})
        EXPECT_TRUE(pages[0].contains(text)) << text.toStdString();
    // The interpretation belongs to the second template, so finding it on the first page would
    // mean that the two were mixed up.
    EXPECT_FALSE(pages[0].contains("Moderate left ICA stenosis"));
    EXPECT_TRUE(pages[1].contains("Moderate left ICA stenosis"));
    EXPECT_TRUE(pages[1].contains("INTERPRETATION"));
    // Two saves were made, so a single row shows that the second one updated the stored result
    // instead of adding another.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamCarotidDuplexScan"), 1);
}

// Names are compared in lower case but in order, so a column added, dropped or moved on either
// side fails the test.
TEST_P(CarotidReportTest, TheTableHasExactlyItsDeclaredColumns) { expectTableAsDeclared(server::exam::examCarotidTable()); }

INSTANTIATE_TEST_SUITE_P(Backends, CarotidReportTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting carotid package, processed on the result worklist,
// opens its picker, whose carotid report opens this form on its request.
using CarotidReportDemoTest = cerebro_test::PackageDemoTest;

TEST_P(CarotidReportDemoTest, TheWorklistsCarotidPackageReachesTheReportFormByEitherLetter)
{
    QStringList road;
    // Each letter takes the whole road from the worklist again, and road gathers the stops of
    // both.
    for (const char* letter : {"C", "F"})
        road << cerebro_test::worklistRoad(ws, "CR000001", QLatin1String(letter), "frmCerebro", [](QWidget& w) {
            auto& f = static_cast<frmCerebro&>(w);
            return QStringList{f.hospital->txtRequestNum->text(), f.patient->txtLname->text(), f.txtPhoneNum->text()};
        });
    // Four entries for each letter: the exam's name on the picker's line, then the request,
    // surname and phone read from the form. The differing names, DUPLEX for C and DOPPLER for F,
    // show that two separate lines lead to the same form.
    EXPECT_EQ(road, (QStringList{"CAROTID DUPLEX REPORT", "CR000001", "SALAZAR", "0917-555-1019", "CAROTID DOPPLER REPORT", "CR000001",
                                 "SALAZAR", "0917-555-1019"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, CarotidReportDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
