// The arterial study of both legs, driven as a technician drives it: what a
// save sends in which position, the verifier that only Verify/Save sends,
// the evaluation panel with its Doppler triples and segmental pressures,
// what a stored result shows again, the two reports, the saves that fail,
// and the road from the package exam picker.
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
#include "results/vascular/cls_arterial_lower.h"
#include "results/vascular/frm_arterial_lower_glv.h"
#include "results/vascular/frm_arterial_upper.h"
#include "server/exam_tables/exam_arterial.h"
#include "arterial_fixture.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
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

// Drives the legs' form with mouse and key events on the database backends the support code lists.
// A test hands a script to open(), which runs it while the form is shown as a modal window. Call
// recorders take down what the save passes to the log book and study procedures, and those lists
// are compared by position with values typed in by hand. Queries then check what reached the
// tables. The typed values differ from field to field, so one sent to a wrong place doesn't match.
// The report viewer is scripted too, leaving titles and HTML in the fixture's lists.
const QDateTime kPicked(QDate(2026, 12, 22), QTime(14, 5));

// The choice of each of the eighteen triples (0 Normal, 1 Abnormal, 2 Absent), right leg first.
int choiceOf(int k) { return (k + 1) % 3; }

// Holds one workstation per test, seeded with a request that is a package, together with the ways
// to open, fill and read the form. The parameter is the backend, so a test body runs once for
// each.
class ArterialLowerTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // The order matters: seedRequest lays down the rows that the later UPDATE statements turn into
    // package rows, and the report folder and forms must be in place before a script opens or
    // prints anything.
    ArterialLowerTest() : ws(support::onBackend(GetParam()))
    {
        auto& db = ws.db();
        results_test::seedRequest(db);
        // Q1 and Q2 are peripheral arterial packages holding the study of the legs.
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, isPackage) VALUES ('PKL', 'ARTERIAL PACKAGE', NULL, 1), "
                   "('AL01', 'ARTERIAL LOWER EXTREMITY', 'D', 0)");
        // Links the package PKL to the exam AL01. The picker test relies on this: it expects form
        // type D in the first row of the package's list.
        db.execute("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc) VALUES ('PKL', 'HS', 'AL01', 'ARTERIAL LOWER EXTREMITY')");
        // There is no WHERE, so whatever requests were seeded become PKL. Q2 is inserted
        // afterwards and therefore names PKL itself.
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'PKL', FormType = NULL");
        db.execute("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, DoctorID, PatientType, RefNum, RequestStatus, TransDate) "
                   "VALUES ('Q2', 'H1', 'V1', 'PKL', 'D1', 'O', 'C2H', 'X', '2026-12-21 09:00:00')");
        // The nurse rows must carry the package's item as well, since a save is expected to move a
        // log book row from X to W.
        db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'PKL'");
        db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'PKL'");
        // The folder is a setting of the report code, not of this fixture, so the destructor has
        // to empty it again.
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installArterialForms();
        // Stands in for the viewer: it notes the title and the HTML and returns at once. Without a
        // report an empty text is added, which keeps both lists the same length.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            printed << w->windowTitle();
            html << (ws.session().gReport ? ws.session().gReport->html() : QString());
            return 0;
        });
    }
    ~ArterialLowerTest() override { platform::report::setReportsFolder({}); }

    // Opens the form as the package picker does, the script acting on it
    // shown; true when the form was still open after the script.
    bool open(bool showRecord, const std::function<void(frmArterialLowerGLV&)>& act, const QString& request = "Q1")
    {
        // Starts false and is set by the script below, so a form that never came up counts as not
        // open.
        bool stillOpen = false;
        ws.onModal("frmArterialLowerGLV", [&](QWidget* w) {
            auto* f = static_cast<frmArterialLowerGLV*>(w);
            f->show();
            // The fixture's type() sends keys to QApplication::focusWidget(), which belongs to the
            // active window. The form must be active before the script types into the grid.
            QApplication::setActiveWindow(f);
            act(*f);
            // Has to be read before close(), after which the form is hidden whatever the script
            // did. A successful save has hidden it by now; a failed one or a print has not.
            stillOpen = f->isVisible();
            f->close();
            return 0;
        });
        // The form is made by name, as registered by installArterialForms. An ASSERT can't be used
        // in a function that returns a value, so the null case is reported and then skipped by the
        // if.
        auto form = ResultForms::make("frmArterialLowerGLV");
        EXPECT_NE(form, nullptr);
        if (form)
            openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", request});
        return stillOpen;
    }

    // Every value of the form typed or chosen, each distinct from the others.
    static void fillEverything(frmArterialLowerGLV& f)
    {
        // Set as a value rather than typed. The time, 14:05, is part of what later checks compare,
        // so a save that dropped it would show.
        f.txtResultDate->setValue(kPicked);
        // The reader's code is typed and confirmed with Return; R1 then comes out as the twelfth
        // log book value.
        f.reader->code->setFocus();
        QTest::keyClicks(f.reader->code, "R1");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        // The apostrophe is deliberate test data: it would end a quoted SQL text, so the value
        // arriving whole shows that it was passed on correctly.
        QTest::keyClicks(f.txtTechnologist, "TECH O'NE");
        QTest::keyClicks(f.txtFileNum, "F7");
        // The prefixes follow grid columns 1 to 4 and the row number is appended, so row 8, column
        // 2 gets "rw8". Typing goes row by row, while the procedure takes the values column by
        // column.
        const char* kinds[4] = {"rv", "rw", "lv", "lw"};
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 4; ++c)
                type(*f.gdDetails, r, c, QStringLiteral("%1%2").arg(kinds[c - 1]).arg(r));
        f.SSTab1->setCurrentIndex(1);
        QTest::keyClicks(f.txtReason, "reason's");
        QTest::keyClicks(f.txtRemarks, "remarks");
        QTest::keyClicks(f.txtInterpretation, "interpretation");
        f.SSTab1->setCurrentIndex(0);
        QTest::mouseClick(f.cmdEvaluation, Qt::LeftButton);
        // Button 3 * k + c is choice c of triple k. Triple 0 gets (0 + 1) % 3 = 1, button 1;
        // triple 17 gets 18 % 3 = 0, button 51. Neighbouring triples differ, so a shift by one is
        // noticed.
        for (int k = 0; k < 18; ++k)
            QTest::mouseClick(f.optDop1[3 * k + choiceOf(k)], Qt::LeftButton);
        // Typed right and left in turn, but the study expects the three right values first and
        // then the three left ones.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClicks(f.txtSegmentR1[i], QStringLiteral("sr%1").arg(i + 1));
            QTest::keyClicks(f.txtSegmentL1[i], QStringLiteral("sl%1").arg(i + 1));
        }
        QTest::keyClicks(f.txtInterpretation2, "second");
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    }

    // The Doppler codes of the eighteen triples as the panel shows them.
    static QStringList shown(frmArterialLowerGLV& f)
    {
        // Reads the panel's buttons directly, without going through a save. The codes are A, B and
        // C for choices 0, 1 and 2.
        QStringList out;
        for (int k = 0; k < 18; ++k) {
            // Stays empty when no button of the triple is checked, which is how a cleared triple
            // is told from Normal.
            QString code;
            for (int c = 0; c < 3; ++c)
                if (f.optDop1[3 * k + c]->isChecked())
                    code = QString(QChar('A' + c));
            out << code;
        }
        return out;
    }

    // Owns the database, session, modal scripts and messages of one test, so nothing in them
    // carries over to the next.
    support::Workstation ws;
    // Titles and HTML of the printed reports, in printing order and with matching indexes. They
    // grow through the whole test, so loops that compare them clear the titles first.
    QStringList printed, html;
};

