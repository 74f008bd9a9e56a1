// The transcranial forms driven as a technician drives them: what each save
// sends in which position, the saves that fail, the result date a refusal
// puts back, what a stored result shows again and prints, and the roads that
// reach each layout.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_entry.h"
#include "results/cerebro_abdominal/cls_transcranial.h"
#include "results/cerebro_abdominal/frm_transcranial.h"
#include "results/cerebro_abdominal/frm_transcranial_scan.h"
#include "results/desk/frm_exam_packages.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/install.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_transcranial.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using support::CallRecorder;

// Turns the recorded arguments of one call into strings, so the whole call compares with a single
// list. A date and time is cut to the minute, which leaves its seconds out of the comparison, and
// a null value compares equal to an empty text.
QStringList texts(const QVariantList& values)
{
    QStringList out;
    for (const QVariant& v : values)
        out << (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString("yyyy-MM-dd hh:mm") : v.toString());
    return out;
}

// What a technician types into a cell, apostrophe and blanks included.
QString typed(int row, int col) { return QStringLiteral(" r%1c%2' ").arg(row).arg(col); }

// Types through the keyboard as a person would, so the cell's own editing rules apply. The grid
// must be on the visible tab, because a widget on a hidden page cannot take the focus this relies
// on.
void type(platform::ui::GridEntry& grid, int row, int col, const QString& text)
{
    grid.setFocus();
    grid.setCurrentCell(row, col);
    grid.scrollToItem(grid.currentItem());
    // Focus is read again for each character: once a key has opened an editor inside the grid, the
    // following keys must go to that editor. With focus nowhere or outside the grid, the key goes
    // to the grid itself.
    for (QChar ch : text) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClicks(focus && grid.isAncestorOf(focus) ? focus : static_cast<QWidget*>(&grid), QString(ch));
    }
}

// The file number, the five texts and every measurement cell, as typed.
void enterStudy(TranscranialForm& f)
{
    QTest::keyClicks(f.txtFileNum, "F-12");
    f.SSTab1->setCurrentIndex(0);
    // Row 0 and column 0 hold headings, so typing starts at 1. The limits come from the grid,
    // which lets one helper fill the scan's 12 by 6 cells and the Doppler layout's 11 by 4.
    for (int r = 1; r < f.gdTrans->Rows(); ++r)
        for (int c = 1; c < f.gdTrans->Cols(); ++c)
            type(*f.gdTrans, r, c, typed(r, c));
    f.SSTab1->setCurrentIndex(1);
    QTest::keyClicks(f.txtReason, "Dizzy spells");
    QTest::keyClicks(f.txtExtracFindings, "extra's");
    QTest::keyClicks(f.txtTransFindings, "trans");
    QTest::keyClicks(f.txtComments, "comment");
    QTest::keyClicks(f.txtImpression, "Normal study");
    f.fellow->code->setFocus();
    QTest::keyClicks(f.fellow->code, "F1");
}

// Runs each test once per backend against the seeded request Q1 of hospital number H1. The
// workstation answers every modal window through a handler registered under the window's name, so
// a handler has to be in place before the click that opens its window.
class TranscranialTest : public ::testing::TestWithParam<support::Backend> {
protected:
    TranscranialTest() : ws(support::onBackend(GetParam()))
    {
        auto& db = ws.db();
        results_test::seedRequest(db);
        // Q1 is a cerebrovascular package holding the transcranial scan.
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, isPackage) VALUES ('PKT', 'CEREBRO PACKAGE', NULL, 1), "
                   "('TC01', 'TRANSCRANIAL SCAN', 'M', 0)");
        db.execute("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc) VALUES ('PKT', 'HS', 'TC01', 'TRANSCRANIAL SCAN')");
        // The request is moved to PKT in all three tables that carry its item, so they agree with
        // each other. The log book call is later expected to send PKT as its fifth value.
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'PKT', FormType = NULL");
        db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'PKT'");
        db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'PKT'");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installCerebroForms();
        // Takes the place of a person at the report viewer. Each opening adds a title to the list,
        // while the HTML is overwritten, so it belongs to the last report shown. A PDF is written
        // only when a test has set a path beforehand.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            printed << w->windowTitle();
            html = ws.session().gReport ? ws.session().gReport->html() : QString();
            if (!pdfPath.isEmpty())
                ws.session().gReport->savePdf(pdfPath);
            return 0;
        });
    }
    // The reports folder is set through a free function and not held by the fixture, so it is put
    // back here or it would carry over into tests that run later.
    ~TranscranialTest() override { platform::report::setReportsFolder({}); }

    // Opens the form as an opener does, the script acting on it shown; true
    // when the form was still open after the script.
    template <class Form>
    bool open(const char* name, bool showRecord, std::function<void(Form&)> act)
    {
        // Stays false when the form could not be made, because the script then never runs. The
        // name and the template type must belong together, since the cast in the handler is
        // unchecked.
        bool stillOpen = false;
        ws.onModal(name, [&](QWidget* w) {
            auto* f = static_cast<Form*>(w);
            f->show();
            QApplication::setActiveWindow(f);
            act(*f);
            // Read before the close below, so false means that the script itself made the form
            // close, as a successful Verify does.
            stillOpen = f->isVisible();
            f->close();
            return 0;
        });
        auto form = ResultForms::make(name);
        EXPECT_NE(form, nullptr);
        if (form)
            openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
        return stillOpen;
    }
    bool openScan(bool showRecord, std::function<void(frmTranscranialScan&)> act)
    {
        return open<frmTranscranialScan>("frmTranscranialScan", showRecord, std::move(act));
    }
    support::Workstation ws;
    QStringList printed;
    QString html, pdfPath;
};

