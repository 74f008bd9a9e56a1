// The stage-grid dobutamine stress echocardiography, opened as an opener
// opens it by its name: the cell editor's walk over the stage grid, the
// twelve log-book values and the seventy-nine of its writer in their places,
// the eighty-four staged for its report, two workstations printing at once,
// the saves that fail, and the result list it shows again or closes.
#include "platform/core/date_text.h"
#include "platform/db/error.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/tab_control.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_form_interface.h"
#include "results/framework/result_inquiry_access.h"
#include "results/framework/result_parts.h"
#include "results/stress/frm_dobutamine.h"
#include "results/stress/stress_forms.h"
#include "server/exam_tables/exam_dobutamine.h"
#include "session/window_openers.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using support::CallRecorder;

// One name serves both to record the writer's calls and to swap in faulty versions of it, so every
// test means the same procedure.
const char* const kWriter = "sp_hrtDobutamine";
const char* const kStaging = "sp_hrtDobutamine_Rep";

// What the technician types into the cell of grid row `row`, column `col`;
// the rest cell keeps an apostrophe and lower case.
QString typed(int row, int col) { return row == 1 && col == 1 ? QStringLiteral("5 mcg's") : QStringLiteral("r%1c%2").arg(row).arg(col); }

// The study's 76 places as the save lists them: the grid row by row, then the six boxes.
QStringList places()
{
    // The order is the contract here, as tests compare this list with whole argument lists. A
    // cell's index is (row - 1) * 7 + (col - 1), so row 6, column 2 is at 36 and row 10, column 7
    // is at 69.
    QStringList out;
    for (int row = 1; row <= 10; ++row)
        for (int col = 1; col <= 7; ++col)
            out << typed(row, col);
    // The boxes follow the 70 cells, at indexes 70 to 75.
    out << "stopped" << "142" << "no ischemia" << "tech one" << "tech two" << "consultant";
    return out;
}

QStringList texts(const QVariantList& values)
{
    // A null value turns into an empty string here, so lists compared through this helper do not
    // tell null from "".
    QStringList out;
    for (const QVariant& v : values)
        out << v.toString();
    return out;
}

void clickCell(frmDobutamine& f, int row, int col)
{
    // The click goes to the viewport because cellRect gives the cell's place in the viewport's
    // coordinates. The click puts the editor, txtEntry, over that cell.
    QTest::mouseClick(f.grdTable->viewport(), Qt::LeftButton, {}, f.grdTable->cellRect(row, col).center());
}

