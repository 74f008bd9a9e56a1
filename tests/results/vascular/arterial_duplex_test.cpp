// The arterial duplex scan of the legs, a form nothing in the program opens,
// opened here as an opener would (by name from the registry, then the
// standard opening) and driven as a technician drives it: what a save sends
// in which position, what a stored result shows and passes back, the "T"
// patients' admission date, the one report and its failure, and the saves
// that fail.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/rich_text_box.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "results/vascular/frm_arterial_duplex.h"
#include "results/vascular/frm_arterial_upper.h"
#include "arterial_fixture.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using arterial_test::texts;
using arterial_test::type;
using results_test::count;
using results_test::one;
using support::CallRecorder;

// The result date used by each filled form. Its seconds are zero, so it survives the "2026-12-22
// 14:05" form the save is compared with and equals the picker's value when the stored result is
// reopened.
const QDateTime kPicked(QDate(2026, 12, 22), QTime(14, 5));

// Each test runs once per database backend, on its own workstation with a seeded request Q1. Tests
// drive the form through open(), then check the recorded procedure calls, the tables, the messages
// and what reached the report viewer.
class ArterialDuplexTest : public ::testing::TestWithParam<support::Backend> {
protected:
    ArterialDuplexTest() : ws(support::onBackend(GetParam()))
    {
        results_test::seedRequest(ws.db());
        // The reports folder is a global setting, so the print test may point it elsewhere and the
        // destructor clears it for the tests that follow.
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installArterialForms();
        // Takes the place of the report viewer's modal loop: it notes the window title and the
        // report's HTML and returns at once. A missing report adds an empty string, so the two
        // lists grow together.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            printed << w->windowTitle();
            html << (ws.session().gReport ? ws.session().gReport->html() : QString());
            return 0;
        });
    }
    ~ArterialDuplexTest() override { platform::report::setReportsFolder({}); }

    // Made by name and opened as the result forms are; true when the form
    // was still open after the script.
    bool open(bool showRecord, const std::function<void(frmArterialDuplex&)>& act, const QString& hospNum = "H1")
    {
        // Starts false, so a form that never reaches its modal loop counts as not open.
        bool stillOpen = false;
        // The handler holds this call's locals and act by reference, so it is good only while
        // open() is running. It must be installed before openResultForm, which is what runs it.
        ws.onModal("frmArterialDuplex", [&](QWidget* w) {
            auto* f = static_cast<frmArterialDuplex*>(w);
            f->show();
            // Focus and key events in the scripts need an active window, so the form is shown and
            // activated before act runs.
            QApplication::setActiveWindow(f);
            act(*f);
            // Visibility is read before close(), which would hide the form and make the answer
            // false each time.
            stillOpen = f->isVisible();
            f->close();
            return 0;
        });
        auto form = ResultForms::make("frmArterialDuplex");
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; the if below keeps a null form from being dereferenced.
        EXPECT_NE(form, nullptr);
        if (form)
            openResultForm(*form, {std::nullopt, showRecord, hospNum, "V1", "Q1"});
        return stillOpen;
    }

    // Gives each input its own value, so that a value sent in the wrong position shows. The
    // apostrophes are deliberate: they are expected to be stored as backquotes.
    static void fillEverything(frmArterialDuplex& f)
    {
        f.txtResultDate->setValue(kPicked);
        f.reader->code->setFocus();
        QTest::keyClicks(f.reader->code, "R1");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        QTest::keyClicks(f.txtFileNum, "F7");
        // Typed although expectedStudy() holds no "TAPE": a new result must send an empty tape
        // number.
        QTest::keyClicks(f.txtTapeNum, "TAPE");
        QTest::keyClicks(f.txtReason, "reason's");
        // In column order. With the row number appended, row 2, column 3 gets "rw2" and row 5,
        // column 4 gets "lw5". Row 0 and column 0 hold captions, so both loops start at 1.
        const char* kinds[4] = {"rf", "lf", "rw", "lw"};
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 4; ++c)
                type(*f.grdResult, r, c, QStringLiteral("%1%2").arg(kinds[c - 1]).arg(r));
        QTest::keyClicks(f.rtfDuplexResult, "duplex's");
        QTest::keyClicks(f.rtfImpression, "impression");
    }

    support::Workstation ws;
    QStringList printed, html;
};