// ---- Positions, typed from the procedures' own lists ----

TEST_P(TranscranialTest, TheScanSendsSixteenLogBookValuesThenSixtyEightAndThirteen)
{
    // The recorders are set up before the form opens, so that they see the calls its save makes.
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), scan("Cardio..sp_HrtExamTranscranialScan"),
        addInfo("Cardio..sp_HrtExamTranscranialScan_AddInfo");
    const bool stillOpen = openScan(false, [&](frmTranscranialScan& f) {
        f.txtResultDate->setValue(QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
        enterStudy(f);
        QTest::mouseClick(f.cmdVerify, Qt::LeftButton);
    });
    EXPECT_FALSE(stillOpen);
    ASSERT_EQ(logBook.calls.size(), 1);
    // Counted from zero, the fellow is value 12 and the result date value 6. The last value is
    // 1001 here, where Verify is pressed.
    EXPECT_EQ(texts(logBook.calls[0]), (QStringList{"0", "H1", "V1", "Q1", "PKT", "12/20/2026", "2026-12-22 14:05", "O", "1001", "D1", "",
                                                    "", "F1", "", "", "1001"}));
    // Lines 1 to 10 are rows 1 to 4 and 6 to 11; row 5 is the ICA, row 12 the PCA2.
    const int lines[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
    QStringList expected{"Q1", "2026-12-22 14:05", "F-12", "Dizzy spells", "extra's", "trans"};
    for (int col : {1, 4, 2, 5, 3, 6}) // RDepth, LDepth, RPSV, LPSV, RPI, LPI
        for (int row : lines)
            expected << typed(row, col);
    expected << "comment" << "Normal study";
    ASSERT_EQ(scan.calls.size(), 1);
    EXPECT_EQ(texts(scan.calls[0]), expected);
    // The two rows the first call leaves out travel here, row by row and not column by column: the
    // request and 2 times 6 cells make 13 values.
    QStringList extra{"Q1"};
    for (int row : {5, 12})
        for (int col = 1; col <= 6; ++col)
            extra << typed(row, col);
    ASSERT_EQ(addInfo.calls.size(), 1);
    EXPECT_EQ(texts(addInfo.calls[0]), extra);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    auto& db = ws.db();
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    // The seed has two nurse log book rows in status X, as the failure test counts them, and a
    // save moves just one of them to W.
    EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);
    EXPECT_EQ(one(db, "SELECT CardioFellowID FROM Cardio..tbHrtLogBook"), "F1");
    // The blanks and the apostrophe that were typed must come back from the table unchanged, so
    // this also covers quoting on the way in.
    EXPECT_EQ(one(db, "SELECT ICA4 FROM Cardio..tbHrt_ExamTranscranialDoppler"), typed(5, 4));
    EXPECT_EQ(one(db, "SELECT Depth20 FROM Cardio..tbHrt_ExamTranscranialDoppler"), typed(11, 4));
}