void clickTab(QTabWidget& tabs, int index)
{
    QTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Every cell and box, as a person fills them.
void enterStudy(frmDobutamine& f)
{
    // The grid lies on the first tab and the six boxes on the second, so each tab is brought to
    // the front before its fields are used.
    clickTab(*f.SSTab1, 0);
    for (int row = 1; row <= 10; ++row)
        for (int col = 1; col <= 7; ++col) {
            // There is a single editor for the whole grid. Clicking the next cell moves it there,
            // and what was typed before must already be in the earlier cell.
            clickCell(f, row, col);
            QTest::keyClicks(f.txtEntry, typed(row, col));
        }
    // Esc puts the editor away after the last cell and leaves that cell's text in the grid.
    QTest::keyClick(f.txtEntry, Qt::Key_Escape);
    // The blanks around the number are deliberate: the save is expected to pass on "E7" without
    // them.
    QTest::keyClicks(f.txtEchoNumber, " E7 ");
    // The apostrophe is deliberate as well. The report is expected to receive this box as "70
    // k`g", while a grid cell keeps its apostrophe.
    QTest::keyClicks(f.txtWeight, "70 k'g");
    clickTab(*f.SSTab1, 1);
    QTest::keyClicks(f.txtRea4Term, "stopped");
    QTest::keyClicks(f.txtMaxHrtRate, "142");
    QTest::keyClicks(f.txtInterpret, "no ischemia");
    QTest::keyClicks(f.txtTech1, "tech one");
    QTest::keyClicks(f.txtTech2, "tech two");
    QTest::keyClicks(f.txtLabCon, "consultant");
}

// Runs every test once for each database backend. The constructor points the seeded request at
// this exam and registers handlers for the report viewer and the result list; what those handlers
// see is gathered in the lists at the end of the class, which the tests then check.
class DobutamineTest : public ::testing::TestWithParam<support::Backend> {
protected:
    DobutamineTest() : ws(options())
    {
        auto& db = ws.db();
        results_test::seedRequest(db);
        // The exam's name comes from this row, and the three updates give DB01 to the request and
        // its ward rows. They must run after seedRequest, since an update changes only rows that
        // already exist.
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('DB01', 'DOBUTAMINE STRESS ECHO', 'N')");
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'DB01', FormType = NULL");
        db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'DB01'");
        db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'DB01'");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installStressForms();
        // Runs in place of a person at the report viewer, while Print is still waiting on it. It
        // captures the window title, the number of parameters and the text of the report, then
        // writes a PDF and checks that it really is one.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            auto& report = *ws.session().gReport;
            captions << w->windowTitle();
            parameters << report.parameterFieldCount();
            QTextDocument laidOut;
            // The HTML is laid out and read back as plain text, so that tests search for what a
            // reader would see and not for markup.
            laidOut.setHtml(report.html());
            printed << laidOut.toPlainText();
            // The text was added to the list just before, so the first file is print1.pdf and each
            // later print gets a name of its own.
            const QString path = folder.filePath(QStringLiteral("print%1.pdf").arg(printed.size()));
            EXPECT_GT(report.savePdf(path).count, 0);
            QFile pdf(path);
            EXPECT_TRUE(pdf.open(QIODevice::ReadOnly) && pdf.read(5).startsWith("%PDF"));
            return 0;
        });
        // Stands in for the result list and notes only whether it was asked to show itself again
        // or to close.
        session::windows().add<void(ResultInquiryAccess::Action)>(ResultInquiryAccess::kWindow, [this](ResultInquiryAccess::Action a) {
            inquiry << (a == ResultInquiryAccess::Action::Show ? "show" : "close");
        });
    }
    ~DobutamineTest() override
    {
        // The registered function captures this fixture, so it must not stay registered after the
        // fixture is gone. The reports folder is also set outside the fixture and is put back for
        // the same tidy start of the next test.
        session::windows().remove(ResultInquiryAccess::kWindow);
        platform::report::setReportsFolder({});
    }
    // SQLite in files, so that a second workstation shares the database.
    static support::WorkstationOptions options()
    {
        auto o = support::onBackend(GetParam());
        o.files = true;
        return o;
    }

    // Opens the form by its name as an opener would; true when it was still open after the script.
    bool open(bool showRecord, const std::function<void(frmDobutamine&)>& act)
    {
        bool stillOpen = false;
        // The script runs inside the modal handler, so it acts on the form while openResultForm
        // has not yet returned.
        ws.onModal("frmDobutamine", [&](QWidget* w) {
            auto* f = static_cast<frmDobutamine*>(w);
            f->show();
            // Qt gives keyboard focus only within the active window, and the tests that check
            // focus or press shortcuts depend on it.
            QApplication::setActiveWindow(f);
            act(*f);
            // Read before the Close click below, which would otherwise hide the difference between
            // a form that closed itself, as after a good save, and one that stayed open.
            stillOpen = f->isVisible();
            // A form the script leaves open is closed by its own button. For a viewed result this
            // also brings the result list back, so a script that does nothing tests exactly that
            // path.
            if (stillOpen)
                QTest::mouseClick(f->cmdClose, Qt::LeftButton);
            return 0;
        });
        auto form = ResultForms::make("frmDobutamine");
        // A fatal ASSERT cannot be used in a function that returns a value, hence the EXPECT
        // followed by the null check.
        EXPECT_NE(form, nullptr);
        if (form)
            openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
        return stillOpen;
    }

    // Counts the staged rows of all workstations, not just this one. It is 0 once a print has
    // cleaned up after itself, and 1 while another station's study is waiting.
    int staged() { return count(ws.db(), "Cardio..tbHrtDobutamine_Rep"); }

    support::Workstation ws;
    QTemporaryDir folder;
    QStringList captions, printed, inquiry;
    QList<int> parameters;
};

// ---- The stage grid ----