// Typed from the procedure's own list: positions 1 to 67.
QStringList expectedStudy(const QString& request = "Q1")
{
    // Builds the list in the procedure's order, not the form's. Indexes count from 0: the request
    // is 0 and the file number 1.
    QStringList e{request, "F7"};
    // Nine rows for each grid column: rv takes indexes 2 to 10, rw 11 to 19, lv 20 to 28 and lw 29
    // to 37.
    for (const char* run : {"rv", "rw", "lv", "lw"})
        for (int r = 1; r <= 9; ++r)
            e << QStringLiteral("%1%2").arg(run).arg(r);
    // Indexes 38, 39 and 40. The interpretation goes before the remarks here, although
    // fillEverything types them the other way round.
    e << "2026-12-22 14:05" << "interpretation" << "remarks";
    // Indexes 41 to 58, right leg first. The first three codes are B, C and A.
    for (int k = 0; k < 18; ++k)
        e << QString(QChar('A' + choiceOf(k)));
    // Indexes 59 to 66: six pressures, the panel's interpretation and, last, the reason.
    e << "sr1" << "sr2" << "sr3" << "sl1" << "sl2" << "sl3" << "second" << "reason's";
    return e;
}

// ---- Positions ----

TEST_P(ArterialLowerTest, ASaveSendsSixteenLogBookValuesAndTheSixtySevenOfTheStudyInTheirPlaces)
{
    // The recorders must exist before the form saves, since they take down calls as these happen.
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("sp_HrtExamArterialLower");
    const bool stillOpen = open(false, [&](frmArterialLowerGLV& f) {
        fillEverything(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_FALSE(stillOpen);
    ASSERT_EQ(logBook.calls.size(), 1);
    // The hidden fellow and an empty text, the technologist as typed, no verifier on a Save.
    EXPECT_EQ(texts(logBook.calls[0]), (QStringList{"0", "H1", "V1", "Q1", "PKL", "12/20/2026", "2026-12-22 14:05", "O", "1001", "D1", "",
                                                    "R1", "", "", "TECH O'NE", ""}));
    ASSERT_EQ(study.calls.size(), 1);
    const QStringList sent = texts(study.calls[0]);
    EXPECT_EQ(sent, expectedStudy());
    // texts() turns a date into text, so the comparison above can't tell a date from a string. The
    // type is checked separately.
    EXPECT_EQ(study.calls[0][38].metaType().id(), QMetaType::QDateTime);
    // The posterior tibial artery: grid row 8, but panel artery 9.
    EXPECT_EQ(sent[9], "rv8");
    // The codes begin at index 41, so triple 8 lies at 41 + 8 = 49, and (8 + 1) % 3 = 0 makes its
    // code A.
    EXPECT_EQ(sent[49], QString(QChar('A' + choiceOf(8))));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    auto& db = ws.db();
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'Q1'"), "W");
    // Two nurse log book rows are seeded with status X; the save moves just one of them to W.
    EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);
    EXPECT_EQ(one(db, "SELECT Doctor2 FROM Cardio..tbHrtLogBook"), "TECH O'NE");
    // Read back as a date, so the check doesn't depend on how a backend writes dates as text.
    EXPECT_EQ(db.query("SELECT ResultDate FROM tbHrt_ExamArterialLower").first().dateTime(u"ResultDate"), kPicked);
}

// ---- The verifier ----

TEST_P(ArterialLowerTest, OnlyVerifySendsTheVerifierAndSaveAndPrintClearWhatAnotherFormLeft)
{
    // One button pressed in one session mode, with the verifier expected in the log book call.
    struct Case {
        const char* button;
        const char* viewEdit;
        QString sent; // the 16th value; "-" for no save
    };
    // The last case prints in mode "Y" with the question answered Yes, which shows the result
    // without saving, hence no log book call at all.
    const Case cases[] = {{"cmdVerify", "", "1001"}, {"cmdSave", "", ""}, {"cmdPrint", "", ""}, {"cmdPrint", "Y", "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + c.viewEdit);
        CallRecorder logBook("Cardio..sp_hrtaddlogbook");
        // Left over as if by another form. It must neither be sent nor survive, whichever button
        // is pressed.
        ws.session().gVerifiedBy = QStringLiteral("9999");
        ws.session().gViewEditMode = QLatin1String(c.viewEdit);
        // The question is asked in mode "Y" alone, so an answer is prepared just for that case.
        if (*c.viewEdit)
            ws.answerMessages({platform::ui::vbYes});
        // The button is found by its object name, which lets one loop serve all the cases.
        open(false, [&](frmArterialLowerGLV& f) { QTest::mouseClick(f.findChild<QPushButton*>(c.button), Qt::LeftButton); });
        if (c.sent == "-") {
            EXPECT_TRUE(logBook.calls.isEmpty());
        } else {
            ASSERT_EQ(logBook.calls.size(), 1);
            // Index 15 is the sixteenth and last log book value.
            EXPECT_EQ(logBook.calls[0][15].toString(), c.sent);
        }
        // Checked for the unsaved print too: the leftover 9999 is cleared even when nothing is
        // sent.
        EXPECT_EQ(ws.session().gVerifiedBy, c.sent == "1001" ? "1001" : "");
    }
}

// ---- The evaluation panel ----

TEST_P(ArterialLowerTest, EachLegsTriplesStandUnderOneCaptionLine)
{
    open(false, [&](frmArterialLowerGLV& f) {
        QTest::mouseClick(f.cmdEvaluation, Qt::LeftButton);
        // The caption check measures positions on the panel, so the panel has to be showing first.
        // A failed ASSERT leaves the script, not the whole test.
        ASSERT_TRUE(f.picEval->isVisible());
        // Button 27 opens the left leg's column, because the right leg takes triples 0 to 8.
        arterial_test::expectTripleCaptions(*f.picEval, {f.optDop1[0], f.optDop1[3 * 9]});
    });
}

// One form is changed, its panel hidden and then saved; a second saves with its panel never
// opened. Both calls go to the same recorder, in that order.
TEST_P(ArterialLowerTest, ThePanelShowsOverTheFormStartsOnNormalAndADoubleClickLeavesATripleEmpty)
{
    CallRecorder study("sp_HrtExamArterialLower");
    open(false, [&](frmArterialLowerGLV& f) {
        EXPECT_FALSE(f.picEval->isVisible());
        QTest::mouseClick(f.cmdEvaluation, Qt::LeftButton);
        EXPECT_TRUE(f.picEval->isVisible());
        EXPECT_FALSE(f.cmdEvaluation->isEnabled());
        EXPECT_EQ(shown(f), QStringList(18, "A"));
        // Right CFA: Absent, then double-clicked; left Dist. and Popliteal A.: Normal double-clicked.
        QTest::mouseClick(f.optDop1[5], Qt::LeftButton);
        // Button 5 is 3 * 1 + 2, the Absent choice of triple 1. A double-click on the chosen
        // button must leave the triple with no choice, not return it to Normal.
        QTest::mouseDClick(f.optDop1[5], Qt::LeftButton);
        QTest::mouseDClick(f.optDop1[3 * 13], Qt::LeftButton);
        QTest::mouseDClick(f.optDop1[3 * 14], Qt::LeftButton);
        // One choice at a time in a triple.
        QTest::mouseClick(f.optDop1[3 * 17 + 1], Qt::LeftButton);
        // The third left pressure, which the study receives at index 64.
        QTest::keyClicks(f.txtSegmentL1[2], "0.9");
        // Hidden by X, nothing is lost.
        QTest::mouseClick(f.cmdHide, Qt::LeftButton);
        EXPECT_FALSE(f.picEval->isVisible());
        EXPECT_TRUE(f.cmdEvaluation->isEnabled());
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // A new result whose panel was never opened.
    open(false, [&](frmArterialLowerGLV& f) { QTest::mouseClick(f.cmdSave, Qt::LeftButton); }, "Q2");
    ASSERT_EQ(study.calls.size(), 2);
    // Takes the 18 codes starting at index 41.
    QStringList codes = texts(study.calls[0]).mid(41, 18);
    QStringList expected(18, "A");
    // The three double-clicked triples are sent as empty text; triple 17 went from Normal to
    // Abnormal, so it is B.
    expected[1] = expected[13] = expected[14] = "";
    expected[17] = "B";
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(texts(study.calls[0])[64], "0.9");
    // The second call comes from Q2. Its codes are A although nobody saw the panel, so the Normal
    // default doesn't depend on opening it.
    const QStringList untouched = texts(study.calls[1]);
    EXPECT_EQ(untouched.mid(41, 18), QStringList(18, "A"));
    // Indexes 59 to 65: the six pressures and the panel's interpretation.
    EXPECT_EQ(untouched.mid(59, 7), QStringList(7, ""));
}

// ---- A stored result ----

TEST_P(ArterialLowerTest, AStoredResultShowsEveryValueAsSavedAndAnUnknownCodeAsNormal)
{
    open(false, [&](frmArterialLowerGLV& f) {
        fillEverything(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // A lower-case code and an empty one open on Normal.
    ws.db().execute("UPDATE tbHrt_ExamArterialLower SET DopplerR1 = 'a', DopplerR2 = ''");
    // Created after the first save, so the recorders hold the second one alone.
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("sp_HrtExamArterialLower");
    open(true, [&](frmArterialLowerGLV& f) {
        EXPECT_EQ(f.txtFileNum->text(), "F7");
        EXPECT_EQ(f.txtResultDate->Value().toDateTime(), kPicked);
        EXPECT_EQ(f.txtTechnologist->text(), "TECH O'NE");
        EXPECT_EQ(f.txtReason->toPlainText(), "reason's");
        EXPECT_EQ(f.txtRemarks->toPlainText(), "remarks");
        EXPECT_EQ(f.txtInterpretation->toPlainText(), "interpretation");
        EXPECT_EQ(f.txtInterpretation2->toPlainText(), "second");
        EXPECT_EQ(f.gdDetails->CellText(1, 1), "rv1");
        EXPECT_EQ(f.gdDetails->CellText(8, 2), "rw8");
        EXPECT_EQ(f.gdDetails->CellText(9, 4), "lw9");
        EXPECT_EQ(f.txtSegmentR1[2]->text(), "sr3");
        EXPECT_EQ(f.txtSegmentL1[2]->text(), "sl3");
        QStringList codes = expectedStudy().mid(41, 18);
        // fillEverything chose B and C for these two triples, so an A here can only come from the
        // fallback, not from what was first saved.
        codes[0] = codes[1] = "A";
        EXPECT_EQ(shown(f), codes);
        // Saved again with nothing touched: what is sent must be what was loaded.
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(logBook.calls.size(), 1);
    // The first log book value is 1 for a reopened result and 0 for a new one.
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    ASSERT_EQ(study.calls.size(), 1);
    QStringList again = expectedStudy();
    // The fallback is also stored: the codes at 41 and 42 go back as A, not as the 'a' and empty
    // text that were read.
    again[41] = again[42] = "A";
    EXPECT_EQ(texts(study.calls[0]), again);
    // Still one row, so the second save replaced the study instead of adding another.
    EXPECT_EQ(count(ws.db(), "tbHrt_ExamArterialLower"), 1);
}

// First through the form, then on the shared record itself: a search that finds nothing and one
// that finds a row differ in which values they touch.
TEST_P(ArterialLowerTest, ARequestWithoutAStudyRowOpensEmptyOnNormalAndASearchMissKeepsTheTechnologist)
{
    // Gives the request a log book entry but no study row, so the form opens a stored result that
    // has no values to load.
    ws.db().execute("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, DoctorID, UserID, PatientType, TransDate) "
                    "VALUES ('Q1', 'H1', 'V1', 'PKL', 'D1', '1001', 'O', '2026-12-20 09:00:00')");
    open(true, [&](frmArterialLowerGLV& f) {
        EXPECT_TRUE(f.gdDetails->CellText(1, 1).isEmpty());
        EXPECT_EQ(shown(f), QStringList(18, "A"));
        EXPECT_TRUE(f.txtSegmentR1[0]->text().isEmpty());
    });
    clsArterialLower& r = clsArterialLower::shared();
    r.setRequestNum("KEPT");
    r.setTechnologist("T");
    r.setHsitory("H");
    r.setPhysicalExam("P");
    r.setReasonForReferral("R");
    r.setReason("reason");
    r.setDopplerL9("B");
    // A miss sets the result date to the present. The one second allowed covers a time cut to
    // whole seconds.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // A miss returns false and keeps the request number and technologist, but empties the other
    // values set above.
    EXPECT_FALSE(r.SearchArterialLower(" NONE "));
    EXPECT_EQ(r.RequestNum(), "KEPT");
    EXPECT_EQ(r.Technologist(), "T");
    for (const QString& v : {r.Hsitory(), r.PhysicalExam(), r.ReasonForReferral(), r.Reason(), r.DopplerL9()})
        EXPECT_TRUE(v.isEmpty());
    EXPECT_GE(r.ResultDate(), before);
    // A found row leaves the memory-only values alone; a number with spaces finds it.
    ws.db().execute("INSERT INTO tbHrt_ExamArterialLower (RequestNum, ResultDate) VALUES ('Q9', '2026-12-01 10:30:00')");
    r.setHsitory("H");
    EXPECT_TRUE(r.SearchArterialLower(" Q9 "));
    EXPECT_EQ(r.Hsitory(), "H");
    // The inserted row names no file number, and that null is read as empty text.
    EXPECT_TRUE(r.FileNum().isEmpty());
}

// ---- Prints ----

TEST_P(ArterialLowerTest, PrintSavePrintsTheTickedFormsInTheirOrderAndStaysOpen)
{
    // Which report boxes are ticked, and the titles expected in order.
    struct Case {
        bool form1, form2;
        QStringList printed;
    };
    const Case cases[] = {{true, true, {"Arterial Lower Evaluation", "Arterial Duplex Scan"}},
                          {false, true, {"Arterial Duplex Scan"}},
                          {true, false, {"Arterial Lower Evaluation"}},
                          {false, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.form1).arg(c.form2).toStdString());
        // The list belongs to the fixture and still holds the previous case's titles.
        printed.clear();
        const bool stillOpen = open(false, [&](frmArterialLowerGLV& f) {
            f.chkForm1->setChecked(c.form1);
            f.chkForm2->setChecked(c.form2);
            QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        });
        // Printing leaves the form open in all four cases, unlike a plain save, even when no box
        // is ticked.
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(printed, c.printed);
    }
}

// ---- Saves that fail ----

TEST_P(ArterialLowerTest, AFailureAtAnyCallOrAtCommitKeepsTheFormOpenWithNothingWrittenOrPrinted)
{
    auto& db = ws.db();
    support::installCommitFault(db);
    const char* const study = "sp_HrtExamArterialLower";
    // A copy, not a pointer to the registered entry, so the working procedure can be put back
    // after a faulty one has replaced it.
    const platform::db::Procedure real = *platform::db::findProcedure(study);
    // A case either names a procedure to fail or carries a replacement for the study procedure;
    // the loop tests the name to tell which.
    struct Case {
        std::string name;
        const char* failing;
        std::optional<platform::db::Procedure> studyCall;
        QString why;
    };
    std::vector<Case> cases;
    // Fails in turn each of the four procedures named here, including those that come after the
    // study.
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", study, "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
        cases.push_back({procedure, procedure, std::nullopt, {}});
    // These replace the study procedure with a faulty version and bring the reason that the
    // message must contain.
    for (const auto& fault : support::saveFaults(real))
        cases.push_back({fault.name, nullptr, fault.procedure, QString::fromLatin1(fault.why)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Optional so that the failure lasts beyond the if block and can be ended by reset()
        // below.
        std::optional<support::FailingProcedure> failing;
        if (c.failing)
            failing.emplace(QString::fromLatin1(c.failing));
        else
            platform::db::registerProcedure(study, *c.studyCall);
        ws.clearMessages();
        printed.clear();
        for (const char* button : {"cmdSave", "cmdVerify", "cmdPrint"}) {
            // Taken inside the script, because the form is gone once open() returns.
            QString kept;
            const bool stillOpen = open(false, [&](frmArterialLowerGLV& f) {
                type(*f.gdDetails, 1, 1, "kept");
                QTest::mouseClick(f.findChild<QPushButton*>(button), Qt::LeftButton);
                kept = f.gdDetails->CellText(1, 1);
            });
            EXPECT_TRUE(stillOpen) << button;
            EXPECT_EQ(kept, "kept");
        }
        failing.reset();
        // Run for both kinds of case, so the next one starts with the working study procedure.
        platform::db::registerProcedure(study, real);
        EXPECT_TRUE(printed.isEmpty());
        // One message for each of the three buttons.
        ASSERT_EQ(ws.messages().size(), 3u);
        for (const auto& m : ws.messages()) {
            EXPECT_TRUE(m.text.startsWith("Data Not Successfully Saved.")) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(c.why)) << m.text.toStdString();
        }
        // Nothing may remain from any of the attempts, even when a later call was the one that
        // failed. This also gives the next case the same starting rows.
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, "tbHrt_ExamArterialLower"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'Q1'"), "X");
        EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'X'"), 2);
    }
}

// ---- From the package exam picker ----

TEST_P(ArterialLowerTest, FromThePackagePickerSavedReopenedAsSavedAndPrinted)
{
    desk::installDeskWindows();
    QTemporaryDir folder;
    QStringList pdfs;
    // Takes over from the fixture's viewer script and also writes a PDF. The title is added first,
    // so the files are named 1.pdf and 2.pdf.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        printed << w->windowTitle();
        html << ws.session().gReport->html();
        pdfs << folder.filePath(QStringLiteral("%1.pdf").arg(printed.size()));
        EXPECT_GT(ws.session().gReport->savePdf(pdfs.last()).count, 0);
        return 0;
    });
    desk::frmExamPackages picker;
    picker.setPatExamID("PKL");
    picker.setShowRecord(false);
    picker.setPatHospNum("H1");
    picker.setPatIdNum("V1");
    picker.setPatRequestNum("Q1");
    picker.show();
    const auto select = [&] {
        auto* grid = picker.gridPackage;
        // Column 4 holds the form type. Checked before clicking, so a wrong list isn't mistaken
        // for a wrong form.
        ASSERT_EQ(grid->TextMatrix(1, 4), "D");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 2).center());
        QTest::mouseClick(picker.cmdSelect, Qt::LeftButton);
    };
    QStringList seen;
    ws.onModal("frmArterialLowerGLV", [&](QWidget* w) {
        auto* f = static_cast<frmArterialLowerGLV*>(w);
        f->show();
        QApplication::setActiveWindow(f);
        seen << f->windowTitle() << f->txtFileNum->text();
        // Each visit adds the title and file number first, so a size of 2 means the first visit,
        // which fills and saves. The second finds 4 entries and prints.
        if (seen.size() == 2) {
            fillEverything(*f);
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        } else {
            seen << f->gdDetails->CellText(9, 4) << f->txtTechnologist->text();
            QTest::mouseClick(f->cmdPrint, Qt::LeftButton);
            // A print leaves the form open, so this visit has to close it; the first one ended
            // with its save.
            f->close();
        }
        return 0;
    });
    // The picker was told once not to show a record, yet the second selection must bring back the
    // saved values.
    select();
    select();
    EXPECT_EQ(seen, (QStringList{"Arterial Lower Extremity", "", "Arterial Lower Extremity", "F7", "lw9", "TECH O'NE"}));
    EXPECT_EQ(printed, (QStringList{"Arterial Lower Evaluation", "Arterial Duplex Scan"}));
    ASSERT_EQ(html.size(), 2);
    for (const char* text : {"PERIPHERAL ARTERIAL EVALUATION", "CRUZ, PEDRO LIM", "Posterior Tibial A.", "Abnormal", "Absent", "sr3", "sl1",
                             "second"})
        EXPECT_TRUE(html[0].contains(text)) << text;
    // Apostrophes are looked for as &apos;, the way they stand in the report's HTML.
    for (const char* text : {"ARTERIAL DUPLEX SCAN", "CRUZ, PEDRO LIM", "rv1", "lw9", "reason&apos;s", "remarks", "interpretation",
                             "TECH O&apos;NE", "ANA  SANTOS, M.D."})
        EXPECT_TRUE(html[1].contains(text)) << text;
    for (const QString& path : pdfs) {
        // Every PDF file begins with %PDF, so its first bytes show that a real document was
        // written.
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    }
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'Q1'"), "W");
}

TEST_P(ArterialLowerTest, TheTablesHaveExactlyTheirDeclaredColumns)
{
    for (const auto* table : {&server::exam::arterialLowerTable(), &server::exam::arterialDuplexTable()}) {
        SCOPED_TRACE(table->name.toStdString());
        // A condition that is never true returns no rows but still gives the column names.
        const auto rows = ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table->name));
        QStringList declared, actual;
        for (const auto& column : table->columns)
            declared << column.name.toLower();
        for (const QString& column : rows.columns())
            actual << column.toLower();
        // The lists are compared in order, so a column in another place fails as well as a missing
        // or extra one. Case is ignored.
        EXPECT_EQ(actual, declared);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ArterialLowerTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting arterial package of the legs, processed on the result
// worklist, opens its picker, whose arterial study of the legs opens this form.
class ArterialLowerDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // Seeds nothing of its own: the test looks for a request that the workstation was set up with.
    ArterialLowerDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        desk::installDeskWindows();
        installArterialForms();
    }
    // The worklist is one shared instance that outlives the test, so it must not stay on screen
    // for the next.
    ~ArterialLowerDemoTest() override { desk::frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

// Both modal scripts are registered first, because the Return key at the end sets off the whole
// chain: worklist, picker, form. Each stage adds what it shows to the road.
TEST_P(ArterialLowerDemoTest, TheWorklistsArterialPackageOfTheLegsReachesTheLowerExtremityForm)
{
    QStringList road;
    ws.onModal("frmExamPackages", [&](QWidget* w) {
        auto* picker = static_cast<desk::frmExamPackages*>(w);
        picker->show();
        auto* grid = picker->gridPackage;
        // Starts at 1 because row 0 holds the headings.
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 4) == "D") {
                road << grid->TextMatrix(r, 3);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(r, 2).center());
            }
        QTest::mouseClick(picker->cmdSelect, Qt::LeftButton);
        return 0;
    });
    ws.onModal("frmArterialLowerGLV", [&](QWidget* w) {
        auto* f = static_cast<frmArterialLowerGLV*>(w);
        f->show();
        road << f->windowTitle() << f->hospital->txtRequestNum->text() << f->patient->txtLname->text();
        return 0;
    });
    desk::frmResultEntry& worklist = desk::frmResultEntry::instance();
    // Loaded explicitly, since the shared instance may still show rows from another test's
    // database.
    worklist.Form_Load();
    worklist.show();
    for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
        if (worklist.mfgrdPatient->TextMatrix(r, 5) == "AL000001")
            worklist.mfgrdPatient->setCurrentCell(r, 0);
    // Opens the picker for the current row, so the row must have been chosen before.
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    // Stops here if a stage was missed, since road[3] below would otherwise read past the end.
    ASSERT_EQ(road.size(), 4);
    EXPECT_EQ(road.mid(0, 3), (QStringList{"ARTERIAL LOWER EXTREMITY", "Arterial Lower Extremity", "AL000001"}));
    EXPECT_FALSE(road[3].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, ArterialLowerDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
