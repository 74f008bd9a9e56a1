// The arterial study of both arms, driven as a technician drives it: what a
// save sends in which position, what a stored result shows again, what a new
// result keeps of an earlier one (nothing), when the evaluation diagram hands
// its values back, the result date's refusal, the two reports and the view
// question, the saves that fail, and the road from the package exam picker.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_entry.h"
#include "results/desk/frm_exam_packages.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/install.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "results/vascular/cls_arterial_upper.h"
#include "results/vascular/frm_arterial_upper.h"
#include "results/vascular/frm_arterial_upper_diagram.h"
#include "server/exam_tables/exam_arterial.h"
#include "arterial_fixture.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using support::CallRecorder;
using arterial_test::texts;
using arterial_test::type;

// Drives the arms' form and its separate evaluation diagram with mouse and key events on the
// database backends the support code lists. A test passes a script to open(), and evaluate() runs
// a second one inside it when the diagram appears. What the diagram holds reaches the form's save
// through OK alone, and much of the code checks that hand-over. The record object is shared
// between forms, so other tests load one result and look for traces of it in the next. Recorded
// calls are compared by position, and the tables are queried afterwards.
const QDateTime kPicked(QDate(2026, 12, 22), QTime(14, 5));

// The choices of the sixteen triples (0 Normal, 1 Abnormal, 2 Absent, -1 none), right arm first.
using Choices = std::array<int, 16>;
// The choices run 0, 1, 2 and repeat, so neighbouring triples differ and a value moved by one
// place is noticed. Triples 0 to 7 are the right arm and 8 to 15 the left; a save sends them as A,
// B and C.
const Choices kChoices = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0};

QString cell(platform::ui::GridEntry& grid, int row, int col) { return grid.CellText(row, col); }

// Reads the buttons, not the record. A triple with nothing checked gives -1, the same mark that
// fillDiagram takes as leave alone.
Choices shown(frmArterialUpperDiagram& d)
{
    Choices out;
    for (int k = 0; k < 16; ++k) {
        out[k] = -1;
        for (int c = 0; c < 3; ++c)
            if (d.optDop1[3 * k + c]->isChecked())
                out[k] = c;
    }
    return out;
}