TEST_P(DobutamineTest, TheCellEditorWalksTheTenStagesBySevenObservations)
{
    // One walk: click the starting cell, press the keys in turn, then expect the given cell and
    // the editor shown or hidden.
    struct Walk {
        const char* name;
        int row, col;
        std::vector<int> keys;
        int toRow, toCol;
        bool shown;
    };
    // Row 0 and column 0 hold headings, so the cells that can be edited run from row 1 to 10 and
    // from column 1 to 7. The "stays" walks press against each of those four edges.
    const Walk walks[] = {
        {"down from rest", 1, 1, {Qt::Key_Down}, 2, 1, true},
        {"right along a stage", 3, 2, {Qt::Key_Right, Qt::Key_Right}, 3, 4, true},
        {"up in rest stays", 1, 3, {Qt::Key_Up}, 1, 3, true},
        {"down in R8 stays", 10, 3, {Qt::Key_Down}, 10, 3, true},
        {"left in Dose stays", 5, 1, {Qt::Key_Left}, 5, 1, true},
        {"right in EF stays, no wrap", 5, 7, {Qt::Key_Right}, 5, 7, true},
        {"Enter stays", 4, 4, {Qt::Key_Return}, 4, 4, true},
        {"Esc hides", 6, 6, {Qt::Key_Escape}, 6, 6, false},
    };
    open(false, [&](frmDobutamine& f) {
        EXPECT_EQ(f.SSTab1->Tab(), 0);
        // Ten stages and a heading row make 11 rows; seven observations and a heading column make
        // 8 columns.
        EXPECT_EQ(f.grdTable->Rows(), 11);
        EXPECT_EQ(f.grdTable->Cols(), 8);
        EXPECT_EQ(f.grdTable->TextMatrix(0, 6), "Wall Motion");
        EXPECT_EQ(f.grdTable->TextMatrix(8, 0), "R3");
        // The editor sits up and to the left of its cell by 20 twips, turned into pixels by the
        // same function so that the check holds at any screen resolution.
        const int offset = platform::ui::twipsToPixels(20);
        for (const Walk& w : walks) {
            SCOPED_TRACE(w.name);
            clickCell(f, w.row, w.col);
            // A failed ASSERT leaves only this lambda. The handler in open still closes the form
            // afterwards, so the test does not hang on it.
            ASSERT_TRUE(f.txtEntry->isVisible());
            for (int key : w.keys)
                QTest::keyClick(f.txtEntry, Qt::Key(key));
            EXPECT_EQ(f.grdTable->Row(), w.toRow);
            EXPECT_EQ(f.grdTable->Col(), w.toCol);
            EXPECT_EQ(f.txtEntry->isVisible(), w.shown);
            if (w.shown) {
                EXPECT_EQ(f.txtEntry->geometry().topLeft(), f.grdTable->cellRect(w.toRow, w.toCol).topLeft() - QPoint(offset, offset));
            }
        }
        // What was typed stays in the cell as typed, lower case too, when Esc hides the editor.
        clickCell(f, 2, 5);
        QTest::keyClicks(f.txtEntry, "mild dyspnea");
        // Text left selected would be replaced by the next key press.
        EXPECT_EQ(f.txtEntry->selectedText(), "");
        QTest::keyClick(f.txtEntry, Qt::Key_Escape);
        EXPECT_FALSE(f.txtEntry->isVisible());
        EXPECT_EQ(f.grdTable->TextMatrix(2, 5), "mild dyspnea");
        // A second click on the same cell must load the editor from the grid again, or the stored
        // text would be lost to the next typing.
        clickCell(f, 2, 5);
        EXPECT_EQ(f.txtEntry->text(), "mild dyspnea");
        EXPECT_TRUE(f.isVisible());
    });
}

// ---- Saving ----

