// The 24-hour blood pressure monitor's form as the clerk reaches it: opened
// from the result worklist for "G" at NORBA, filled with keys and clicks,
// printed and saved, opened again from the result inquiry with every value
// as saved; a refused result date, the look-ups, the saves that fail, and a
// stored hook-up moment kept by a save that leaves it alone.
#include "platform/core/date_text.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/toolbar_button.h"
#include "results/ambulatory/frm_24_hour_bp.h"
#include "results/desk/frm_coded_values.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/frm_result_inq.h"
#include "results/desk/install.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_form_interface.h"
#include "results/framework/result_parts.h"
#include "support/call_recorder.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;

// Flattens recorded arguments to text so that a run of them can be compared with one list. A null
// value becomes an empty string here, so these comparisons cannot tell null from "".
QStringList texts(const QVariantList& call)
{
    QStringList out;
    for (const QVariant& v : call)
        out << v.toString();
    return out;
}

// Each test runs against every backend with a workstation of its own. A form's steps are
// registered first through whenOpened and run later, when the worklist, the inquiry or open()
// brings the form up.
class BloodPressureTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // ws is initialised before the body runs, so the seeding can use its database. The two updates
    // have no WHERE clause: every exam and every request in the tables becomes a "G" one.
    BloodPressureTest() : ws(support::onBackend(GetParam()))
    {
        results_test::seedRequest(ws.db());
        ws.db().execute("UPDATE Build_File..tbCoHsExam SET FormType = 'G', HSExam = '24-HOUR BP MONITORING'");
        ws.db().execute("UPDATE Cardio..tbHrtMaster SET FormType = 'G'");
        ws.session().gClientName = QStringLiteral("NORBA");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        desk::installDeskWindows();
        installAmbulatoryForms();
    }
    // The worklist window comes from instance() and processFromWorklist leaves it shown, so it is
    // hidden here. The reports folder is set through a free function and is emptied again for the
    // same reason: neither belongs to ws.
    ~BloodPressureTest() override
    {
        desk::frmResultEntry::instance().hide();
        platform::report::setReportsFolder({});
    }
    // The form that opens next runs `act` shown and active.
    void whenOpened(std::function<void(frm24HourBP&)> act)
    {
        // The handler keeps its own copy of `act`, because whenOpened returns before the form
        // exists. What a test's lambda holds by reference must still be alive when the form opens,
        // so the opening call belongs in the same scope.
        ws.onModal("frm24HourBP", [act](QWidget* w) {
            auto* form = static_cast<frm24HourBP*>(w);
            form->show();
            QApplication::setActiveWindow(form);
            act(*form);
            // The form is hidden even when the steps never closed it, so a test that asks whether
            // a button closed the form must read isVisible() inside its steps.
            form->hide();
            return 0;
        });
    }
    // The clerk opens the worklist and presses Enter on the request's row.
    void processFromWorklist()
    {
        desk::frmResultEntry& w = desk::frmResultEntry::instance();
        w.Form_Load();
        w.show();
        // Row 0 is passed over, and column 5 is the one compared with the request number. Enter
        // then goes to the grid with that row current, as it would for a clerk.
        for (int r = 1; r < w.mfgrdPatient->Rows(); ++r)
            if (w.mfgrdPatient->TextMatrix(r, 5) == "Q1")
                w.mfgrdPatient->setCurrentCell(r, 0);
        QTest::keyClick(w.mfgrdPatient, Qt::Key_Return);
    }
    // The patient's list of results, View on the request's row.
    void viewFromInquiry()
    {
        desk::frmResultInq list;
        list.setPatHospNum("H1");
        list.setCashPatient("N");
        // A failed assertion leaves only this helper, not the test that called it. The caller then
        // goes on without a form having opened, and its own checks on the recorded calls fail.
        ASSERT_TRUE(list.Load());
        list.show();
        for (int r = 1; r < list.ssdbgrdExams->Rows(); ++r)
            if (list.ssdbgrdExams->TextMatrix(r, 1) == "Q1")
                list.ssdbgrdExams->setCurrentCell(r, 1);
        // The click is emitted by hand once the current cell is on Q1's row, so whatever listens
        // to it sees the right row before View is pressed.
        emit list.ssdbgrdExams->Click();
        QTest::mouseClick(list.tlbView, Qt::LeftButton);
    }
    // Opens the form directly, without either list, for hospital number H1, visit V1 and request
    // Q1. By the time it returns, the steps given to whenOpened have run, so tests read their
    // results on the next line. showRecord chooses between a new result and the stored one.
    void open(bool showRecord)
    {
        auto form = ResultForms::make("frm24HourBP");
        ASSERT_NE(form, nullptr);
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
    }
    // Keeps the caption and the text of each report the viewer shows, and the last one as PDF.
    void watchViewer()
    {
        // Captions pile up, one for each time the viewer opens, while the text and the PDF are
        // overwritten. An empty caption list therefore means that no paper was shown.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            captions << w->windowTitle();
            html = ws.session().gReport ? ws.session().gReport->html() : QString();
            if (ws.session().gReport)
                ws.session().gReport->savePdf(folder.filePath("bp.pdf"));
            return 0;
        });
    }
    support::Workstation ws;
    QStringList captions;
    QString html;
    QTemporaryDir folder;
};