// The count is 6 leading values, 4 columns of 11 rows and 2 closing texts, 52 in all. Unlike the
// scan, no row is held back for a second call, and the columns go out in grid order.
TEST_P(TranscranialTest, TheDopplerLayoutSendsFiftyTwoValuesRightThenLeft)
{
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), doppler("Cardio..sp_HrtExamTranscranialDoppler");
    open<frmTranscranial>("frmTranscranial", false, [&](frmTranscranial& f) {
        EXPECT_EQ(f.windowTitle(), "Transcranial Ultrasonology");
        f.txtResultDate->setValue(QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
        enterStudy(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(logBook.calls.size(), 1);
    // Save is pressed here and the last value is empty, where the scan test's Verify sends 1001.
    EXPECT_EQ(texts(logBook.calls[0]).mid(12), (QStringList{"F1", "", "", ""}));
    QStringList expected{"Q1", "2026-12-22 14:05", "F-12", "Dizzy spells", "extra's", "trans"};
    for (int col = 1; col <= 4; ++col) // MeanVel right, left, PulsIndex right, left
        for (int row = 1; row <= 11; ++row)
            expected << typed(row, col);
    expected << "comment" << "Normal study";
    ASSERT_EQ(doppler.calls.size(), 1);
    EXPECT_EQ(texts(doppler.calls[0]), expected);
    // The left mean velocity of ACoA is MeanVel22, that of PCoA MeanVel21.
    EXPECT_EQ(doppler.calls[0][27].toString(), typed(11, 2));
    EXPECT_EQ(doppler.calls[0][26].toString(), typed(10, 2));
}

// ---- Saves that fail ----

TEST_P(TranscranialTest, AFailureAtAnyCallOrAtCommitKeepsTheScanOpenWithNothingWrittenOrPrinted)
{
    auto& db = ws.db();
    support::installCommitFault(db);
    const char* const second = "Cardio..sp_HrtExamTranscranialScan_AddInfo";
    // A copy, not a pointer, because the cases below register other procedures under the same name
    // and the real one has to be put back after each case.
    const platform::db::Procedure real = *platform::db::findProcedure(second);
    // Either the name of a procedure to fail or a replacement for the second call is set, never
    // both. The reason is filled only for replacements; for the named procedures it is empty, and
    // the check that the message contains it then passes for any text.
    struct Case {
        std::string name;
        const char* failing;
        std::optional<platform::db::Procedure> secondCall;
        QString why;
    };
    std::vector<Case> cases;
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", "Cardio..sp_HrtExamTranscranialScan", second,
                                  "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
        cases.push_back({procedure, procedure, std::nullopt, {}});
    for (const auto& fault : support::saveFaults(real))
        cases.push_back({fault.name, nullptr, fault.procedure, QString::fromLatin1(fault.why)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<support::FailingProcedure> failing;
        if (c.failing)
            failing.emplace(QString::fromLatin1(c.failing));
        else
            platform::db::registerProcedure(second, *c.secondCall);
        // Set up after the fault, so it records calls to whichever procedure the case has put in
        // place. It is held in an optional so that it can be ended before the fault is, further
        // down.
        std::optional<CallRecorder> secondCalls(std::in_place, second);
        ws.clearMessages();
        printed.clear();
        for (const char* button : {"cmdSave", "cmdVerify", "cmdPrint"}) {
            QString kept;
            const bool stillOpen = openScan(false, [&](frmTranscranialScan& f) {
                // Row 5 goes out only with the second call, and its text serves to show that a
                // failed save leaves the entry on the form.
                type(*f.gdTrans, 5, 1, "kept");
                QTest::mouseClick(f.findChild<QPushButton*>(button), Qt::LeftButton);
                // Read inside the script, while the form is still open.
                kept = f.gdTrans->CellText(5, 1);
            });
            EXPECT_TRUE(stillOpen) << button;
            EXPECT_EQ(kept, "kept");
        }
        // When the first call fails, the second is not made.
        if (c.failing == QLatin1String("Cardio..sp_HrtExamTranscranialScan") || c.failing == QLatin1String("Cardio..sp_hrtaddlogbook")) {
            EXPECT_TRUE(secondCalls->calls.isEmpty());
        }
        // The order matters: the recorder set up last goes first, then the failing procedure, and
        // only then is the real one registered, so nothing undone later can replace it.
        secondCalls.reset();
        failing.reset();
        platform::db::registerProcedure(second, real);
        EXPECT_TRUE(printed.isEmpty());
        // Three buttons were pressed, so there is one failure message for each and no success
        // message or question among them.
        ASSERT_EQ(ws.messages().size(), 3u);
        for (const auto& m : ws.messages()) {
            EXPECT_TRUE(m.text.startsWith("Data Not Successfully Saved.")) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(c.why)) << m.text.toStdString();
        }
        // Where a later call fails, the log book call before it has already gone through, so an
        // empty table shows that the whole save was undone. The request and both nurse log book
        // rows likewise keep their seeded X.
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, "Cardio..tbHrt_ExamTranscranialDoppler"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'X'"), 2);
    }
}

// ---- The result date ----

TEST_P(TranscranialTest, AFutureDateIsRefusedAndTheLoadedDateComesBack)
{
    const QDateTime tomorrow(QDate::currentDate().addDays(1), QTime(9, 0));
    QDateTime loaded;
    openScan(false, [&](frmTranscranialScan& f) {
        loaded = f.txtResultDate->Value().toDateTime();
        EXPECT_EQ(loaded.date(), ws.db().serverNow().date());
        f.txtResultDate->setFocus();
        f.txtResultDate->setCurrentSection(QDateTimeEdit::DaySection);
        // Stepping the day section up changes the date by keyboard, and moving to the file number
        // then sets off the check. The refusal also sends focus back to the picker, so events are
        // processed before either is read.
        QTest::keyClick(f.txtResultDate, Qt::Key_Up);
        f.txtFileNum->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(f.txtResultDate->Value().toDateTime(), loaded);
        EXPECT_EQ(QApplication::focusWidget(), f.txtResultDate);
        // A shortcut saves without leaving the picker: refused there too.
        f.txtResultDate->setValue(tomorrow);
        f.txtResultDate->setFocus();
        QTest::keyClick(f.txtResultDate, Qt::Key_S, Qt::AltModifier);
        // Qt carries out a button's shortcut as an animated click, which is released by a timer a
        // moment later, so the test has to wait. Two messages are expected because the first came
        // from leaving the picker.
        EXPECT_TRUE(QTest::qWaitFor([this] { return ws.messages().size() == 2; }, 2000)) << "the shortcut pressed its button";
        EXPECT_EQ(f.txtResultDate->Value().toDateTime(), loaded);
        EXPECT_TRUE(f.isVisible());
    });
    ASSERT_EQ(ws.messages().size(), 2u);
    for (const auto& m : ws.messages()) {
        EXPECT_EQ(m.text, "Date should not be later than the current date ...");
        EXPECT_EQ(m.title, "Invalid date");
    }
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
    // A stored result gives back the exam row's date.
    ws.clearMessages();
    openScan(false, [&](frmTranscranialScan& f) {
        f.txtResultDate->setValue(QDateTime(QDate(2026, 12, 3), QTime(0, 0)));
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // The two stored dates are made to differ, 3 December in the exam row and 21 December in the
    // log book, so the reopened form reveals which one it reads.
    ws.db().execute("UPDATE Cardio..tbHrtLogBook SET ResultDate = '2026-12-21 08:00:00'");
    openScan(true, [&](frmTranscranialScan& f) {
        EXPECT_EQ(f.txtResultDate->Value().toDateTime().date(), QDate(2026, 12, 3));
        f.txtResultDate->setFocus();
        // The refused date must give way to 3 December again, the date loaded with the result, and
        // not to the current day as on a new result.
        f.txtResultDate->setValue(tomorrow);
        f.txtFileNum->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(f.txtResultDate->Value().toDateTime().date(), QDate(2026, 12, 3));
    });
}

// ---- The shared record ----

TEST_P(TranscranialTest, EachLayoutsSearchLeavesTheOtherLayoutsValues)
{
    openScan(false, [&](frmTranscranialScan& f) {
        enterStudy(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // The same record object serves both layouts and keeps its values between searches, so
    // whatever a search does not overwrite stays visible to the next reader.
    clsTranscranial& record = clsTranscranial::shared();
    // Both values are markers. The scan's search must leave the Doppler value alone, but must
    // replace the request number.
    record.setMeanVel5("kept");
    record.setRequestNum("before");
    // The blanks around the number must not stop the row from being found.
    EXPECT_TRUE(record.SearchTranscranialScanExam(" Q1 "));
    EXPECT_EQ(record.ICA1(), typed(5, 1));
    EXPECT_EQ(record.LDepth10(), typed(11, 4));
    // The date read from the exam row carries no time of day.
    EXPECT_EQ(record.ResultDate().time(), QTime(0, 0));
    EXPECT_EQ(record.MeanVel5(), "kept");
    // No row: the common and Doppler values empty, the request and the scan's kept.
    EXPECT_FALSE(record.SearchTranscranialExam("Q9"));
    // The number is still that of the last search that found a row, not the Q9 that failed.
    EXPECT_EQ(record.RequestNum(), "Q1");
    EXPECT_TRUE(record.MeanVel5().isEmpty());
    EXPECT_TRUE(record.Impression().isEmpty());
    EXPECT_EQ(record.ICA1(), typed(5, 1));
    // With no row the result date falls back to the current time; the minute allows for the time
    // between the search and this check.
    EXPECT_GE(record.ResultDate(), QDateTime::currentDateTime().addSecs(-60));
}

// ---- Saved, reopened and printed from the package picker ----

TEST_P(TranscranialTest, FromThePackagePickerSavedReopenedAsSavedAndPrinted)
{
    desk::installDeskWindows();
    QTemporaryDir folder;
    pdfPath = folder.filePath("transcranial.pdf");
    desk::frmExamPackages picker;
    picker.setPatExamID("PKT");
    picker.setShowRecord(false);
    picker.setPatHospNum("H1");
    picker.setPatIdNum("V1");
    picker.setPatRequestNum("Q1");
    picker.show();
    // Picks the scan's row and presses Select, as a person would. Clicks go to the viewport
    // because that is the part of a Qt item view that receives the mouse. It runs twice, and
    // nothing tells the picker in between that a result now exists.
    const auto select = [&] {
        auto* grid = picker.gridPackage;
        ASSERT_EQ(grid->TextMatrix(1, 4), "M");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 2).center());
        QTest::mouseClick(picker.cmdSelect, Qt::LeftButton);
    };
    int openings = 0;
    QStringList wrong;
    ws.onModal("frmTranscranialScan", [&](QWidget* w) {
        auto* f = static_cast<frmTranscranialScan*>(w);
        f->show();
        QApplication::setActiveWindow(f);
        // One handler serves both openings: the first enters and saves the study, the second
        // checks what comes back and prints it.
        if (++openings == 1) {
            EXPECT_TRUE(f->reader->name->text().isEmpty());
            EXPECT_EQ(f->gdTrans->CellText(5, 0), "     ICA");
            EXPECT_EQ(f->gdTrans->CellText(0, 2), "PSV/PDV = TAPV (cm/sec)");
            f->txtResultDate->setValue(QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
            enterStudy(*f);
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
            return 0;
        }
        // Every value as saved, each cell in its own place.
        for (int r = 1; r < 13; ++r)
            for (int c = 1; c < 7; ++c)
                if (f->gdTrans->CellText(r, c) != typed(r, c))
                    wrong << QStringLiteral("%1,%2").arg(r).arg(c);
        EXPECT_EQ(f->txtFileNum->text(), "F-12");
        EXPECT_EQ(f->txtReason->text(), "Dizzy spells");
        EXPECT_EQ(f->txtExtracFindings->toPlainText(), "extra's");
        EXPECT_EQ(f->txtImpression->toPlainText(), "Normal study");
        EXPECT_EQ(f->txtResultDate->Value().toDateTime().date(), QDate(2026, 12, 22));
        EXPECT_EQ(f->doctor->name->text(), "JOSE REYES");
        EXPECT_EQ(f->fellow->code->text(), "F1");
        EXPECT_EQ(f->txtTechnician->text().trimmed(), "DELA CRUZ, ANA M");
        // Print saves before it prints, which accounts for the second success message expected
        // below, and it leaves the form open.
        QTest::mouseClick(f->cmdPrint, Qt::LeftButton);
        EXPECT_TRUE(f->isVisible());
        f->close();
        return 0;
    });
    select();
    select();
    EXPECT_EQ(openings, 2);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(' ').toStdString();
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Data Successfully Saved.", "Data Successfully Saved."}));
    EXPECT_EQ(printed, QStringList{"Transcranial Ultrasonography"});
    // r5c6 and r12c1 come from the rows stored by the second call, so the report must show both
    // parts of the study. The apostrophe is left out of the search, so the match does not depend
    // on how the HTML writes it.
    for (const QString& text : {QString("TRANSCRANIAL DOPPLER SCAN"), QString("CRUZ"), QString("r5c6"), QString("r12c1"),
                                QString("Normal study"), QString("Dizzy spells"), QString("12/22/2026"), QString("F-12")})
        EXPECT_TRUE(html.contains(text)) << text.toStdString();
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    // The study was saved twice, by Save and by Print, and must still occupy one row.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamTranscranialDoppler"), 1);
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
}

TEST_P(TranscranialTest, TheDopplerLayoutSavedReopenedAndPrinted)
{
    open<frmTranscranial>("frmTranscranial", false, [&](frmTranscranial& f) {
        enterStudy(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    QStringList wrong;
    open<frmTranscranial>("frmTranscranial", true, [&](frmTranscranial& f) {
        // All 11 rows by 4 columns are compared, again by texts that carry their own position.
        for (int r = 1; r < 12; ++r)
            for (int c = 1; c < 5; ++c)
                if (f.gdTrans->CellText(r, c) != typed(r, c))
                    wrong << QStringLiteral("%1,%2").arg(r).arg(c);
        EXPECT_EQ(f.txtComments->toPlainText(), "comment");
        EXPECT_EQ(f.Label4_13->text(), "Mean Velocity(cm/s)");
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(' ').toStdString();
    EXPECT_EQ(printed, QStringList{"Transcranial Ultrasonography"});
    EXPECT_TRUE(html.contains("TRANSCRANIAL DOPPLER"));
    EXPECT_TRUE(html.contains("r11c2")) << html.toStdString();
    EXPECT_TRUE(html.contains("COLLATERAL PATHWAYS"));
}

TEST_P(TranscranialTest, PrintSaveAfterTheInquiryAsksAndYesPrintsWithoutSaving)
{
    // With this mode set, Print asks before going on; without it, as in the tests above, it saves
    // first.
    ws.session().gViewEditMode = "Y";
    openScan(false, [&](frmTranscranialScan& f) {
        enterStudy(f);
        // The answer is queued before the click, because the question is raised and answered while
        // the click is still being handled.
        ws.answerMessages({platform::ui::vbYes});
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(ws.messageTexts(), QStringList{"Do You want to Print Result without saving?"});
    EXPECT_EQ(printed, QStringList{"Transcranial Ultrasonography"});
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

TEST_P(TranscranialTest, TheTableHasExactlyItsDeclaredColumns)
{
    const auto& table = server::exam::transcranialTable();
    // The condition matches no row, yet the result still names its columns. The lists are compared
    // as a whole, so order counts as well as names, while letter case does not.
    const auto rows = ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table.name));
    QStringList declared, actual;
    for (const auto& column : table.columns)
        declared << column.name.toLower();
    for (const QString& column : rows.columns())
        actual << column.toLower();
    EXPECT_EQ(actual, declared);
}

// ---- The staff rows ----

TEST_P(TranscranialTest, ThePickersAndCodeBoxesWriteTheirNamesTheirOwnWay)
{
    // A middle name makes the two styles distinguishable: the reader's picker gives "DR.
    // SANTOS,ANA CRUZ", the fellow's "DR. ANA CRUZ SANTOS".
    ws.db().execute("UPDATE Build_File..tbCoDoctor SET MiddleName = 'CRUZ' WHERE DoctorID = 'R1'");
    // The doctor list opens on the name typed and picks its first match.
    ws.onModal("frmSearchList", [](QWidget* w) {
        QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
        // Passes the dialog's own outcome back to the code that opened it, so that a choice made
        // with Return counts as one.
        return static_cast<QDialog*>(w)->result();
    });
    openScan(false, [&](frmTranscranialScan& f) {
        QTest::keyClicks(f.reader->name, "SANTOS");
        QTest::mouseClick(f.reader->button, Qt::LeftButton);
        EXPECT_EQ(f.reader->name->text(), "DR. SANTOS,ANA CRUZ");
        EXPECT_EQ(f.reader->code->text(), "R1");
        // Enter in the fellow's code box runs its picker on its name box.
        QTest::keyClicks(f.fellow->name, "SANTOS");
        f.fellow->code->setFocus();
        QTest::keyClick(f.fellow->code, Qt::Key_Return);
        EXPECT_EQ(f.fellow->name->text(), "DR. ANA CRUZ SANTOS");
        EXPECT_EQ(f.fellow->code->text(), "R1");
        // The requesting doctor's code takes no typing; Enter looks its code up and moves on.
        f.doctor->code->setFocus();
        QTest::keyClicks(f.doctor->code, "X");
        EXPECT_EQ(f.doctor->code->text(), "D1");
        QTest::keyClick(f.doctor->code, Qt::Key_Return);
        // The lookup writes the name with its title, while a form reopened on the stored request
        // shows plain "JOSE REYES".
        EXPECT_EQ(f.doctor->name->text(), "DR. JOSE REYES");
        EXPECT_EQ(QApplication::focusWidget(), f.doctor->button);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(one(ws.db(), "SELECT CardioID FROM Cardio..tbHrtLogBook"), "R1");
    EXPECT_EQ(one(ws.db(), "SELECT CardioFellowID FROM Cardio..tbHrtLogBook"), "R1");
}

// ---- The hidden menu ----

TEST_P(TranscranialTest, TheWorklistsHiddenMenuChoiceOpensTheDopplerLayout)
{
    desk::installDeskWindows();
    ws.db().execute("UPDATE Cardio..tbHrtMaster SET FormType = 'D', ItemID = 'ECG01'");
    ws.session().gClientName = "ZUNA";
    desk::frmResultEntry& w = desk::frmResultEntry::instance();
    w.Form_Load();
    w.show();
    // The menu is absent from the menu bar, so its layout is reached here through the worklist and
    // not by a click on that menu.
    EXPECT_FALSE(w.menuBar->actions().contains(w.mnuTranscranial->menuAction()));
    QStringList opened;
    ws.onModal("frmTranscranial", [&](QWidget* f) {
        auto* form = static_cast<frmTranscranial*>(f);
        form->show();
        opened << form->windowTitle() << form->hospital->txtRequestNum->text() << QString::number(form->gdTrans->Rows())
               << QString::number(form->gdTrans->Cols());
        return 0;
    });
    // The echo pop-up dismissed, the pending choice of the hidden menu opens.
    w.mnuTalbern->trigger();
    // Scheduled before the key press, because the pop-up runs its own event loop and holds up the
    // lines after it. The timer fires inside that loop and presses Escape; if no menu is open, it
    // does nothing.
    QTimer::singleShot(0, [] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    w.mfgrdPatient->setCurrentCell(1, 0);
    QTest::keyClick(w.mfgrdPatient, Qt::Key_Return);
    // The worklist is one shared window that outlives the test, so it is hidden again.
    w.hide();
    // Twelve rows and five columns are the 11 by 4 measurement cells plus the heading row and the
    // label column.
    EXPECT_EQ(opened, (QStringList{"Transcranial Ultrasonology", "Q1", "12", "5"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, TranscranialTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting cerebrovascular package, processed on the result
// worklist, opens its picker, whose scan opens this form on its request.
class TranscranialDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    TranscranialDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        desk::installDeskWindows();
        installCerebroForms();
    }
    // Done in the destructor so that the shared worklist is hidden even when a test stops early.
    ~TranscranialDemoTest() override { desk::frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

TEST_P(TranscranialDemoTest, TheWorklistsCerebrovascularPackageReachesTheScanForm)
{
    // Gathers what each window on the way shows, in the order they open, so one comparison at the
    // end covers both the route and the data handed along it.
    QStringList road;
    ws.onModal("frmExamPackages", [&](QWidget* w) {
        auto* picker = static_cast<desk::frmExamPackages*>(w);
        picker->show();
        auto* grid = picker->gridPackage;
        // The row is found by its form type in column 4, not by position, so other items in the
        // package do not matter.
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 4) == "M") {
                road << grid->TextMatrix(r, 3);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(r, 2).center());
            }
        QTest::mouseClick(picker->cmdSelect, Qt::LeftButton);
        return 0;
    });
    ws.onModal("frmTranscranialScan", [&](QWidget* w) {
        auto* f = static_cast<frmTranscranialScan*>(w);
        f->show();
        road << f->hospital->txtRequestNum->text() << f->patient->txtLname->text() << f->doctor->name->text() << f->txtPhoneNum->text();
        return 0;
    });
    desk::frmResultEntry& worklist = desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    // The row must be current before Return is pressed, since that key acts on the current row. If
    // no row carries the number, the expected list at the end will not match.
    for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
        if (worklist.mfgrdPatient->TextMatrix(r, 5) == "TC000001")
            worklist.mfgrdPatient->setCurrentCell(r, 0);
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    EXPECT_EQ(road, (QStringList{"TRANSCRANIAL DOPPLER SCAN", "TC000001", "PASCUAL", "JOSE REYES", "0917-555-1018"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, TranscranialDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