TEST_P(DobutamineTest, SavedThenReopenedSavedAgainAndPrintedEveryValueInItsPlace)
{
    auto& db = ws.db();
    const QString user = ws.session().gCurrentUser->EmployeeCode();
    {
        // These recorders live only to the end of this block, so the pair made for the second
        // opening starts counting from zero.
        CallRecorder logBook("Cardio..sp_hrtaddlogbook"), writer(kWriter);
        QString transDate, resultDate;
        const bool stillOpen = open(false, [&](frmDobutamine& f) {
            EXPECT_EQ(f.txtExamName->text(), "DOBUTAMINE STRESS ECHO");
            EXPECT_EQ(f.txtDoctor->text(), "DR. JOSE REYES");
            EXPECT_EQ(f.txtReader->text(), "");
            EXPECT_EQ(f.pos(), QPoint(0, 0));
            // Both dates are read before Save, which closes the form, and are compared below with
            // what the log book received.
            transDate = f.hospital->txtTransDate->text();
            resultDate = f.txtResultDate->text();
            enterStudy(f);
            QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        });
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(ws.messages().back().text, "Data Successfully Saved.");
        EXPECT_EQ(transDate, "12/20/2026 09:00:00 AM");
        EXPECT_TRUE(platform::parseMdyTime(resultDate).isValid()) << resultDate.toStdString();
        ASSERT_EQ(logBook.calls.size(), 1);
        const QVariantList& l = logBook.calls[0];
        ASSERT_EQ(l.size(), 12);
        // The leading "0" marks a first save; saving the same result again sends "1".
        EXPECT_EQ(texts(l.mid(0, 6)), (QStringList{"0", "H1", "V1", "Q1", "DB01", transDate}));
        // Compared as a point in time, so that the way the value is written as text does not
        // matter.
        EXPECT_EQ(l[6].toDateTime(), platform::parseMdyTime(resultDate));
        EXPECT_EQ(texts(l.mid(7)), (QStringList{"O", user, "D1", "N", ""}));
        ASSERT_EQ(writer.calls.size(), 1);
        ASSERT_EQ(writer.calls[0].size(), 79);
        // Three leading values and the 76 places make the 79.
        EXPECT_EQ(texts(writer.calls[0]), QStringList({"0", "Q1", "E7"}) + places());
        // The places the grid singles out: rest's dose first, R8's EF last of the grid, the consultant last.
        EXPECT_EQ(writer.calls[0][3].toString(), "5 mcg's");
        // Three leading values come before the cells, so row 10, column 7 is at 3 + 69 = 72.
        EXPECT_EQ(writer.calls[0][72].toString(), "r10c7");
        EXPECT_EQ(writer.calls[0][78].toString(), "consultant");
        // Row 1 is rest, so the stage number is one less than the row: stage 3 is row 4, and Wall
        // is column 6.
        EXPECT_EQ(one(db, "SELECT Stage3Wall FROM Cardio..tbHrtDobutamine"), "r4c6");
        EXPECT_EQ(one(db, "SELECT StageR8Ef FROM Cardio..tbHrtDobutamine"), "r10c7");
        EXPECT_EQ(one(db, "SELECT StageRestDose FROM Cardio..tbHrtDobutamine"), "5 mcg's");
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
        EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
        EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'W' AND ResultBy = '" + user + "'"), 1);
        EXPECT_TRUE(inquiry.isEmpty());
    }
    // A request the inquiry brings back: the reader is chosen, the study shown as saved.
    // Its request and ward rows set back, to show that a stored result leaves them alone.
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    db.execute("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'X'");
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), writer(kWriter), staging(kStaging);
    QString age;
    const bool stillOpen = open(true, [&](frmDobutamine& f) {
        EXPECT_EQ(f.txtExamName->text(), "DOBUTAMINE STRESS ECHO");
        // The age is taken from the form instead of being written here as a number, and is
        // compared with the staged value further down.
        age = f.patient->txtAge->text();
        for (int row = 1; row <= 10; ++row)
            for (int col = 1; col <= 7; ++col)
                EXPECT_EQ(f.grdTable->TextMatrix(row, col), typed(row, col)) << row << "," << col;
        EXPECT_EQ(f.txtEchoNumber->text(), "E7");
        EXPECT_EQ(f.txtInterpret->toPlainText(), "no ischemia");
        EXPECT_EQ(f.txtLabCon->text(), "consultant");
        // Clicking another cell leaves rest's dose as stored.
        clickCell(f, 4, 3);
        EXPECT_EQ(f.grdTable->TextMatrix(1, 1), "5 mcg's");
        // The reader's look-up by name changes the reader only.
        QTest::keyClicks(f.txtReader, "R1");
        QTest::mouseClick(f.cmdReader, Qt::LeftButton);
        EXPECT_EQ(f.txtReader->text(), "SANTOS,ANA ");
        EXPECT_EQ(f.strReaderCode(), "R1");
        EXPECT_EQ(f.txtDoctor->text(), "DR. JOSE REYES");
        EXPECT_EQ(f.strDoctorCode(), "D1");
        // The weight is typed again because the writer is not given it; it reaches the report
        // only.
        QTest::keyClicks(f.txtWeight, "70 k'g");
        clickCell(f, 6, 2);
        // The key is added after the stored text, making "r6c2!".
        QTest::keyClicks(f.txtEntry, "!");
        // Print saves before it shows the report and leaves the form open, so this click accounts
        // for the first of the two writer calls checked below.
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        // Saved again from the same opening: what the grid holds now.
        clickCell(f, 6, 2);
        QTest::keyClicks(f.txtEntry, "?");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_FALSE(stillOpen);
    ASSERT_EQ(logBook.calls.size(), 2);
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    EXPECT_EQ(logBook.calls[0][11].toString(), "R1");
    ASSERT_EQ(writer.calls.size(), 2);
    EXPECT_EQ(writer.calls[0][0].toString(), "1");
    // Three leading values, then row 6, column 2 at (6 - 1) * 7 + 1 = 36.
    EXPECT_EQ(writer.calls[0][3 + 36].toString(), "r6c2!");
    EXPECT_EQ(writer.calls[1][3 + 36].toString(), "r6c2!?");
    EXPECT_EQ(one(db, "SELECT Stage5Hr FROM Cardio..tbHrtDobutamine"), "r6c2!?");
    // The second opening changed the stored row and did not add another.
    EXPECT_EQ(count(db, "Cardio..tbHrtDobutamine"), 1);
    // A stored result saved again leaves the request and the wards alone.
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "X");

    ASSERT_EQ(staging.calls.size(), 1);
    const QVariantList& s = staging.calls[0];
    ASSERT_EQ(s.size(), 84);
    QStringList expected = places();
    // Staging happened at Print, before the "?" was typed, so the report has the value of that
    // moment.
    expected[36] = "r6c2!";
    // Eight values about the patient, the visit and the doctors follow the 76 places, which makes
    // the 84.
    expected << "CRUZ, PEDRO LIM" << "V1" << age << "12/20/2026 09:00:00 AM" << "OPD" << "DR. JOSE REYES" << "SANTOS,ANA " << "70 k`g";
    const QStringList sent = texts(s);
    EXPECT_EQ(sent, expected);
    EXPECT_FALSE(age.isEmpty());
    EXPECT_EQ(sent[0], "5 mcg's"); // a cell's apostrophe goes to the report unchanged
    ASSERT_EQ(captions, QStringList{"Dobutamine Stress Echocardiography"});
    EXPECT_EQ(parameters, QList<int>{0});
    ASSERT_EQ(printed.size(), 1);
    for (const char* shown : {"CRUZ, PEDRO LIM", "r4c6", "r10c7", "r6c2!", "no ischemia", "consultant", "SANTOS,ANA", "70 k`g"})
        EXPECT_TRUE(printed[0].contains(QLatin1String(shown))) << shown << "\n" << printed[0].toStdString();
    // The staged row is gone once the report has been shown.
    EXPECT_EQ(staged(), 0);
    // Saved with its Save button, the viewed result takes the result list with it.
    EXPECT_EQ(inquiry, QStringList{"close"});
}