// Seeds a package request holding the arms' study, and keeps the helpers that open and fill both
// windows. A test body runs once for each backend.
class ArterialUpperTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // seedRequest must come first, since the UPDATE statements below rewrite its rows. Forms and
    // report folder are set up before any script needs them.
    ArterialUpperTest() : ws(support::onBackend(GetParam()))
    {
        auto& db = ws.db();
        results_test::seedRequest(db);
        // Q1 and Q2 are peripheral arterial packages holding the study of the arms.
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, isPackage) VALUES ('PKA', 'ARTERIAL PACKAGE', NULL, 1), "
                   "('AU01', 'ARTERIAL UPPER EXTREMITY', 'E', 0)");
        // Puts the exam AU01 into the package PKA, which is where the picker gets the row with
        // form type E.
        db.execute("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc) VALUES ('PKA', 'HS', 'AU01', 'ARTERIAL UPPER EXTREMITY')");
        // Without a WHERE this reaches every request seeded so far; Q2 is added after it and
        // brings its own item.
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'PKA', FormType = NULL");
        db.execute("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, DoctorID, PatientType, RefNum, RequestStatus, TransDate) "
                   "VALUES ('Q2', 'H1', 'V1', 'PKA', 'D1', 'O', 'C2H', 'X', '2026-12-21 09:00:00')");
        db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'PKA'");
        db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'PKA'");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installArterialForms();
        // Replaces looking at a report by noting its title and HTML. A missing report adds an
        // empty text, so the two lists stay in step.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            printed << w->windowTitle();
            html << (ws.session().gReport ? ws.session().gReport->html() : QString());
            return 0;
        });
    }
    // Undoes the folder setting, which is kept by the report code and would otherwise outlive the
    // test.
    ~ArterialUpperTest() override { platform::report::setReportsFolder({}); }

    // Opens the form as the package picker does, the script acting on it
    // shown; true when the form was still open after the script.
    bool open(bool showRecord, const std::function<void(frmArterialUpper&)>& act, const QString& request = "Q1")
    {
        // Remains false if the form never appears, so a test that expects an open form fails in
        // that case.
        bool stillOpen = false;
        ws.onModal("frmArterialUpper", [&](QWidget* w) {
            auto* f = static_cast<frmArterialUpper*>(w);
            f->show();
            // Grid typing goes to the widget with focus, and that is looked up in the active
            // window.
            QApplication::setActiveWindow(f);
            act(*f);
            // Noted before the close() below hides the form in any case.
            stillOpen = f->isVisible();
            f->close();
            return 0;
        });
        // Reported with EXPECT and guarded by an if, because an ASSERT can't return from a
        // function that has a result.
        auto form = ResultForms::make("frmArterialUpper");
        EXPECT_NE(form, nullptr);
        if (form)
            openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", request});
        return stillOpen;
    }

    // The diagram as the Evaluation button opens it, the script acting on it shown.
    void evaluate(frmArterialUpper& f, const std::function<void(frmArterialUpperDiagram&)>& act)
    {
        // Guards against silence: if the button opened no diagram, the checks inside the script
        // would never run and nothing else would report it.
        bool ran = false;
        ws.onModal("frmArterialUpperDiagram", [&](QWidget* w) {
            auto* d = static_cast<frmArterialUpperDiagram*>(w);
            d->show();
            act(*d);
            ran = true;
            // Hidden first, then the dialog's result is passed on as the modal's answer. OK and
            // reject set that result, so the form can tell them apart.
            d->hide();
            return d->result();
        });
        // The click returns after the diagram's script has finished, so ran can be tested on the
        // next line.
        QTest::mouseClick(f.cmdEvaluation, Qt::LeftButton);
        EXPECT_TRUE(ran);
    }
    // Clicks the choices, types the fingers and the interpretation, and presses OK.
    static void fillDiagram(frmArterialUpperDiagram& d, const Choices& choices, const QString& suffix)
    {
        // A choice of -1 clicks nothing. Otherwise triple 2 with choice 2 clicks button 3 * 2 + 2
        // = 8.
        for (int k = 0; k < 16; ++k)
            if (choices[k] >= 0)
                QTest::mouseClick(d.optDop1[3 * k + choices[k]], Qt::LeftButton);
        // The suffix marks one filling apart from another: with "1" the right finger reads RF1.
        QTest::keyClicks(d.RFinger, "RF" + suffix);
        QTest::keyClicks(d.LFinger, "LF" + suffix);
        // With an empty suffix the text ends in a space, and later checks expect "second " with
        // it, so trimming it on the way would be noticed.
        QTest::keyClicks(d.txtInterpretation2, "second " + suffix);
        // OK is part of the filling, since values left in the diagram without it are dropped.
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    }
    // Every value of the form typed, distinct from all others; the diagram's too.
    void fillEverything(frmArterialUpper& f, const QString& suffix = "")
    {
        // Runs inside open()'s script and opens the diagram itself, so it isn't static as
        // fillDiagram is: it needs the workstation.
        f.txtResultDate->setValue(kPicked);
        f.reader->code->setFocus();
        // The code is confirmed with Return and is expected as R1 in the log book call and in a
        // reopened form.
        QTest::keyClicks(f.reader->code, "R1");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        QTest::keyClicks(f.txtFileNum, "F7" + suffix);
        const char* kinds[4] = {"rv", "rw", "lv", "lw"};
        // Artery n stands in grid row 2 * n - 1, so the five arteries use rows 1, 3, 5, 7 and 9.
        // The fourth one's left waveform, "lw4", is therefore typed into row 7, column 4.
        for (int n = 1; n <= 5; ++n)
            for (int c = 1; c <= 4; ++c)
                type(*f.gdDetails, 2 * n - 1, c, QStringLiteral("%1%2%3").arg(kinds[c - 1]).arg(n).arg(suffix));
        // The apostrophe would close a quoted SQL text, so it tests that names are stored as
        // typed.
        QTest::keyClicks(f.txtTechnologist, "TECH O'NE" + suffix);
        f.SSTab1->setCurrentIndex(1);
        QTest::keyClicks(f.txtRemarks, "comment's" + suffix);
        QTest::keyClicks(f.txtInterpretation, "interpretation" + suffix);
        // The diagram is opened last, with the form's own fields already filled; they must still
        // be there when it closes.
        evaluate(f, [&](frmArterialUpperDiagram& d) { fillDiagram(d, kChoices, suffix); });
    }

    // One workstation for each test, with its own database, session, scripts and messages.
    support::Workstation ws;
    // Reports in the order they were printed, with the same index in both lists. Loops clear the
    // titles between cases.
    QStringList printed, html;
};

// ---- Positions, typed from the procedures' own lists ----