// Typed from the procedure's own list; the tape number and the referring
// physician as the record holds them.
QStringList expectedStudy(const QString& tape = "", const QString& referring = "")
{
    // Six leading values, then 6 x 4 cells, then two texts make the 32 parameters. The result date
    // is at index 3.
    QStringList e{"Q1", "F7", tape, "2026-12-22 14:05", referring, "reason`s"};
    // Row by row, so the cell at row r, column c lands at index 6 + (r - 1) * 4 + (c - 1); row 2,
    // column 3 gives 6 + 4 + 2 = 12.
    for (int artery = 1; artery <= 6; ++artery)
        for (const char* kind : {"rf", "lf", "rw", "lw"})
            e << QStringLiteral("%1%2").arg(kind).arg(artery);
    e << "duplex`s" << "impression";
    return e;
}

TEST_P(ArterialDuplexTest, ASaveSendsTheTwelveLogBookValuesAndTheThirtyTwoOfTheStudyInTheirPlaces)
{
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("Cardio..sp_HrtExamArterialDuplex");
    const bool stillOpen = open(false, [&](frmArterialDuplex& f) {
        // Its letter is kept and handed back; the log book takes the request's.
        f.setFormType("Z");
        EXPECT_EQ(f.FormType(), "Z");
        EXPECT_FALSE(f.cmdVerify->isVisible());
        EXPECT_FALSE(f.chkForm1->isVisible());
        EXPECT_EQ(f.windowTitle(), "Arterial Duplex");
        fillEverything(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // A successful Save closes the form, whereas Print leaves it open.
    EXPECT_FALSE(stillOpen);
    // Fatal, because the next check indexes the first call.
    ASSERT_EQ(logBook.calls.size(), 1);
    EXPECT_EQ(texts(logBook.calls[0]),
              (QStringList{"0", "H1", "V1", "Q1", "ECG01", "12/20/2026", "2026-12-22 14:05", "O", "1001", "D1", "I", "R1"}));
    ASSERT_EQ(study.calls.size(), 1);
    const QStringList sent = texts(study.calls[0]);
    // A new result's tape number and referring physician are empty, whatever "Tape #" holds.
    EXPECT_EQ(sent, expectedStudy());
    // texts() turns each value into a string, so only this check tells a real date and time from
    // text that looks the same.
    EXPECT_EQ(study.calls[0][3].metaType().id(), QMetaType::QDateTime);
    // Cell (2, 3) is the superficial femoral artery's right wave.
    EXPECT_EQ(sent[12], "rw2");
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    auto& db = ws.db();
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'Q1'"), "W");
    EXPECT_EQ(one(db, "SELECT DuplexResults FROM Cardio..tbHrt_ExamArterialDuplex"), "duplex`s");
}

TEST_P(ArterialDuplexTest, AStoredResultShowsItsValuesAndPassesItsTapeNumberAndReferringPhysicianBack)
{
    open(false, [&](frmArterialDuplex& f) {
        fillEverything(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    auto& db = ws.db();
    // Values that the form did not type, so they can only come back from the record. The NULL
    // impression must show as an empty box.
    db.execute("UPDATE Cardio..tbHrt_ExamArterialDuplex SET TapeNum = 'T9', ReferringPhysician = 'DR. X', Impression = NULL");
    // The first save left the status at "W"; setting it to "X" makes a second write of "W"
    // visible.
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    // Created after the first save, so that they see only the calls of the second.
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("Cardio..sp_HrtExamArterialDuplex");
    open(true, [&](frmArterialDuplex& f) {
        EXPECT_EQ(f.txtFileNum->text(), "F7");
        EXPECT_EQ(f.txtReason->text(), "reason`s");
        EXPECT_EQ(f.txtResultDate->Value().toDateTime(), kPicked);
        EXPECT_EQ(f.reader->code->text(), "R1");
        EXPECT_EQ(f.grdResult->CellText(5, 4), "lw5");
        EXPECT_EQ(f.rtfDuplexResult->Text(), "duplex`s");
        EXPECT_TRUE(f.rtfImpression->Text().isEmpty());
        // The captions, which take no typing.
        EXPECT_EQ((QStringList{f.grdResult->CellText(0, 1), f.grdResult->CellText(0, 2), f.grdResult->CellText(4, 0),
                               f.grdResult->CellText(5, 0)}),
                  (QStringList{"Right", "Left", "Poplitial", "Postirior Tibial"}));
        type(*f.grdResult, 4, 0, "x");
        EXPECT_EQ(f.grdResult->CellText(4, 0), "Poplitial");
        // The impression was set to NULL above, so it is typed again for the full expected list to
        // hold.
        QTest::keyClicks(f.rtfImpression, "impression");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(logBook.calls.size(), 1);
    // The first log book value is "1" for a stored result and "0" for a new one.
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    ASSERT_EQ(study.calls.size(), 1);
    EXPECT_EQ(texts(study.calls[0]), expectedStudy("T9", "DR. X"));
    // A stored result's save changes no status.
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'Q1'"), "X");
    // Still one row: saving again updates the study instead of adding another.
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamArterialDuplex"), 1);
}

TEST_P(ArterialDuplexTest, APatientNumberOfTheTSeriesShowsTheTransactionDateAsItsAdmissionDate)
{
    ws.db().execute("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, DoctorID, UserID, PatientType, TransDate) "
                    "VALUES ('Q1', 'T1', 'V1', 'ECG01', 'D1', '1001', 'O', '2026-12-19 09:00:00')");
    struct Case {
        bool showRecord;
        const char* hospNum;
        const char* admissionDate;
    };
    // With the same log book row present, a new result shows the date alone, 12/20/2026, while a
    // stored one shows the row's TransDate with its time. The lower-case "t1" shows nothing, so
    // the series letter is case-sensitive.
    for (const Case& c : {Case{false, "T1", "12/20/2026"}, Case{true, "T1", "12/19/2026 09:00:00 AM"}, Case{false, "t1", ""}}) {
        SCOPED_TRACE(std::string(c.hospNum) + (c.showRecord ? " stored" : " new"));
        QString shown;
        open(c.showRecord, [&](frmArterialDuplex& f) { shown = f.hospital->txtAdmDate->text(); }, c.hospNum);
        EXPECT_EQ(shown, c.admissionDate);
    }
}

// The occupation comes from the patient master or from the walk-in patient's
// row; the box takes no typing and the save never carries it.
TEST_P(ArterialDuplexTest, TheOccupationOfAMasterOrWalkInPatientShowsLockedAndIsNeverSaved)
{
    ws.db().execute("UPDATE Patient_Data..tbMaster SET Occupation = 'TEACHER' WHERE HospNum = 'H1'");
    ws.db().execute("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, Age, Sex, Occupation) "
                    "VALUES ('W5', 'REYES', 'ANA', '41', 'F', 'FARMER'), ('W6', 'LIM', 'JOSE', '50', 'M', NULL)");
    // H1 has its occupation in the master, W5 and W6 in the walk-in table; W6 has NULL there and
    // must show an empty box.
    for (const auto& [hospNum, occupation] : {std::pair{"H1", "TEACHER"}, std::pair{"W5", "FARMER"}, std::pair{"W6", ""}}) {
        SCOPED_TRACE(hospNum);
        CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("Cardio..sp_HrtExamArterialDuplex");
        open(
            false,
            [&](frmArterialDuplex& f) {
                EXPECT_EQ(f.txtOccupation->text(), occupation);
                f.txtOccupation->setFocus();
                QTest::keyClicks(f.txtOccupation, "CLERK");
                EXPECT_EQ(f.txtOccupation->text(), occupation) << "locked";
                fillEverything(f);
                QTest::mouseClick(f.cmdSave, Qt::LeftButton);
            },
            hospNum);
        ASSERT_EQ(study.calls.size(), 1);
        EXPECT_EQ(texts(study.calls[0]), expectedStudy());
        ASSERT_EQ(logBook.calls.size(), 1);
        // An empty occupation is skipped, since contains() would then match an empty value in the
        // call and prove nothing.
        if (*occupation) {
            EXPECT_FALSE(texts(logBook.calls[0]).contains(QLatin1String(occupation)));
        }
        // All three patients save under request Q1, so the rows and messages of one are removed
        // before the next opens.
        ws.db().execute("DELETE FROM Cardio..tbHrtLogBook");
        ws.db().execute("DELETE FROM Cardio..tbHrt_ExamArterialDuplex");
        ws.clearMessages();
    }
}

TEST_P(ArterialDuplexTest, PrintSavesWithoutAskingThenPrintsAndAFailedPrintSaysSoWithTheResultSaved)
{
    ws.session().gViewEditMode = QStringLiteral("Y");
    bool stillOpen = open(false, [&](frmArterialDuplex& f) {
        fillEverything(f);
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
    });
    EXPECT_TRUE(stillOpen);
    // Exactly one message: the save was reported, and no question came before it.
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(printed, QStringList{"Arterial Duplex"});
    ASSERT_EQ(html.size(), 1);
    // "Popliteal" is the report's own spelling; the grid's caption is "Poplitial". The two are
    // checked separately and must not be made to agree here alone.
    for (const char* text : {"ARTERIAL DUPLEX SCAN", "CRUZ, PEDRO LIM", "Popliteal", "rf1", "lw6", "duplex`s", "impression", "reason`s"})
        EXPECT_TRUE(html[0].contains(text)) << text;
    // Without its template the result is still saved, and the form says it was not printed.
    QTemporaryDir empty;
    // The folder exists but holds no template, so the save can succeed while the printing after it
    // fails.
    platform::report::setReportsFolder(empty.path());
    ws.clearMessages();
    printed.clear();
    stillOpen = open(true, [&](frmArterialDuplex& f) { QTest::mouseClick(f.cmdPrint, Qt::LeftButton); });
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(printed.isEmpty());
    // Only the first and last messages are fixed: the save is reported first, the failed print
    // last. Others may come between them.
    ASSERT_GE(ws.messages().size(), 2u);
    EXPECT_EQ(ws.messages().front().text, "Data Successfully Saved.");
    EXPECT_EQ(ws.messages().back().text, "The result was saved, but it could not be printed.");
    EXPECT_EQ(ws.messages().back().title, "Message");
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamArterialDuplex"), 1);
}

TEST_P(ArterialDuplexTest, AFailureAtAnyCallOrAtCommitKeepsTheFormOpenWithNothingWrittenOrPrinted)
{
    auto& db = ws.db();
    support::installCommitFault(db);
    const char* const study = "Cardio..sp_HrtExamArterialDuplex";
    // A copy of the registered procedure, needed both to build the faulty variants and to put the
    // real one back after each case.
    const platform::db::Procedure real = *platform::db::findProcedure(study);
    // Each case uses one of two ways to fail: failing names a procedure to break, or, when it is
    // null, studyCall replaces the study's procedure. The why text must appear in the message; it
    // is empty for the named procedures, where contains() is true and only the message's opening
    // is really tested.
    struct Case {
        std::string name;
        const char* failing;
        std::optional<platform::db::Procedure> studyCall;
        QString why;
    };
    std::vector<Case> cases;
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", study, "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
        cases.push_back({procedure, procedure, std::nullopt, {}});
    for (const auto& fault : support::saveFaults(real))
        cases.push_back({fault.name, nullptr, fault.procedure, QString::fromLatin1(fault.why)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the if so that the failure lasts through both buttons.
        std::optional<support::FailingProcedure> failing;
        if (c.failing)
            failing.emplace(QString::fromLatin1(c.failing));
        else
            platform::db::registerProcedure(study, *c.studyCall);
        ws.clearMessages();
        printed.clear();
        for (const char* button : {"cmdSave", "cmdPrint"}) {
            QString kept;
            const bool stillOpen = open(false, [&](frmArterialDuplex& f) {
                type(*f.grdResult, 1, 1, "kept");
                QTest::mouseClick(f.findChild<QPushButton*>(button), Qt::LeftButton);
                // Read after the click and before the form closes, to show that a failed save
                // leaves the typed cell alone.
                kept = f.grdResult->CellText(1, 1);
            });
            EXPECT_TRUE(stillOpen) << button;
            EXPECT_EQ(kept, "kept");
        }
        // The failure is lifted before the real procedure is registered, so the registry ends with
        // the real one whichever way the case failed. Without this, the fault would carry over
        // into later cases and tests.
        failing.reset();
        platform::db::registerProcedure(study, real);
        EXPECT_TRUE(printed.isEmpty());
        // One message for each of the two buttons.
        ASSERT_EQ(ws.messages().size(), 2u);
        for (const auto& m : ws.messages()) {
            EXPECT_TRUE(m.text.startsWith("Data Not Successfully Saved.")) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(c.why)) << m.text.toStdString();
        }
        // Both tables stay empty and the status stays "X" whichever call failed, so work done by
        // earlier calls of the same save must be rolled back. This also leaves the next case a
        // clean start.
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, "Cardio..tbHrt_ExamArterialDuplex"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'Q1'"), "X");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ArterialDuplexTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