TEST_P(DobutamineTest, AFailureAtAnyCallOrAtCommitKeepsTheFormOpenWithNothingWrittenOrPrinted)
{
    auto& db = ws.db();
    support::installCommitFault(db);
    // A copy, not a reference, because registering a faulty writer under the same name replaces
    // the entry it came from.
    const platform::db::Procedure real = *platform::db::findProcedure(kWriter);
    // Each case sets just one of the two: the name of a procedure made to fail, or a faulty writer
    // to register in place of the real one.
    struct Case {
        std::string name;
        const char* failing;
        std::optional<platform::db::Procedure> writer;
    };
    std::vector<Case> cases;
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", kWriter, "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
        cases.push_back({procedure, procedure, std::nullopt});
    for (const auto& fault : support::saveFaults(real))
        cases.push_back({fault.name, nullptr, fault.procedure});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<support::FailingProcedure> failing;
        if (c.failing)
            failing.emplace(QString::fromLatin1(c.failing));
        else
            platform::db::registerProcedure(kWriter, *c.writer);
        // Messages are counted afresh for each case, and the two buttons below must add exactly
        // one failure message each.
        ws.clearMessages();
        // Print is tried as well as Save because it saves first, and a failed save must stop it
        // before anything is staged or shown.
        for (QPushButton* frmDobutamine::*button : {&frmDobutamine::cmdSave, &frmDobutamine::cmdPrint}) {
            QString kept;
            const bool stillOpen = open(false, [&](frmDobutamine& f) {
                clickCell(f, 3, 5);
                QTest::keyClicks(f.txtEntry, "chest pain");
                QTest::mouseClick(f.*button, Qt::LeftButton);
                kept = f.grdTable->TextMatrix(3, 5);
            });
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(kept, "chest pain");
        }
        // Both kinds of fault are lifted before the next case, so that each case meets only its
        // own.
        failing.reset();
        platform::db::registerProcedure(kWriter, real);
        EXPECT_EQ(ws.messageTexts().filter("Data Not Successfully Saved.").size(), 2) << ws.messageTexts().join(" | ").toStdString();
        EXPECT_TRUE(ws.messageTexts().filter("Data Successfully Saved.").isEmpty());
        EXPECT_TRUE(printed.isEmpty());
        EXPECT_EQ(staged(), 0);
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, "Cardio..tbHrtDobutamine"), 0);
        // X is the status the seeded rows start with; a save that goes through turns it into W.
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'X'"), 2);
    }
}