TEST_P(ArterialUpperTest, ASaveSendsFourteenLogBookValuesAndTheFortyFourOfTheStudyInTheirPlaces)
{
    // Both must be in place before the click on Save, as they note calls while they happen.
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("sp_HrtExamArterialUpper");
    const bool stillOpen = open(false, [&](frmArterialUpper& f) {
        fillEverything(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // A successful save closes the form by itself.
    EXPECT_FALSE(stillOpen);
    ASSERT_EQ(logBook.calls.size(), 1);
    // The fellow always empty, the technologist as typed.
    EXPECT_EQ(texts(logBook.calls[0]), (QStringList{"0", "H1", "V1", "Q1", "PKA", "12/20/2026", "2026-12-22 14:05", "O", "1001", "D1", "",
                                                    "R1", "", "TECH O'NE"}));
    ASSERT_EQ(study.calls.size(), 1);
    // Counted from 0: the request and file number are 0 and 1, the four grid columns 2 to 21 with
    // five arteries each, the codes 22 to 37, the two texts 38 and 39, the date 40, and the
    // diagram's text and fingers 41 to 43.
    const QStringList expected{
        "Q1",  "F7",  "rv1", "rv2", "rv3", "rv4", "rv5", "rw1", "rw2", "rw3", "rw4", "rw5", "lv1", "lv2", "lv3", "lv4", "lv5",
        "lw1", "lw2", "lw3", "lw4", "lw5",
        // Right arm, arteries 1 to 8, then the left arm.
        "A", "B", "C", "A", "B", "C", "A", "B", "C", "A", "B", "C", "A", "B", "C", "A",
        "comment's", "interpretation", "2026-12-22 14:05", "second ", "RF", "LF"};
    EXPECT_EQ(texts(study.calls[0]), expected);
    // The comparison above works on texts, where a date and a string look alike, so the type is
    // checked here.
    EXPECT_EQ(study.calls[0][40].metaType().id(), QMetaType::QDateTime);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    auto& db = ws.db();
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'Q1'"), "W");
    // One of the two nurse log book rows seeded with status X goes to W.
    EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);
    EXPECT_EQ(one(db, "SELECT Doctor2 FROM Cardio..tbHrtLogBook"), "TECH O'NE");
    EXPECT_EQ(one(db, "SELECT CardioFellowID FROM Cardio..tbHrtLogBook"), "");
    // The stored result date keeps its time of day on either backend.
    EXPECT_EQ(db.query("SELECT ResultDate FROM tbHrt_ExamArterialUpper").first().dateTime(u"ResultDate"), kPicked);
}

TEST_P(ArterialUpperTest, AStoredResultShowsEveryValueAsSavedAndSavesThemAgainInTheSamePlaces)
{
    open(false, [&](frmArterialUpper& f) {
        fillEverything(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // Made after the first save, so that the counts below concern the second one.
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("sp_HrtExamArterialUpper");
    // Another request's study fills the shared record in between.
    clsArterialUpper::shared().SearchArterialUpper("Q2");
    // Opened as a stored result, so the form has to load Q1 again although the shared record was
    // just searched for another request.
    open(true, [&](frmArterialUpper& f) {
        EXPECT_EQ(f.txtFileNum->text(), "F7");
        EXPECT_EQ(f.txtResultDate->Value().toDateTime(), kPicked);
        EXPECT_EQ(f.txtTechnologist->text(), "TECH O'NE");
        EXPECT_EQ(f.txtRemarks->toPlainText(), "comment's");
        EXPECT_EQ(f.txtInterpretation->toPlainText(), "interpretation");
        EXPECT_EQ(f.reader->code->text(), "R1");
        EXPECT_EQ(cell(*f.gdDetails, 1, 1), "rv1");
        // Row 9 is the fifth artery, since 2 * 5 - 1 = 9, hence "rw5".
        EXPECT_EQ(cell(*f.gdDetails, 9, 2), "rw5");
        EXPECT_EQ(cell(*f.gdDetails, 5, 3), "lv3");
        EXPECT_EQ(cell(*f.gdDetails, 7, 4), "lw4");
        evaluate(f, [&](frmArterialUpperDiagram& d) {
            EXPECT_EQ(shown(d), kChoices);
            EXPECT_EQ(d.RFinger->text(), "RF");
            EXPECT_EQ(d.LFinger->text(), "LF");
            EXPECT_EQ(d.txtInterpretation2->toPlainText(), "second ");
            // Closed without OK, so the codes in the next save must come from the loaded record
            // and not from the diagram.
            d.close();
        });
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(study.calls.size(), 1);
    // Leaves out index 40, the result date, which is compared as a date just after. The other 43
    // values must match.
    EXPECT_EQ(texts(study.calls[0]).mid(0, 40) + texts(study.calls[0]).mid(41),
              (QStringList{"Q1",  "F7",  "rv1", "rv2", "rv3", "rv4", "rv5", "rw1", "rw2", "rw3", "rw4", "rw5", "lv1", "lv2", "lv3",
                           "lv4", "lv5", "lw1", "lw2", "lw3", "lw4", "lw5", "A",   "B",   "C",   "A",   "B",   "C",   "A",   "B",
                           "C",   "A",   "B",   "C",   "A",   "B",   "C",   "A",   "comment's", "interpretation", "second ", "RF", "LF"}));
    EXPECT_EQ(study.calls[0][40].toDateTime(), kPicked);
    ASSERT_EQ(logBook.calls.size(), 1);
    // 1 marks a result that was already stored; a new one sends 0.
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    // The second save must change the row it loaded, not add another.
    EXPECT_EQ(count(ws.db(), "tbHrt_ExamArterialUpper"), 1);
}

// ---- What a new result keeps of an earlier one ----

TEST_P(ArterialUpperTest, ANewResultAfterAStoredOneShowsAndSavesNothingOfIt)
{
    // Stores a complete result for Q1, so there is a value in every field that could leak into the
    // next form.
    open(false, [&](frmArterialUpper& f) {
        fillEverything(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // The earlier result opened again fills the shared record with its values.
    open(true, [&](frmArterialUpper& f) { EXPECT_EQ(f.txtFileNum->text(), "F7"); });
    // Both earlier openings are over, so the single call recorded from here on is that of Q2.
    CallRecorder study("sp_HrtExamArterialUpper");
    open(false, [&](frmArterialUpper& f) {
        EXPECT_TRUE(f.txtFileNum->text().isEmpty());
        EXPECT_TRUE(cell(*f.gdDetails, 1, 1).isEmpty());
        EXPECT_TRUE(f.txtTechnologist->text().isEmpty());
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    }, "Q2");
    ASSERT_EQ(study.calls.size(), 1);
    const QStringList sent = texts(study.calls[0]);
    EXPECT_EQ(sent[0], "Q2");
    // Positions count from 1 here, as in the procedure's list. The file number is 2 and the result
    // date 41, which a new result does send, so it is left out.
    for (int position = 2; position <= 44; ++position)
        if (position != 41) {
            // Turns the position into a list index; the message names the position and the value
            // that leaked.
            EXPECT_TRUE(sent[position - 1].isEmpty()) << position << " " << sent[position - 1].toStdString();
        }
    // Opened afterwards, the diagram of the new result shows nothing chosen.
    open(false, [&](frmArterialUpper& f) {
        evaluate(f, [&](frmArterialUpperDiagram& d) {
            // All sixteen triples must be without a choice, not on Normal: the diagram has no
            // default.
            Choices none;
            none.fill(-1);
            EXPECT_EQ(shown(d), none);
            EXPECT_TRUE(d.RFinger->text().isEmpty());
            EXPECT_TRUE(d.txtInterpretation2->toPlainText().isEmpty());
            d.close();
        });
    }, "Q2");
}

// Works on the shared record directly. A search changes the values that belong to the stored row,
// whether or not a row is found; the ones outside it keep what they had.
TEST_P(ArterialUpperTest, ASearchWithoutARowEmptiesTheStoredValuesAndLeavesTheRest)
{
    clsArterialUpper& r = clsArterialUpper::shared();
    r.setRequestNum("KEPT");
    r.setFileNum("F");
    // Given as a number on purpose: the Doppler values take any type, and the search must still
    // leave an empty text.
    r.setDoplerR7(3);
    r.setInterpretation2("I2");
    r.setWave1("W1");
    r.setRVelocity6("V6");
    // One second earlier, so that a date cut to whole seconds still passes the check below.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // Returns false for a number no row has. The request number is kept, while the file number,
    // code and interpretation are emptied.
    EXPECT_FALSE(r.SearchArterialUpper(" NONE "));
    EXPECT_EQ(r.RequestNum(), "KEPT");
    EXPECT_TRUE(r.FileNum().isEmpty());
    EXPECT_TRUE(r.DoplerR7().toString().isEmpty());
    EXPECT_TRUE(r.Interpretation2().isEmpty());
    EXPECT_GE(r.ResultDate(), before);
    // Set before the search and unchanged after it, because a search doesn't touch these two
    // values.
    EXPECT_EQ(r.Wave1(), "W1");
    EXPECT_EQ(r.RVelocity6(), "V6");
    // A generic value keeps the text of what it was given.
    r.setDoplerL8(3);
    EXPECT_EQ(r.DoplerL8().toString(), "3");
    // A row of nulls loads as empty text; a number with spaces finds its row.
    ws.db().execute("INSERT INTO tbHrt_ExamArterialUpper (RequestNum, ResultDate) VALUES ('Q9', '2026-12-01 10:30:00')");
    // Set first so that an empty file number afterwards proves the row's null replaced it.
    r.setFileNum("F");
    EXPECT_TRUE(r.SearchArterialUpper(" Q9 "));
    // The spaces are gone: the record takes the number as the row has it, whereas after a miss it
    // kept the old one.
    EXPECT_EQ(r.RequestNum(), "Q9");
    EXPECT_TRUE(r.FileNum().isEmpty());
    EXPECT_EQ(r.ResultDate(), QDateTime(QDate(2026, 12, 1), QTime(10, 30)));
}

// ---- The evaluation diagram ----

TEST_P(ArterialUpperTest, TheDiagramsValuesReachTheRecordOnlyOnOkAndADoubleClickClearsATriple)
{
    // The diagram is opened four times within one form: left, filled with OK, left again, and
    // changed with OK. After each, the next opening shows what the record holds. One save at the
    // end sends the result.
    CallRecorder study("sp_HrtExamArterialUpper");
    open(false, [&](frmArterialUpper& f) {
        // Left without OK: nothing comes back.
        evaluate(f, [&](frmArterialUpperDiagram& d) {
            QTest::mouseClick(d.optDop1[1], Qt::LeftButton);
            QTest::keyClicks(d.RFinger, "lost");
            // Leaves as a cancelled dialog does; "lost" and the clicked choice must not show
            // again.
            d.reject();
        });
        evaluate(f, [&](frmArterialUpperDiagram& d) {
            EXPECT_EQ(shown(d)[0], -1);
            EXPECT_TRUE(d.RFinger->text().isEmpty());
            fillDiagram(d, kChoices, "1");
        });
        // What OK handed back shows again; a double-click empties a triple,
        // and leaving without OK keeps what the last OK gave.
        evaluate(f, [&](frmArterialUpperDiagram& d) {
            EXPECT_EQ(shown(d), kChoices);
            EXPECT_EQ(d.RFinger->text(), "RF1");
            // Button 45 is choice 0 of triple 15, the one kChoices selects. The double-click
            // clears it in the diagram.
            QTest::mouseDClick(d.optDop1[3 * 15], Qt::LeftButton);
            EXPECT_EQ(shown(d)[15], -1);
            d.reject();
        });
        evaluate(f, [&](frmArterialUpperDiagram& d) {
            // Back to 0: the clearing above was never confirmed, so the record still had the value
            // from the earlier OK.
            EXPECT_EQ(shown(d)[15], 0);
            QTest::mouseDClick(d.optDop1[3 * 15], Qt::LeftButton);
            // A triple takes one choice at a time.
            QTest::mouseClick(d.optDop1[0], Qt::LeftButton);
            // The second click in triple 0 replaces the first, so Absent remains and is sent as C.
            QTest::mouseClick(d.optDop1[2], Qt::LeftButton);
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(study.calls.size(), 1);
    const QStringList sent = texts(study.calls[0]);
    EXPECT_EQ(sent[22], "C");  // right artery 1, Absent
    EXPECT_EQ(sent[23], "B");  // right artery 2, as the first OK gave it
    EXPECT_EQ(sent[37], "");   // left artery 8, emptied
    EXPECT_EQ(sent[42], "RF1");
    // A stored code the diagram does not know selects nothing, and its OK stores none.
    ws.db().execute("UPDATE tbHrt_ExamArterialUpper SET DoplerR2 = 'a'");
    // The NOT EXISTS adds the log book row just when Q1 has none, so the request can be opened as
    // stored without ending up with two entries.
    ws.db().execute("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, DoctorID, UserID, PatientType, TransDate) "
                    "SELECT 'Q1', 'H1', 'V1', 'PKA', 'D1', '1001', 'O', '2026-12-20 09:00:00' WHERE NOT EXISTS "
                    "(SELECT 1 FROM Cardio..tbHrtLogBook WHERE RequestNum = 'Q1')");
    // The recorder is the same one as before; emptying it makes the next save the only call
    // counted.
    study.calls.clear();
    open(true, [&](frmArterialUpper& f) {
        evaluate(f, [&](frmArterialUpperDiagram& d) {
            // The code is compared with its case, so 'a' is not taken for A and the triple stays
            // without a choice.
            EXPECT_EQ(shown(d)[1], -1);
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(study.calls.size(), 1);
    // Index 23 is the right arm's second artery. OK wrote back the empty triple, which replaced
    // the stored 'a'.
    EXPECT_EQ(texts(study.calls[0])[23], "");
}

// ---- The grid and the frame's checks ----

TEST_P(ArterialUpperTest, EachArmsTriplesStandUnderOneCaptionLine)
{
    open(false, [&](frmArterialUpper& f) {
        // Button 24 begins the left arm, because the right arm has eight triples. The whole
        // diagram window serves as the panel, and it is shown by then, as the check measures
        // positions.
        evaluate(f, [&](frmArterialUpperDiagram& d) { arterial_test::expectTripleCaptions(d, {d.optDop1[0], d.optDop1[3 * 8]}); });
    });
}

// Typing is accepted in the odd rows below the headings, where the arteries are; the even rows
// between them and the caption column refuse it.
TEST_P(ArterialUpperTest, TheGridShowsItsCaptionsAndTakesTypingOnlyInTheArteryRows)
{
    open(false, [&](frmArterialUpper& f) {
        platform::ui::GridEntry& g = *f.gdDetails;
        // One heading row and rows 1 to 9: five artery rows with four others between them.
        EXPECT_EQ(g.Rows(), 10);
        EXPECT_EQ(g.Cols(), 5);
        EXPECT_NEAR(g.ColWidth(3), 2000, 15);
        EXPECT_EQ((QStringList{cell(g, 0, 1), cell(g, 0, 2), cell(g, 0, 3), cell(g, 0, 4)}),
                  (QStringList{"Right Velocity (m/sec)", "Right Waveform", "Left Velocity (m/sec)", "Left Waveform"}));
        EXPECT_EQ((QStringList{cell(g, 1, 0), cell(g, 3, 0), cell(g, 5, 0), cell(g, 7, 0), cell(g, 9, 0)}),
                  (QStringList{"SUVCLAVIAN", "AXILLARY", "BRANCHIAL", "ULNAR (Prox./Dist.)", "RADIAL (Prox./Dist.)"}));
        // Two attempts that must change nothing: a row between arteries, and the artery's own
        // name. The third, in row 3, column 1, is taken.
        type(g, 2, 1, "x");
        type(g, 3, 0, "x");
        type(g, 3, 1, "2.1");
        EXPECT_TRUE(cell(g, 2, 1).isEmpty());
        EXPECT_EQ(cell(g, 3, 0), "AXILLARY");
        EXPECT_EQ(cell(g, 3, 1), "2.1");
        EXPECT_EQ(f.windowTitle(), "Arterial Upper Extremity");
        EXPECT_EQ(f.SSTab1->tabText(0), "&Details");
        EXPECT_EQ(f.SSTab1->currentIndex(), 0);
        // Both boxes start ticked, so a print without touching them produces both reports, as the
        // picker test expects.
        EXPECT_TRUE(f.chkForm1->isChecked());
        EXPECT_TRUE(f.chkForm2->isChecked());
        EXPECT_FALSE(f.txtCardioFellowID->isVisible());
        EXPECT_EQ(f.txtPhoneNum->text(), "");
        EXPECT_EQ(f.pos(), QPoint(0, 0));
    });
}

// A refused date must leave the form open and usable, so the same form is then corrected and
// verified.
TEST_P(ArterialUpperTest, AResultDateAfterTodayIsRefusedAndTodayIsTaken)
{
    CallRecorder study("sp_HrtExamArterialUpper");
    const bool stillOpen = open(false, [&](frmArterialUpper& f) {
        // Computed from the current date, so tomorrow remains tomorrow whenever the test runs.
        f.txtResultDate->setValue(QDateTime(QDate::currentDate().addDays(1), QTime(9, 0)));
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        // The date is checked before any call is made to the study procedure.
        EXPECT_TRUE(study.calls.isEmpty());
        f.txtResultDate->setValue(QDateTime(QDate::currentDate(), QTime(9, 0)));
        QTest::mouseClick(f.cmdVerify, Qt::LeftButton);
    });
    EXPECT_FALSE(stillOpen);
    // The refusal and then the success message. Stops here otherwise, as the next lines read the
    // first one.
    ASSERT_EQ(ws.messages().size(), 2u);
    EXPECT_EQ(ws.messages()[0].text, "Date should not be later than the current date ...");
    EXPECT_EQ(ws.messages()[0].title, "Invalid date");
    EXPECT_EQ(study.calls.size(), 1);
    // Verify names the verifier for the session; this form's log book does not carry it.
    EXPECT_EQ(ws.session().gVerifiedBy, "1001");
    EXPECT_EQ(one(ws.db(), "SELECT VerifiedBy FROM Cardio..tbHrtLogBook"), "");
}

// ---- Prints ----

TEST_P(ArterialUpperTest, PrintSavePrintsTheTickedFormsInTheirOrderAndAsksWhetherToViewOnceTheInquiryWasOpened)
{
    // One state of the boxes and session mode, with the answer given and the titles and number of
    // saves expected.
    struct Case {
        bool form1, form2;
        const char* viewEdit;
        // 0 means that no question is expected and so no answer is prepared.
        int answer; // to the view question, when asked
        QStringList printed;
        int saves;
    };
    const QStringList both{"Arterial Evaluation", "Arterial Duplex Scan"};
    // In mode "Y", Yes shows the reports without saving, so no study call is made, while No saves
    // first and prints the same two. In the other mode a save is made even with no box ticked.
    const Case cases[] = {
        {true, true, "", 0, both, 1},
        {false, true, "", 0, {"Arterial Duplex Scan"}, 1},
        {true, false, "", 0, {"Arterial Evaluation"}, 1},
        {false, false, "", 0, {}, 1},
        {true, true, "Y", platform::ui::vbYes, both, 0},
        {true, true, "Y", platform::ui::vbNo, both, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.form1).arg(c.form2).arg(c.viewEdit).arg(c.answer).toStdString());
        // Created anew for each case, so its count starts from zero.
        CallRecorder study("sp_HrtExamArterialUpper");
        // Set every time because the mode belongs to the session and would stay as the previous
        // case left it.
        ws.session().gViewEditMode = QLatin1String(c.viewEdit);
        ws.clearMessages();
        printed.clear();
        if (c.answer)
            ws.answerMessages({c.answer});
        const bool stillOpen = open(false, [&](frmArterialUpper& f) {
            f.chkForm1->setChecked(c.form1);
            f.chkForm2->setChecked(c.form2);
            QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        });
        // The form stays open after printing, whether or not it was saved.
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(study.calls.size(), c.saves);
        // With the mode set, the question has to be the first message. Without it, the success
        // message must be the only one.
        if (*c.viewEdit) {
            ASSERT_FALSE(ws.messages().empty());
            EXPECT_EQ(ws.messages()[0].text, "Do You want to View Result without saving?");
        } else {
            EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
        }
    }
}

// ---- Saves that fail ----

TEST_P(ArterialUpperTest, AFailureAtAnyCallOrAtCommitKeepsTheFormOpenWithNothingWrittenOrPrinted)
{
    // Runs all three saving buttons against each way of failing, and checks that a save is all or
    // nothing.
    auto& db = ws.db();
    support::installCommitFault(db);
    const char* const study = "sp_HrtExamArterialUpper";
    // Copied before anything is replaced: the faults are built from it and it is registered again
    // after each case.
    const platform::db::Procedure real = *platform::db::findProcedure(study);
    struct Case {
        std::string name;
        const char* failing;
        // Empty when a procedure is to fail by name; otherwise it holds the faulty study procedure
        // to register.
        std::optional<platform::db::Procedure> studyCall;
        QString why;
    };
    std::vector<Case> cases;
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", study, "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
        cases.push_back({procedure, procedure, std::nullopt, {}});
    // Each of these brings the text that the user's message has to contain.
    for (const auto& fault : support::saveFaults(real))
        cases.push_back({fault.name, nullptr, fault.procedure, QString::fromLatin1(fault.why)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the if so that the failure is still in force while the buttons are
        // pressed.
        std::optional<support::FailingProcedure> failing;
        if (c.failing)
            failing.emplace(QString::fromLatin1(c.failing));
        else
            platform::db::registerProcedure(study, *c.studyCall);
        ws.clearMessages();
        printed.clear();
        for (const char* button : {"cmdSave", "cmdVerify", "cmdPrint"}) {
            // Read from the grid while the form still exists; it shows that a failed save costs
            // the user nothing typed.
            QString kept;
            const bool stillOpen = open(false, [&](frmArterialUpper& f) {
                type(*f.gdDetails, 1, 1, "kept");
                QTest::mouseClick(f.findChild<QPushButton*>(button), Qt::LeftButton);
                kept = cell(*f.gdDetails, 1, 1);
            });
            EXPECT_TRUE(stillOpen) << button;
            EXPECT_EQ(kept, "kept");
        }
        // Ended before the working study procedure is registered again, so that one is what
        // remains for the next case.
        failing.reset();
        platform::db::registerProcedure(study, real);
        EXPECT_TRUE(printed.isEmpty());
        // Three buttons, so three messages, all of them failures.
        ASSERT_EQ(ws.messages().size(), 3u);
        for (const auto& m : ws.messages()) {
            EXPECT_TRUE(m.text.startsWith("Data Not Successfully Saved.")) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(c.why)) << m.text.toStdString();
        }
        // Checked after the three attempts together. As nothing was written, every case begins
        // from the same seeded rows.
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, "tbHrt_ExamArterialUpper"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'Q1'"), "X");
        // Both seeded rows keep status X; a successful save would have moved one to W.
        EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'X'"), 2);
    }
}

// ---- From the package exam picker ----

TEST_P(ArterialUpperTest, FromThePackagePickerSavedReopenedAsSavedVerifiedAndPrinted)
{
    desk::installDeskWindows();
    QTemporaryDir folder;
    QStringList pdfs;
    // Used instead of the fixture's viewer script. It also saves each report as a PDF, numbered
    // from 1 because the title is added before the name is made.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        printed << w->windowTitle();
        html << ws.session().gReport->html();
        pdfs << folder.filePath(QStringLiteral("%1.pdf").arg(printed.size()));
        EXPECT_GT(ws.session().gReport->savePdf(pdfs.last()).count, 0);
        return 0;
    });
    // The picker stays open for all three visits and is given its patient and request just once.
    desk::frmExamPackages picker;
    picker.setPatExamID("PKA");
    picker.setShowRecord(false);
    picker.setPatHospNum("H1");
    picker.setPatIdNum("V1");
    picker.setPatRequestNum("Q1");
    picker.show();
    const auto select = [&] {
        auto* grid = picker.gridPackage;
        // Confirms that the first row is the arms' study before it is clicked, since column 4
        // decides which form is expected.
        ASSERT_EQ(grid->TextMatrix(1, 4), "E");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 2).center());
        QTest::mouseClick(picker.cmdSelect, Qt::LeftButton);
    };
    QStringList seen;
    ws.onModal("frmArterialUpper", [&](QWidget* w) {
        auto* f = static_cast<frmArterialUpper*>(w);
        f->show();
        QApplication::setActiveWindow(f);
        seen << f->txtFileNum->text();
        // The file number is added first, so a size of 1 means the first visit. The second adds
        // its own and finds 2.
        if (seen.size() == 1) {
            fillEverything(*f);
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        } else {
            seen << cell(*f->gdDetails, 9, 4) << f->txtTechnologist->text();
            // Verify saves and closes the form, so this script, unlike the printing one below,
            // needs no close().
            QTest::mouseClick(f->cmdVerify, Qt::LeftButton);
        }
        return 0;
    });
    select();
    select();
    // Replaces the earlier script for the third visit, which just prints.
    ws.onModal("frmArterialUpper", [&](QWidget* w) {
        auto* f = static_cast<frmArterialUpper*>(w);
        f->show();
        QTest::mouseClick(f->cmdPrint, Qt::LeftButton);
        f->close();
        return 0;
    });
    select();
    // The first visit shows an empty file number; the second shows the number, the last grid cell
    // and the technologist as saved.
    EXPECT_EQ(seen, (QStringList{"", "F7", "lw5", "TECH O'NE"}));
    // Three successful saves: Save, Verify and the one that Print makes.
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Data Successfully Saved.", "Data Successfully Saved.", "Data Successfully Saved."}));
    EXPECT_EQ(printed, (QStringList{"Arterial Evaluation", "Arterial Duplex Scan"}));
    ASSERT_EQ(html.size(), 2);
    for (const char* text : {"ARTERIAL STUDIES UPPER EXTREMITIES", "CRUZ, PEDRO LIM", "Subclavian A.", "Abnormal", "Absent", "RF", "second"})
        EXPECT_TRUE(html[0].contains(text)) << text;
    // The texts are written plainly here and their apostrophes turned into &apos; for the search,
    // as the report's HTML has them.
    for (const char* text : {"ARTERIAL DUPLEX SCAN", "CRUZ, PEDRO LIM", "rv1", "lw5", "comment's", "interpretation", "TECH O'NE",
                             "ANA  SANTOS, M.D."})
        EXPECT_TRUE(html[1].contains(QString::fromUtf8(text).replace("'", "&apos;"))) << text;
    for (const QString& path : pdfs) {
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        // The first bytes identify a PDF, so an empty or broken file would fail.
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    }
    auto& db = ws.db();
    // Empty although the second visit pressed Verify: this form doesn't pass the verifier to the
    // log book.
    EXPECT_EQ(one(db, "SELECT VerifiedBy FROM Cardio..tbHrtLogBook"), "");
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'Q1'"), "W");
}

TEST_P(ArterialUpperTest, TheTableHasExactlyItsDeclaredColumns)
{
    const auto& table = server::exam::arterialUpperTable();
    // Selects nothing, but the result still lists the table's columns.
    const auto rows = ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table.name));
    QStringList declared, actual;
    for (const auto& column : table.columns)
        declared << column.name.toLower();
    for (const QString& column : rows.columns())
        actual << column.toLower();
    // Compares names in lower case and in order, so a missing, extra or moved column fails.
    EXPECT_EQ(actual, declared);
}

INSTANTIATE_TEST_SUITE_P(Backends, ArterialUpperTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting arterial package, processed on the result worklist,
// opens its picker, whose arterial study of the arms opens this form.
class ArterialUpperDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // No rows are added here; the test depends on the waiting request AU000001 being in the
    // workstation's data.
    ArterialUpperDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        desk::installDeskWindows();
        installArterialForms();
    }
    // Hides the shared worklist, which lives on after the test and its database are gone.
    ~ArterialUpperDemoTest() override { desk::frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

// The scripts for the picker and the form are set before the worklist is used, as one key press
// runs through all three windows. The road collects what each one showed.
TEST_P(ArterialUpperDemoTest, TheWorklistsArterialPackageReachesTheUpperExtremityForm)
{
    QStringList road;
    ws.onModal("frmExamPackages", [&](QWidget* w) {
        auto* picker = static_cast<desk::frmExamPackages*>(w);
        picker->show();
        auto* grid = picker->gridPackage;
        // Looks for the arms' study by its form type rather than by a fixed row; row 0 is the
        // heading.
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 4) == "E") {
                road << grid->TextMatrix(r, 3);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(r, 2).center());
            }
        QTest::mouseClick(picker->cmdSelect, Qt::LeftButton);
        return 0;
    });
    ws.onModal("frmArterialUpper", [&](QWidget* w) {
        auto* f = static_cast<frmArterialUpper*>(w);
        f->show();
        road << f->windowTitle() << f->hospital->txtRequestNum->text() << f->patient->txtLname->text() << f->doctor->name->text()
             << f->txtPhoneNum->text();
        return 0;
    });
    desk::frmResultEntry& worklist = desk::frmResultEntry::instance();
    // Called by hand to fill the shared worklist from this test's database.
    worklist.Form_Load();
    worklist.show();
    // Finds the request by its number in column 5 and makes its row current, which is the row
    // Return acts on.
    for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
        if (worklist.mfgrdPatient->TextMatrix(r, 5) == "AU000001")
            worklist.mfgrdPatient->setCurrentCell(r, 0);
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    // The whole list is compared at once, so a window that never opened shows up as missing
    // entries. The patient's name, doctor and phone number show that the form loaded the request
    // and not just its number.
    EXPECT_EQ(road, (QStringList{"ARTERIAL UPPER EXTREMITY", "Arterial Upper Extremity", "AU000001", "PASCUAL", "ANTONIO DELA CRUZ",
                                 "0917-555-1018"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, ArterialUpperDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