// Sends real key events instead of setting the text, so what a box does to single keys takes part
// in the test. The keys add to what the box already holds; a loaded box has to be cleared first.
void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

// One day earlier, as a person presses Down on the day.
void dayBefore(platform::ui::DatePicker* picker)
{
    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(picker, Qt::Key_Down);
}

// The values are chosen to show what happens to them. The apostrophe in the indication must become
// a backquote while the one in the duration stays, and the blank at the end of the interpretation
// must survive saving and reloading.
void fillStudy(frm24HourBP& f)
{
    typeInto(f.txtIndication1, "Patient's headaches");
    typeInto(f.txtMedications, "Amlodipine 5 mg");
    typeInto(f.txtInterpretation, "Nocturnal dipping ");
    typeInto(f.txtDuration, "8 o'clock");
    typeInto(f.txtTapeNum, "REC-7");
    dayBefore(f.txtHookDate);
    typeInto(f.reader->code, "R1");
    // Enter in the code box starts the look-up that fills the reader's name, which the caller
    // reads straight afterwards.
    QTest::keyClick(f.reader->code, Qt::Key_Return);
}

TEST_P(BloodPressureTest, FromTheWorklistItSavesPrintsAndReopensFromTheInquiryAsSaved)
{
    // Both recorders are in place before the first opening and last to the end of the test. Their
    // calls count on across both forms: index 0 is Print, 1 is Save, and 2 is the save from the
    // inquiry.
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    support::CallRecorder holter("Cardio..sp_hrtHolter");
    watchViewer();
    // The expected day is the database server's, which is what a new form shows in both date
    // boxes.
    const QDate today = ws.db().serverNow().date();
    QString readerName, examName;
    // Each flag starts at the opposite of what is expected, so the test fails if the form never
    // opens and the steps never run.
    bool openAfterPrint = false, openAfterSave = true;
    whenOpened([&](frm24HourBP& f) {
        EXPECT_EQ(f.windowTitle(), "24 Hour BP Monitor");
        EXPECT_EQ(f.txtResultDate->date(), today);
        EXPECT_EQ(f.txtHookDate->date(), today);
        EXPECT_EQ(f.doctor->name->text(), "DR. JOSE REYES");
        EXPECT_EQ(f.reader->code->text(), "");
        EXPECT_EQ(f.txtTechnician->text(), "DELA CRUZ, ANA M");
        examName = f.txtExamName->text();
        fillStudy(f);
        readerName = f.reader->name->text();
        // Print saves before it shows the paper and leaves the form open; Save then saves a second
        // time and closes it. That is why two messages and two calls of each procedure are
        // expected below.
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        openAfterPrint = f.isVisible();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        openAfterSave = f.isVisible();
    });
    processFromWorklist();
    EXPECT_EQ(examName, "24-HOUR BP MONITORING");
    EXPECT_EQ(readerName, "DR. SANTOS,ANA ");
    EXPECT_TRUE(openAfterPrint);
    EXPECT_FALSE(openAfterSave);
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Data Successfully Saved.", "Data Successfully Saved."}));

    // The log book's seventeen values, as the form's list gives them.
    ASSERT_EQ(logBook.calls.size(), 2);
    const QVariantList& lb = logBook.calls[0];
    // The seventeen are checked in pieces: five texts, the request's date at index 5, the result
    // date at index 6, and the ten from index 7 on.
    ASSERT_EQ(lb.size(), 17);
    EXPECT_EQ(texts(lb.mid(0, 5)), (QStringList{"0", "H1", "V1", "Q1", "ECG01"}));
    // Parsed before comparing, so the check rests on the moment, 9:00 on 20 December, and not on
    // how the text is laid out.
    EXPECT_EQ(platform::parseMdyTime(lb[5].toString()), QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    EXPECT_EQ(lb[6].toDateTime().date(), today);
    EXPECT_EQ(texts(lb.mid(7)), (QStringList{"O", "1001", "D1", "G", "R1", "", "", "", "", ""}));
    // The first value is the mode. Print found nothing stored and sent 0; Save comes after it and
    // must send 1.
    EXPECT_EQ(logBook.calls[1][0].toString(), "1");
    // The exam's eight: the mode, the number, the free texts as typed, the hook-up day.
    ASSERT_EQ(holter.calls.size(), 2);
    const QVariantList& h = holter.calls[0];
    ASSERT_EQ(h.size(), 8);
    EXPECT_EQ(texts(h.mid(0, 7)),
              (QStringList{"0", "Q1", "Patient`s headaches", "Amlodipine 5 mg", "Nocturnal dipping ", "8 o'clock", "REC-7"}));
    // Filling the form pressed Down once on the hook-up day, which started at today, so yesterday
    // is sent.
    EXPECT_EQ(h[7].toDate(), today.addDays(-1));
    EXPECT_EQ(holter.calls[1][0].toString(), "1");
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT COUNT(*) FROM Station..tbNurseCommunicationFile WHERE RecordStatus = 'W'"), "1");
    EXPECT_EQ(one(ws.db(), "SELECT ResultBy FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), "1001");

    // Printed before the form closed: the paper of the request as the opener gave it.
    EXPECT_EQ(captions, QStringList{"24 Hour Blood Pressure Monitor"});
    // Only "clock" is looked for from "8 o'clock", because toHtmlEscaped leaves an apostrophe as
    // it is and the report may write it in another way. The other texts are escaped before the
    // search.
    for (const QString& shown : {QStringLiteral("24-HOUR BLOOD PRESSURE MONITORING"), QStringLiteral("CRUZ"), QStringLiteral("Patient`s headaches"),
                                 QStringLiteral("Amlodipine 5 mg"), QStringLiteral("Nocturnal dipping"), QStringLiteral("clock"),
                                 QStringLiteral("REC-7"), platform::toMdy(today.addDays(-1)), QStringLiteral("SANTOS")})
        EXPECT_TRUE(html.contains(shown.toHtmlEscaped())) << shown.toStdString() << "\n" << html.toStdString();
    QFile pdf(folder.filePath("bp.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    // From the inquiry: every value as saved; its save leaves the statuses and the wards alone.
    ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    // The messages of the first opening are dropped. The status has just been set to "X", which
    // differs from the "W" the earlier saves wrote, so a save that touched it again would show at
    // the end.
    ws.clearMessages();
    QStringList shown;
    whenOpened([&](frm24HourBP& f) {
        EXPECT_TRUE(f.ShowRecord());
        shown << f.txtIndication1->toPlainText() << f.txtMedications->toPlainText() << f.txtInterpretation->toPlainText()
              << f.txtDuration->text() << f.txtTapeNum->text() << platform::toMdy(f.txtHookDate->date())
              << platform::toMdy(f.txtResultDate->date()) << f.doctor->name->text() << f.reader->name->text() << f.reader->code->text()
              << f.txtExamName->text();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    viewFromInquiry();
    // The reader's name reads "DR. ANA SANTOS" here but "DR. SANTOS,ANA " after the look-up: a
    // loaded name and a looked-up one are put together differently, though the code is R1 both
    // times.
    EXPECT_EQ(shown, (QStringList{"Patient`s headaches", "Amlodipine 5 mg", "Nocturnal dipping ", "8 o'clock", "REC-7",
                                  platform::toMdy(today.addDays(-1)), platform::toMdy(today), "DR. JOSE REYES", "DR. ANA SANTOS", "R1",
                                  "24-HOUR BP MONITORING"}));
    ASSERT_EQ(holter.calls.size(), 3);
    EXPECT_EQ(holter.calls[2][0].toString(), "1");
    EXPECT_EQ(logBook.calls[2][0].toString(), "1");
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    // Three saves have left one row, so the ones in mode 1 changed the row that the first had
    // added.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtHolter"), 1);
}

TEST_P(BloodPressureTest, ARefusedResultDatePutsBackTheLoadedOne)
{
    const QDate tomorrow = QDate::currentDate().addDays(1);
    const QDate stored(2026, 12, 21);
    // Stores a result dated 12/21/2026 at 14:30 for the pass that opens the record.
    ws.db().call("Cardio..sp_hrtaddlogbook", QVariantList{"0", "H1", "V1", "Q1", "ECG01", "12/20/2026", QDateTime(stored, QTime(14, 30)), "O",
                                                          "1001", "D1", "G", "R1", "", "", "", "", ""});
    // The stored row is there in both passes. Opened as new, the form must still show the server's
    // day; opened on the record, it must show 12/21/2026.
    for (const bool showRecord : {false, true}) {
        SCOPED_TRACE(showRecord ? "stored" : "new");
        ws.clearMessages();
        QDate refused, kept, afterSave;
        bool focusStayed = false;
        whenOpened([&](frm24HourBP& f) {
            const QDate loaded = f.txtResultDate->date();
            f.txtResultDate->setFocus();
            f.txtResultDate->setCurrentSection(QDateTimeEdit::DaySection);
            while (f.txtResultDate->date() < tomorrow)
                QTest::keyClick(f.txtResultDate, Qt::Key_Up);
            refused = f.txtResultDate->date();
            // Leaving the box is what sets off the check. Pending events are run before anything
            // is read, so that a focus change still in the queue has taken place.
            f.txtTapeNum->setFocus();
            QApplication::processEvents();
            kept = f.txtResultDate->date();
            focusStayed = f.txtResultDate->hasFocus();
            EXPECT_EQ(kept, loaded);
            // Today passes.
            f.txtResultDate->setFocus();
            f.txtResultDate->setValue(QDate::currentDate());
            f.txtTapeNum->setFocus();
            QApplication::processEvents();
            // Read after the accepted date has lost the focus; nothing is saved in this test.
            afterSave = f.txtResultDate->date();
        });
        open(showRecord);
        EXPECT_EQ(refused, tomorrow);
        EXPECT_EQ(kept, showRecord ? stored : ws.db().serverNow().date());
        EXPECT_TRUE(focusStayed);
        EXPECT_EQ(afterSave, QDate::currentDate());
        // The box was left twice but only one message is allowed, so today's date must pass
        // without a word.
        ASSERT_EQ(ws.messages().size(), 1u);
        EXPECT_EQ(ws.messages()[0].text, "Date should not be later than the current date ...");
        EXPECT_EQ(ws.messages()[0].title, "Invalid date");
        // Masked, because the style may carry other flags besides the icon.
        EXPECT_EQ(ws.messages()[0].style & platform::ui::vbCritical, platform::ui::vbCritical);
    }
}

TEST_P(BloodPressureTest, AFailureAtEitherCallOrAtCommitLeavesTheFormOpenWithNothingWrittenOrPrinted)
{
    support::installCommitFault(ws.db());
    watchViewer();
    // The save makes both calls, so each procedure is made to fail in turn while the other stays
    // real.
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", "Cardio..sp_hrtHolter"}) {
        // A copy is kept, not the pointer, because the entry under this name is about to be
        // replaced.
        const platform::db::Procedure real = *platform::db::findProcedure(procedure);
        for (const auto& failure : support::saveFaults(real)) {
            SCOPED_TRACE(std::string(procedure) + " " + failure.name);
            ws.clearMessages();
            captions.clear();
            platform::db::registerProcedure(procedure, failure.procedure);
            bool stillOpen = false;
            QString typed;
            whenOpened([&](frm24HourBP& f) {
                typeInto(f.txtIndication1, "Dizziness");
                QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
                QTest::mouseClick(f.cmdSave, Qt::LeftButton);
                stillOpen = f.isVisible();
                typed = f.txtIndication1->toPlainText();
            });
            open(false);
            // Put back as soon as the form is done. The registration is not part of the fixture,
            // so a failing procedure left here would reach the saves that follow.
            platform::db::registerProcedure(procedure, real);
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(typed, "Dizziness");
            const QString failed = QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(failure.why);
            // The same message comes twice because Print has to save first. Its save fails as
            // well, and so the viewer must not open.
            EXPECT_EQ(ws.messageTexts(), (QStringList{failed, failed}));
            EXPECT_TRUE(captions.isEmpty());
            // This must hold even when the second procedure is the one that fails: the log book
            // row written by the first call has to be rolled back with it.
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtHolter"), 0);
            // "X" is the status the request starts with in this test, so it must not have moved to
            // "W".
            EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        }
    }
}

TEST_P(BloodPressureTest, LookUpsKeysAndTheCodedPick)
{
    ws.db().execute("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('901', 'NORMAL', 'Normal 24-hour profile.')");
    ws.db().execute("INSERT INTO Build_File..tbCoZipCode (ZipCode, Town, Province) VALUES ('6000', 'CEBU CITY', 'CEBU')");
    ws.onModal("frmCodedValues", [](QWidget* w) {
        auto& list = static_cast<desk::frmCodedValues&>(*w);
        list.show();
        // Select is pressed at once, so the pick is the row that is current when the list opens.
        QTest::mouseClick(list.cmdSelect, Qt::LeftButton);
        return 0;
    });
    whenOpened([&](frm24HourBP& f) {
        // A picked physician has no "DR. "; only the codes are kept.
        f.doctor->code->clear();
        // The box was cleared first, since it already held the loaded doctor's code and the keys
        // would have been added to it.
        typeInto(f.doctor->code, "D1");
        QTest::mouseClick(f.doctor->button, Qt::LeftButton);
        EXPECT_EQ(f.doctor->name->text(), "REYES,JOSE MARIA");
        // A code the search does not find, and a list closed without a pick, change nothing.
        ws.onModal("frmSearchList", [](QWidget*) { return int(QDialog::Rejected); });
        typeInto(f.reader->code, "ZZ");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        EXPECT_EQ(f.reader->code->text(), "ZZ");
        EXPECT_EQ(f.reader->name->text(), "");
        // An apostrophe stays one outside the three findings boxes.
        typeInto(f.txtTapeNum, "R'1");
        EXPECT_EQ(f.txtTapeNum->text(), "R'1");
        typeInto(f.txtInterpretation, "typed");
        QTest::mouseClick(f.cmdList, Qt::LeftButton);
        // The picked text takes the place of "typed" and is not added to it.
        EXPECT_EQ(f.txtInterpretation->toPlainText(), "Normal 24-hour profile.");
        // Leaving an empty zip code box looks nothing up; the address button lists
        // every zip code whatever the box holds.
        f.zip->txtZipCode->setFocus();
        f.txtTapeNum->setFocus();
        EXPECT_EQ(f.zip->txtTown->text(), "");
        // The starting text tells a list that never opened from one that opened with an empty
        // search box.
        QString filter = "<not opened>";
        // Registered again under the same name, so that this opening is answered by a handler that
        // also notes the search text.
        ws.onModal("frmSearchList", [&filter](QWidget* w) {
            filter = w->findChild<QLineEdit*>("txtSearch")->text();
            return int(QDialog::Rejected);
        });
        // "60" is the beginning of the stored zip code 6000, so a search that used the box would
        // show it in the filter.
        typeInto(f.zip->txtZipCode, "60");
        QTest::mouseClick(f.findChild<QPushButton*>("cmdReader1"), Qt::LeftButton);
        EXPECT_EQ(filter, "");
        // The answers are used in order: No keeps the form open after the first press, Yes closes
        // it after the second.
        ws.answerMessages({platform::ui::vbNo, platform::ui::vbYes});
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    open(false);
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Changes will be ignored! Do you wish to exit?", "Changes will be ignored! Do you wish to exit?"}));
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

TEST_P(BloodPressureTest, ACashPatientIsSeenAtTheOPDTodayWithoutATownAndAVisitNobodyKnowsStillSaves)
{
    auto& db = ws.db();
    // With both the admission and the visit gone, the cash patient's row added below is the only
    // source left for the header.
    db.execute("DELETE FROM Patient_Data..tbMaster");
    db.execute("DELETE FROM Patient_Data..tbOutPatient");
    db.execute("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, BirthDate, Age, Sex, HouseStreet, ZipCode) "
               "VALUES ('H1', 'LIM', 'ROSA', ?, '47', 'F', '5 MABINI ST', '6000')",
               {QDateTime(QDate(1900, 1, 1), QTime(0, 0))});
    // The town exists for this zip code, yet its box is expected to stay empty: loading the form
    // does not look it up.
    db.execute("INSERT INTO Build_File..tbCoZipCode (ZipCode, Town, Province) VALUES ('6000', 'CEBU CITY', 'CEBU')");
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    QStringList shown;
    whenOpened([&](frm24HourBP& f) {
        shown << f.patient->txtBdate->text() << f.patient->txtAge->text() << f.hospital->txtRoom->text() << f.hospital->txtAdmDate->text()
              << f.hospital->txtIdNum->text() << f.txtHouseStreet->text() << f.zip->txtZipCode->text() << f.zip->txtTown->text();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    open(false);
    // The birth date of 1 January 1900 is shown as an empty box, while the age comes from the
    // stored "47". The room reads OPD and the admission date is today.
    EXPECT_EQ(shown, (QStringList{"", "47", "OPD", platform::toMdy(QDate::currentDate()), "V1", "5 MABINI ST", "6000", ""}));

    // Neither an admission nor a visit: the boxes stay empty and the save sends the opener's numbers.
    db.execute("DELETE FROM Patient_Data..tbCashPatient");
    // Removes the row saved by the first opening, so the second starts again without a stored log
    // book entry.
    db.execute("DELETE FROM Cardio..tbHrtLogBook");
    shown.clear();
    whenOpened([&](frm24HourBP& f) {
        shown << f.hospital->txtIdNum->text() << f.hospital->txtHospNum->text() << f.hospital->txtRoom->text();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    open(false);
    EXPECT_EQ(shown, (QStringList{"", "", ""}));
    ASSERT_EQ(logBook.calls.size(), 2);
    // Skips the mode at index 0. The header boxes were empty, so these three can only have come
    // from the numbers given to open().
    EXPECT_EQ(texts(logBook.calls[1].mid(1, 3)), (QStringList{"H1", "V1", "Q1"}));
}

TEST_P(BloodPressureTest, AStoredResultWithoutItsLogBookRowIsSearchedWithNoLetter)
{
    // Stores the exam's own row alone, with no log book row beside it.
    ws.db().call("Cardio..sp_hrtHolter", QVariantList{"0", "Q1", "Syncope", "", "Normal.", "", "", QDate(2026, 12, 19)});
    support::CallRecorder search("Cardio..sp_hrtsearchresult");
    QString indications, request;
    whenOpened([&](frm24HourBP& f) {
        indications = f.txtIndication1->toPlainText();
        request = f.hospital->txtRequestNum->text();
        EXPECT_EQ(f.txtHookDate->date(), QDate(2026, 12, 19));
    });
    open(true);
    ASSERT_EQ(search.calls.size(), 1);
    // The first value is the form's letter, which is empty here, and the request number alone has
    // to find the stored study.
    EXPECT_EQ(texts(search.calls[0]), (QStringList{"", "Q1"}));
    EXPECT_EQ(indications, "Syncope");
    EXPECT_EQ(request, "") << "the header stays empty";
}

// The stored hook-up moment goes back as stored through a failed save and
// an untouched one; a day the clerk changes goes as the day alone.
TEST_P(BloodPressureTest, AStoredHookUpMomentIsSavedBackWholeUntilItsDayIsChanged)
{
    auto& db = ws.db();
    // The time has minutes and seconds, so a save that cut the moment to its day or to the minute
    // would be noticed.
    const QDateTime stored(QDate(2026, 12, 19), QTime(10, 15, 30));
    db.call("Cardio..sp_hrtaddlogbook", QVariantList{"0", "H1", "V1", "Q1", "ECG01", "12/20/2026", QDateTime(QDate(2026, 12, 21), QTime(8, 0)),
                                                     "O", "1001", "D1", "G", "R1", "", "", "", "", ""});
    db.call("Cardio..sp_hrtHolter", QVariantList{"0", "Q1", "Syncope", "", "Normal.", "", "", stored});
    // Reads the table afresh each time it is called, so it can be used between two saves while the
    // form is still open.
    const auto storedHookUp = [&] { return platform::fromDatabase(db.query("SELECT HookDate FROM Cardio..tbHrtHolter").first().value(0)); };
    const char* procedure = "Cardio..sp_hrtHolter";
    const platform::db::Procedure real = *platform::db::findProcedure(procedure);
    // Takes the third fault by its place in the list, so this line depends on the order in which
    // saveFaults gives them.
    const support::SaveFault lost = support::saveFaults(real)[2];
    QDate shown;
    QDateTime afterFailure;
    whenOpened([&](frm24HourBP& f) {
        shown = f.txtHookDate->date();
        // Swapped in only after the form has loaded, and taken out again before the second press.
        // The first save fails and the second meets the real procedure with the same form still
        // open.
        platform::db::registerProcedure(procedure, lost.procedure);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        platform::db::registerProcedure(procedure, real);
        afterFailure = storedHookUp();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    open(true);
    EXPECT_EQ(shown, stored.date());
    EXPECT_EQ(afterFailure, stored);
    EXPECT_EQ(storedHookUp(), stored);
    EXPECT_EQ(ws.messageTexts(), (QStringList{QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(lost.why),
                                              "Data Successfully Saved."}));

    // A second opening loads the stored moment again, so this change starts from 19 December at
    // 10:15:30.
    whenOpened([&](frm24HourBP& f) {
        dayBefore(f.txtHookDate);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    open(true);
    // One day down from 12/19 gives 12/18, and the time is now midnight: once the day is changed,
    // the old 10:15:30 no longer goes with it.
    EXPECT_EQ(storedHookUp(), QDateTime(QDate(2026, 12, 18), QTime(0, 0)));
}

TEST_P(BloodPressureTest, TheViewersHolterPaperShowsTheStoredFindings)
{
    // Both rows are stored through the procedures, without a form, since the paper draws on the
    // log book and the exam alike.
    ws.db().call("Cardio..sp_hrtaddlogbook", QVariantList{"0", "H1", "V1", "Q1", "ECG01", "12/20/2026", QDate(2026, 12, 21), "O", "1001",
                                                          "D1", "G", "R1", "", "", "", "", ""});
    ws.db().call("Cardio..sp_hrtHolter", QVariantList{"0", "Q1", "Palpitations", "Losartan", "Sustained nocturnal hypertension.", "9:00 AM",
                                                      "REC-2", QDate(2026, 12, 19)});
    auto report = platform::report::Report::open(platform::report::reportPath("ResultHolter_BRV.rpt"));
    report->setDataSource(ws.connection(), QStringLiteral("Cardio"));
    // The number is passed with a blank at its end, and the paper must still find the rows stored
    // under "Q1".
    report->setParameterValue(0, "Q1 ");
    const QString paper = report->html();
    // The hook-up day is looked for as month, day and year, the way the paper prints the stored 19
    // December.
    for (const char* text : {"HOLTER MONITORING REPORT", "CRUZ", "Palpitations", "Losartan", "Sustained nocturnal hypertension.", "9:00 AM",
                             "REC-2", "12/19/2026"})
        EXPECT_TRUE(paper.contains(QLatin1String(text))) << text;
}

// Runs each test once for each backend. The value reaches the fixture's constructor through
// GetParam(), and backendName supplies the ending of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, BloodPressureTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