TEST_P(DobutamineTest, AResultDateThatIsNoDateFailsTheSaveInsteadOfStoringTheResultUndated)
{
    const bool stillOpen = open(false, [](frmDobutamine& f) {
        f.txtResultDate->selectAll();
        // Text that is no date ends in the failure message, unlike an empty box, which is met with
        // a request to enter the date.
        QTest::keyClicks(f.txtResultDate, "tomorrow");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(ws.messageTexts().filter("Data Not Successfully Saved.").size(), 1) << ws.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtDobutamine"), 0);
}

// A result date erased from its box is asked for at Save by Alt+S, with the
// focus put in the box, where the clerk then types it.
TEST_P(DobutamineTest, AnErasedResultDateIsAskedWithTheFocusInItsBox)
{
    bool focused = false;
    const bool stillOpen = open(false, [&](frmDobutamine& f) {
        f.txtResultDate->setFocus();
        f.txtResultDate->selectAll();
        QTest::keyClick(f.txtResultDate, Qt::Key_Delete);
        // Focus is moved away first; otherwise finding it in the box after Save would prove
        // nothing.
        QTest::keyClick(f.txtResultDate, Qt::Key_Tab);
        ASSERT_FALSE(f.txtResultDate->hasFocus());
        QSignalSpy clicked(f.cmdSave, &QAbstractButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        // A button pressed by its shortcut sends its click a moment later, so the test waits for
        // the signal, up to two seconds, before looking at the focus.
        ASSERT_TRUE(clicked.wait(2000)) << "Alt+S pressed Save";
        QApplication::processEvents();
        focused = f.txtResultDate->hasFocus();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(focused);
    // The whole list is compared, so neither a success nor a failure message may come along with
    // the request for the date.
    EXPECT_EQ(ws.messageTexts(), QStringList{"Enter result date in 'mm/dd/yyyy' format."});
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

// ---- Printing at two workstations ----

TEST_P(DobutamineTest, TwoWorkstationsPrintingAtOnceEachPrintTheirOwnStudy)
{
    // Another workstation has staged its study and not yet shown it.
    auto settings = ws.database().settings();
    // The key is what sets this connection apart as another workstation; it uses the same
    // database.
    settings.workstationKey = QStringLiteral("other-station");
    auto other = platform::db::Connection::open(settings);
    QVariantList theirs;
    // Numbered from 1, so theirs29 is at index 28, which is row 5, column 1. Finding it in their
    // report below shows that their own study was read.
    for (int i = 1; i <= 84; ++i)
        theirs << QStringLiteral("theirs%1").arg(i);
    other->call(kStaging, theirs);

    open(false, [&](frmDobutamine& f) {
        enterStudy(f);
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
    });
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].contains("r4c6"));
    EXPECT_FALSE(printed[0].contains("theirs")) << printed[0].toStdString();
    // Theirs is still staged for them, and their template reads only theirs.
    EXPECT_EQ(staged(), 1);
    auto report = platform::report::Report::open(platform::report::reportPath(QStringLiteral("Dobutamine_Rep.RPT")));
    // The same template is opened on the other station's connection, and that alone decides whose
    // staged row it prints.
    report->setDataSource(other, QStringLiteral("CARDIO"));
    QTextDocument laidOut;
    laidOut.setHtml(report->html());
    const QString text = laidOut.toPlainText();
    EXPECT_TRUE(text.contains("theirs29")) << text.toStdString();
    EXPECT_FALSE(text.contains("r4c6"));
}

// ---- Closing ----

TEST_P(DobutamineTest, AViewedResultClosedByItsButtonBringsTheResultListBackAndByTheCloseBoxClosesIt)
{
    // The empty script leaves the form open, so the helper presses the Close button.
    open(true, [](frmDobutamine&) {});
    EXPECT_EQ(inquiry, QStringList{"show"});
    inquiry.clear();
    // Here the form is already hidden when the script ends, so the helper does not press the
    // button and only the close box is tested.
    open(true, [](frmDobutamine& f) { f.close(); });
    EXPECT_EQ(inquiry, QStringList{"close"});
    inquiry.clear();
    // A new result was not opened from the result list, so neither way of closing may touch it.
    open(false, [](frmDobutamine&) {});
    open(false, [](frmDobutamine& f) { f.close(); });
    EXPECT_TRUE(inquiry.isEmpty());
}

TEST_P(DobutamineTest, AStoredResultWithoutItsLogBookRowOpensWithEmptyRequestBoxesAndItsStudy)
{
    // Stored earlier with every column null but the two named.
    ws.db().execute("INSERT INTO Cardio..tbHrtDobutamine (RequestNum, Stage3Wall, StageR8Ef) VALUES ('Q1', 'hypokinetic', '55%')");
    // Shows that the stored result is looked up once, by its request number, with the first value
    // empty.
    CallRecorder search("Cardio..sp_hrtsearchresult");
    open(true, [](frmDobutamine& f) {
        EXPECT_EQ(f.hospital->txtRequestNum->text(), "");
        EXPECT_EQ(f.txtExamName->text(), "");
        EXPECT_EQ(f.txtDoctor->text(), "");
        // The patient's name is still shown, though the request boxes stay empty without the
        // log-book row.
        EXPECT_EQ(f.patient->txtLname->text(), "CRUZ");
        EXPECT_EQ(f.grdTable->TextMatrix(4, 6), "hypokinetic");
        EXPECT_EQ(f.grdTable->TextMatrix(10, 7), "55%");
        // A null column is shown as an empty cell.
        EXPECT_EQ(f.grdTable->TextMatrix(1, 1), "");
        EXPECT_EQ(f.txtRea4Term->toPlainText(), "");
    });
    ASSERT_EQ(search.calls.size(), 1);
    EXPECT_EQ(texts(search.calls[0]), (QStringList{"", "Q1"}));
}

TEST_P(DobutamineTest, TheTablesHaveExactlyTheirColumnsAndTheProceduresRefuseAWrongCount)
{
    const auto& table = *server::exam::dobutamineWriter().table;
    QStringList declared, actual;
    for (const auto& column : table.columns)
        declared << column.name.toLower();
    // The condition is never true, so the query returns the column names without any rows. Names
    // are compared in lower case, but their order counts.
    for (const QString& column : ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table.name)).columns())
        actual << column.toLower();
    EXPECT_EQ(actual, declared);
    // One fewer than the writer's 79 values, the first of which tells a new result from a stored
    // one.
    EXPECT_EQ(actual.size(), 78);
    for (const auto& [procedure, size] : {std::pair{kWriter, 79}, std::pair{kStaging, 84}}) {
        SCOPED_TRACE(procedure);
        // Starts one value short, and the two added later make it one too many: 78 and 80 for the
        // writer, 83 and 85 for the staging.
        QVariantList args(size - 1, QStringLiteral("x"));
        args[0] = QStringLiteral("0");
        EXPECT_THROW(ws.db().call(QLatin1String(procedure), args), platform::db::DbError);
        args << QStringLiteral("x") << QStringLiteral("x");
        EXPECT_THROW(ws.db().call(QLatin1String(procedure), args), platform::db::DbError);
    }
    // A refused call must leave nothing behind in either table.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtDobutamine"), 0);
    EXPECT_EQ(staged(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, DobutamineTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
