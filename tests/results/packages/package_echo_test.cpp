// The 2-D echo of a package, driven as a technician drives it: the page a new
// and a stored result open on and keep, what each save sends in which
// position for either layout, the heart rate beside the adult row, what the
// prints stage and hand the report, two workstations printing at once, the
// saves that fail, and the road from the package exam picker.
#include "platform/db/error.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/rich_text_box.h"
#include "results/desk/frm_exam_packages.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/install.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "results/packages/frm_add_2d_echo.h"
#include "results/packages/frm_add_hemodynamic.h"
#include "server/exam_tables/exam_package_echo.h"
#include "session/window_openers.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/grid_entry_typing.h"
#include "support/save_faults.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using support::CallRecorder;

// The names serve both to call the procedures and to record, replace or fail them. One test also
// compares a loop variable with kAdult by pointer, which works because each user shares this one
// constant.
const char* const kAdult = "Cardio..sp_HrtExamEcho_AdultNew";
const char* const kPedia = "Cardio..sp_HrtExamEcho_Pedia";
const char* const kAdultStaging = "Cardio..sp_HrtExamEcho_Adult_RepNew";
const char* const kPediaStaging = "Cardio..sp_HrtExamEcho_Pedia_Rep";
const char* const kRate = "Cardio..sp_Hrt_UpdateAdditionalInfo_EchoAdult";

// Flattens recorded arguments so that a whole call can be compared with one list. Dates are cut to
// the minute, and a null value reads as empty text, so a comparison cannot tell a null from "".
QStringList texts(const QVariantList& values)
{
    QStringList out;
    for (const QVariant& v : values)
        out << (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString("yyyy-MM-dd hh:mm") : v.toString());
    return out;
}

// The 78 adult boxes as typed: box n holds "a<n>".
QStringList adultBoxes()
{
    QStringList out;
    // Boxes count from 0 but the table's columns from 1: "a0" is stored in Value01 and "a77" in
    // Value78.
    for (int n = 0; n < 78; ++n)
        out << QStringLiteral("a%1").arg(n);
    return out;
}

// The 43 pediatric values in their stored order: each grid down its columns
// in turn, then the three texts; cell (r, c) of grid g holds "g<g>r<r>c<c>".
QStringList pediaValues()
{
    QStringList out;
    // The grids hold 5x2, 5x2 and 4x5 cells, 40 in all, and the three texts make 43. Indexes start
    // at 1 because row 0 and column 0 carry the headings. The column loop is the outer one, so the
    // list starts g0r1c1, g0r2c1 and reaches g0r1c2 sixth.
    const int rows[] = {5, 5, 4}, cols[] = {2, 2, 5};
    for (int g = 0; g < 3; ++g)
        for (int c = 1; c <= cols[g]; ++c)
            for (int r = 1; r <= rows[g]; ++r)
                out << QStringLiteral("g%1r%2c%3").arg(g).arg(r).arg(c);
    return out << "clinical dx" << "misc notes" << "diagnosis es";
}

void clickTab(QTabWidget* tabs, int index)
{
    // A real mouse event, which a disabled tab ignores. That is how the tests prove that a page
    // cannot be reached; setting the index directly would not show it.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

// Whether a screen reader hears the tab as disabled.
bool readsDisabled(QTabWidget* tabs, int index)
{
    // An absent accessibility interface also gives false, so the tests pair each expected false
    // with an expected true for the other tab.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
    QAccessibleInterface* tab = bar ? bar->child(index) : nullptr;
    return tab && tab->state().disabled;
}

// Each test runs once per database backend against a workstation of its own, with the single
// request Q1. The tests drive the form through open() and then look at four things: recorded
// procedure calls, messages, the printed report and the tables.
class PackageEchoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    PackageEchoTest() : ws(options())
    {
        auto& db = ws.db();
        results_test::seedRequest(db);
        // Q1 is an echo package holding an adult and a pediatric 2-D echo.
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, isPackage) VALUES ('PKE', 'ECHO PACKAGE', NULL, 1), "
                   "('E2A', '2D ECHO ADULT', 'A', 0), ('E2G', '2D ECHO PEDIA', 'G', 0)");
        // Both echoes belong to one package, so one request can open either layout. The FormType
        // letters A and G are what the picker tests choose a row by.
        db.execute("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc) VALUES ('PKE', 'HS', 'E2A', '2D ECHO ADULT'), "
                   "('PKE', 'HS', 'E2G', '2D ECHO PEDIA')");
        // The middle initial is stored, yet the form and the report are expected to show this
        // doctor as "DR. CARLO LIM".
        db.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title) VALUES ('F1', 'LIM', 'CARLO', 'B', 'MD')");
        // T2 goes in before T1 so that a list in table order differs from one sorted by ID. The
        // missing middle name leaves two spaces in "JOEL  SORIANO, RDCS", which the expected
        // values repeat exactly.
        db.execute("INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) VALUES "
                   "('T2', 'JOEL', NULL, 'SORIANO', 'RDCS'), ('T1', 'MARISSA', 'D', 'VILLANUEVA', 'RCS')");
        // These updates have no WHERE and turn each seeded row into the package, so they must come
        // after seedRequest; run earlier they would find nothing to change.
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'PKE', FormType = NULL");
        db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'PKE'");
        db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'PKE'");
        // The three parts reach the report joined as "5 MABINI, SAN JOSE, NAGA". The pediatric
        // print test blanks the first two and expects just "NAGA".
        db.execute("UPDATE Patient_Data..tbMaster SET HouseStreet = '5 MABINI', Barangay = 'SAN JOSE', Town = 'NAGA'");
        ws.session().gHospitalAddress = "12 RIZAL AVENUE";
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installPackageForms();
        // Takes the place of the viewer. Titles pile up in printed, one for each print, while text
        // holds the latest report alone. The report is rendered here, while the viewer would be
        // open, because the print tests find the staging table empty again afterwards.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            printed << w->windowTitle();
            QTextDocument laidOut;
            laidOut.setHtml(ws.session().gReport->html());
            text = laidOut.toPlainText();
            return 0;
        });
    }
    // The reports folder is set through a free function and so outlives the fixture; emptying it
    // keeps the setting from leaking into later tests.
    ~PackageEchoTest() override { platform::report::setReportsFolder({}); }

    // SQLite in files, so that a second workstation shares the database.
    static support::WorkstationOptions options()
    {
        // Static because the constructor calls it to build ws, before any member exists.
        auto o = support::onBackend(GetParam());
        o.files = true;
        return o;
    }

    // Another workstation on the same database.
    std::shared_ptr<platform::db::Connection> otherStation()
    {
        // Everything but the key is copied, so the connection reaches the same data while counting
        // as a different workstation. Staged rows are expected to be kept apart by that
        // difference.
        auto settings = ws.database().settings();
        settings.workstationKey = QStringLiteral("other-station");
        return platform::db::Connection::open(settings);
    }
    // The 89 staged values of another workstation's adult study.
    static QVariantList theirStudy()
    {
        // The first value stands in the request number's position, so box n is at index n + 1 and
        // reads "theirs" followed by n + 2. Box 45, for example, is "theirs47", the text to look
        // for opposite this side's "a45".
        QVariantList theirs;
        for (int i = 1; i <= 89; ++i)
            theirs << QStringLiteral("theirs%1").arg(i);
        return theirs;
    }

    // Opens the form as the package picker does, the script acting on it
    // shown; true when the form was still open after the script.
    bool open(bool showRecord, const std::function<void(frmAdd2DEcho&)>& act)
    {
        // Stays false if the form never opens, so a test that expects an open form also fails in
        // that case.
        bool stillOpen = false;
        // The handler refers to this call's locals and script, so it is good only for openings
        // made inside this call. Each call registers a new one.
        ws.onModal("frmAdd2DEcho", [&](QWidget* w) {
            auto* f = static_cast<frmAdd2DEcho*>(w);
            f->show();
            // Keyboard focus is reported only within the active window, and the scripts rely on it
            // for setFocus and focusWidget.
            QApplication::setActiveWindow(f);
            act(*f);
            // Must be read before the close below, which would make it false for every form. A
            // save that closed the form itself is seen here as not visible.
            stillOpen = f->isVisible();
            f->close();
            return 0;
        });
        auto form = ResultForms::make("frmAdd2DEcho");
        // EXPECT with an if, because an ASSERT needs a function that returns void.
        EXPECT_NE(form, nullptr);
        if (form)
            openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
        return stillOpen;
    }

    // The details both layouts share: the date, the vital signs and the reader.
    static void enterDetails(frmAdd2DEcho& f)
    {
        // The time of day matters: the log book call receives 2026-12-22 14:05, while the exam row
        // is sent just 12/22/2026.
        f.txtResultDate->setValue(QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
        // The values differ from one another so that a swapped position shows. Counting from 0,
        // the adult row sends boxes 3, 2, 1, 4, 5 and leaves out the 80 of box 0; the pediatric
        // row sends 3, 2, 0, 1, 4, 5.
        const char* const vitals[] = {"80", "120/80", "65", "170", "C-9", "K-4"};
        for (int i = 0; i < 6; ++i) {
            f.txtHR[i]->setFocus();
            QTest::keyClicks(f.txtHR[i], vitals[i]);
        }
        f.reader->code->setFocus();
        QTest::keyClicks(f.reader->code, "R1");
        // Return is what commits the typed code; the reopening test expects the name box to read
        // "DR. ANA SANTOS" for R1.
        QTest::keyClick(f.reader->code, Qt::Key_Return);
    }
    // The adult page as a technician fills it: every box of the four screens,
    // the fellow by code, the technician picked, the technologist, the rate
    // and the interpretation.
    static void enterAdult(frmAdd2DEcho& f, const char* interpretation = "Normal LV function; patient's valves fine")
    {
        enterDetails(f);
        // On a new result this click settles the layout: the pediatric tab is already disabled, so
        // the script cannot go back. The shared details above are entered before it.
        clickTab(f.sstbMain, 1);
        f.txtTechnologist->setFocus();
        QTest::keyClicks(f.txtTechnologist, "TECH ROY");
        f.cardioFellow->code->setFocus();
        QTest::keyClicks(f.cardioFellow->code, "F1");
        QTest::keyClick(f.cardioFellow->code, Qt::Key_Return);
        f.cboTechnician->setFocus();
        // The list starts with nothing chosen, so one Down selects its first entry, "JOEL
        // SORIANO, RDCS".
        QTest::keyClick(f.cboTechnician, Qt::Key_Down);
        f.txtResultHR->setFocus();
        // Deliberately not the 80 typed among the vital signs. This rate travels by its own
        // procedure, kRate, and the two numbers show which box a value came from.
        QTest::keyClicks(f.txtResultHR, "72");
        for (int n = 0; n < 78; ++n) {
            // The screens hold 17, 23, 22 and 16 boxes, 78 together: 0 to 16, 17 to 39, 40 to 61
            // and 62 to 77. Box 45, for example, is on screen 2.
            const int screen = n < 17 ? 0 : n < 40 ? 1 : n < 62 ? 2 : 3;
            if (f.sstbResults->currentIndex() != screen)
                clickTab(f.sstbResults, screen);
            // A box on a hidden screen cannot take the focus, hence the tab change first.
            f.txtLeftVentricle[n]->setFocus();
            QTest::keyClicks(f.txtLeftVentricle[n], QStringLiteral("a%1").arg(n));
        }
        f.rtfInterpretation->setFocus();
        QTest::keyClicks(f.rtfInterpretation, interpretation);
    }
    // The pediatric page: every cell of the three grids and the three texts.
    static void enterPedia(frmAdd2DEcho& f)
    {
        enterDetails(f);
        // Must agree with the sizes in pediaValues(). Cells are typed across the rows although
        // they are stored down the columns; each text names its own cell, so the typing order does
        // not affect the comparison.
        const int rows[] = {5, 5, 4}, cols[] = {2, 2, 5};
        for (int g = 0; g < 3; ++g) {
            // The third grid sits on the second inner tab, the first two on the one shown at the
            // start.
            if (g == 2)
                clickTab(f.sstbPedia, 1);
            for (int r = 1; r <= rows[g]; ++r)
                for (int c = 1; c <= cols[g]; ++c)
                    support::typeIntoCell(*f.grdPedia[g], r, c, QStringLiteral("g%1r%2c%3").arg(g).arg(r).arg(c));
        }
        // The first two texts are back on the first inner tab; the third shares the second tab
        // with the last grid, which is why the loop switches again at i == 2.
        clickTab(f.sstbPedia, 0);
        const char* const notes[] = {"clinical dx", "misc notes", "diagnosis es"};
        for (int i = 0; i < 3; ++i) {
            if (i == 2)
                clickTab(f.sstbPedia, 1);
            f.txtPedia[i]->setFocus();
            QTest::keyClicks(f.txtPedia[i], notes[i]);
        }
    }

    support::Workstation ws;
    QStringList printed;
    QString text;
};

// ---- Positions, typed from the procedures' own lists ----

TEST_P(PackageEchoTest, AnAdultSaveSendsTheLogBooksSixteenTheAdultRowsNinetyAndTheRateWithType0)
{
    // The recorders are set up before the form opens so that they see each call of the save,
    // including the pediatric one that must not happen.
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), adult(kAdult), pedia(kPedia), rate(kRate);
    const bool stillOpen = open(false, [&](frmAdd2DEcho& f) {
        enterAdult(f);
        QTest::mouseClick(f.cmdVerify, Qt::LeftButton);
    });
    // A verified save that succeeds closes the form by itself.
    EXPECT_FALSE(stillOpen);
    ASSERT_EQ(logBook.calls.size(), 1);
    // The leading "0" marks a new result; a later save of the same one sends "1" in the exam row.
    // The final "1001" is the verifier, which a plain save leaves empty.
    EXPECT_EQ(texts(logBook.calls[0]), (QStringList{"0", "H1", "V1", "Q1", "PKE", "12/20/2026 09:00:00 AM", "2026-12-22 14:05", "O", "1001", "D1", "",
                                                    "R1", "F1", "", "TECH ROY", "1001"}));
    ASSERT_EQ(adult.calls.size(), 1);
    const QStringList sent = texts(adult.calls[0]);
    // Two leading values, 78 boxes and ten closing ones make the 90. The size is asserted first so
    // that the slices below compare full positions.
    ASSERT_EQ(sent.size(), 90);
    EXPECT_EQ(sent.mid(0, 2), (QStringList{"0", "Q1"}));
    EXPECT_EQ(sent.mid(2, 78), adultBoxes());
    EXPECT_EQ(sent.mid(80), (QStringList{"12/22/2026", "170", "65", "120/80", "C-9", "K-4", "Normal LV function; patient's valves fine", "1",
                                         "Adult", "JOEL  SORIANO, RDCS"}));
    ASSERT_EQ(rate.calls.size(), 1);
    // The third value tells a save from a print: 0 here, 1 when the rate goes out for a printed
    // report.
    EXPECT_EQ(texts(rate.calls[0]), (QStringList{"Q1", "72", "0"}));
    EXPECT_TRUE(pedia.calls.isEmpty());
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    auto& db = ws.db();
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamEcho_Pedia"), 0);
    EXPECT_EQ(one(db, "SELECT Value78 FROM Cardio..tbHrt_ExamEcho_Adult"), "a77");
    EXPECT_EQ(one(db, "SELECT ResultHR FROM Cardio..tbHrt_ExamEcho_AdultInfo"), "72");
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    // The request starts with two log book rows in status X; the save moves one of them to W.
    EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);
}

TEST_P(PackageEchoTest, APediatricSaveSendsTheFiftyFourInTheGridsOrderAndLeavesTheAdultTableAlone)
{
    CallRecorder adult(kAdult), pedia(kPedia), rate(kRate), logBook("Cardio..sp_hrtaddlogbook");
    open(false, [&](frmAdd2DEcho& f) {
        enterPedia(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(pedia.calls.size(), 1);
    const QStringList sent = texts(pedia.calls[0]);
    // 2 + 43 + 9 = 54. Unlike the adult row, this one carries the heart rate of the details, the
    // "80" after "65".
    ASSERT_EQ(sent.size(), 54);
    EXPECT_EQ(sent.mid(0, 2), (QStringList{"0", "Q1"}));
    EXPECT_EQ(sent.mid(2, 43), pediaValues());
    EXPECT_EQ(sent.mid(45), (QStringList{"12/22/2026", "170", "65", "80", "120/80", "C-9", "K-4", "0", "Pedia"}));
    EXPECT_TRUE(adult.calls.isEmpty());
    // The rate goes out from either page; "&Save" stores no verifier.
    ASSERT_EQ(rate.calls.size(), 1);
    // The rate box is on the adult page and was never filled, so the call goes out with empty text
    // rather than being left out.
    EXPECT_EQ(texts(rate.calls[0]), (QStringList{"Q1", "", "0"}));
    // Index 15 is the sixteenth log book value, where the verifying save put "1001".
    EXPECT_EQ(logBook.calls[0][15].toString(), "");
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamEcho_Adult"), 0);
    // The last of the 43 values lands in the last column, which confirms that the grids before it
    // filled exactly 40.
    EXPECT_EQ(one(ws.db(), "SELECT Value43 FROM Cardio..tbHrt_ExamEcho_Pedia"), "diagnosis es");
}

// ---- Layouts and loads ----

TEST_P(PackageEchoTest, ANewResultOpensOnThePediatricPageAndMayLeaveItOnceForGood)
{
    open(false, [&](frmAdd2DEcho& f) {
        EXPECT_EQ(f.windowTitle(), "ECHO PACKAGE");
        EXPECT_EQ(f.sstbMain->currentIndex(), 0);
        // The current page's tab is disabled from the start, so once the other tab is chosen there
        // is no way back to it.
        EXPECT_FALSE(f.sstbMain->tabBar()->isTabEnabled(0));
        EXPECT_TRUE(f.sstbMain->tabBar()->isTabEnabled(1));
        // The page itself takes typing though its tab is closed.
        support::typeIntoCell(*f.grdPedia[0], 1, 1, "2.1");
        EXPECT_EQ(f.grdPedia[0]->CellText(1, 1), "2.1");
        // Row 0 and column 0 are readable through the same call as the cells, so these two lines
        // check the headings.
        EXPECT_EQ(f.grdPedia[2]->CellText(0, 4), QStringLiteral("Diameter(cm)/Area(cm\u00b2)"));
        EXPECT_EQ(f.grdPedia[1]->CellText(5, 0), "Others");
        // Enter moves on through the vital signs, and down a screen's boxes.
        f.txtHR[0]->setFocus();
        for (int i = 1; i < 6; ++i) {
            // The key goes to whichever widget has the focus now, not to a named box, so a step
            // that skips or sticks fails at its own i.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), f.txtHR[i]) << i;
        }
        clickTab(f.sstbMain, 1);
        EXPECT_EQ(f.sstbMain->currentIndex(), 1);
        // Boxes 15 and 16 are the last two of the first screen, so the step down stays on a
        // visible box.
        f.txtLeftVentricle[15]->setFocus();
        QTest::keyClick(f.txtLeftVentricle[15], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.txtLeftVentricle[16]);
        // The click on the closed tab must change nothing, which is why the index is expected to
        // stay at 1.
        clickTab(f.sstbMain, 0);
        EXPECT_EQ(f.sstbMain->currentIndex(), 1);
        // The technicians in the table's order, an absent part as empty text.
        QStringList items;
        for (int i = 0; i < f.cboTechnician->count(); ++i)
            items << f.cboTechnician->itemText(i);
        EXPECT_EQ(items, (QStringList{"JOEL  SORIANO, RDCS", "MARISSA D VILLANUEVA, RCS"}));
        // No technician is preselected; enterAdult depends on this when it presses Down once.
        EXPECT_TRUE(f.cboTechnician->currentText().isEmpty());
    });
}

TEST_P(PackageEchoTest, AStoredResultReopensOnItsOwnPageWithEveryValueAsSaved)
{
    open(false, [&](frmAdd2DEcho& f) {
        enterAdult(f, "Concentric LVH");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // Created after the first save, so the single recorded call is the one made from the reopened
    // form.
    CallRecorder adult(kAdult);
    open(true, [&](frmAdd2DEcho& f) {
        EXPECT_EQ(f.sstbMain->currentIndex(), 1);
        // A stored adult result keeps the pediatric page shut as well, so it cannot gain a second
        // layout on reopening.
        EXPECT_FALSE(f.sstbMain->tabBar()->isTabEnabled(0));
        QStringList boxes;
        for (QLineEdit* box : f.txtLeftVentricle)
            boxes << box->text();
        EXPECT_EQ(boxes, adultBoxes());
        EXPECT_EQ(f.rtfInterpretation->Text(), "Concentric LVH");
        EXPECT_EQ(f.cboTechnician->currentText(), "JOEL  SORIANO, RDCS");
        EXPECT_EQ(f.txtTechnologist->text(), "TECH ROY");
        EXPECT_EQ(f.cardioFellow->name->text(), "DR. CARLO LIM");
        EXPECT_EQ(f.reader->name->text(), "DR. ANA SANTOS");
        EXPECT_EQ(f.txtResultHR->text(), "72");
        // The adult row keeps no HR of the details.
        EXPECT_TRUE(f.txtHR[0]->text().isEmpty());
        EXPECT_EQ(f.txtHR[3]->text(), "170");
        // Just the day is compared, since the adult row was sent a date without a time.
        EXPECT_EQ(f.txtResultDate->Value().toDateTime().date(), QDate(2026, 12, 22));
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(adult.calls.size(), 1);
    // "1" marks the save of an existing result. Together with the count of one below, it shows
    // that the row was replaced and not added to.
    EXPECT_EQ(adult.calls[0][0].toString(), "1");
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamEcho_Adult"), 1);

    // A pediatric result is kept on its page, both tabs closed.
    auto& db = ws.db();
    // Removing the row and its log book entry and putting the status back to X lets the same
    // request be entered again as a new result.
    db.execute("DELETE FROM Cardio..tbHrt_ExamEcho_Adult");
    db.execute("DELETE FROM Cardio..tbHrtLogBook");
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    open(false, [&](frmAdd2DEcho& f) {
        enterPedia(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    open(true, [&](frmAdd2DEcho& f) {
        EXPECT_EQ(f.sstbMain->currentIndex(), 0);
        EXPECT_FALSE(f.sstbMain->tabBar()->isTabEnabled(0));
        // Here both tabs are closed, unlike a new result, where the adult tab stays open until the
        // first save.
        EXPECT_FALSE(f.sstbMain->tabBar()->isTabEnabled(1));
        clickTab(f.sstbMain, 1);
        EXPECT_EQ(f.sstbMain->currentIndex(), 0);
        QStringList values;
        const int rows[] = {5, 5, 4}, cols[] = {2, 2, 5};
        for (int g = 0; g < 3; ++g)
            for (int c = 1; c <= cols[g]; ++c)
                for (int r = 1; r <= rows[g]; ++r)
                    values << f.grdPedia[g]->CellText(r, c);
        for (QPlainTextEdit* box : f.txtPedia)
            values << box->toPlainText();
        // The loops above read down the columns as pediaValues() does; reading across the rows
        // would give the same texts in a different order and fail.
        EXPECT_EQ(values, pediaValues());
        EXPECT_EQ(f.txtHR[0]->text(), "80");
        EXPECT_EQ(f.txtHR[5]->text(), "K-4");
    });
    // A pediatric row of another layout name shows no values and no adult row either.
    db.execute("UPDATE Cardio..tbHrt_ExamEcho_Pedia SET echotype = 'Other'");
    // With the layout name no longer matching, the form is expected to fall back to the pediatric
    // page with empty cells and not to show values of an unknown layout.
    open(true, [&](frmAdd2DEcho& f) {
        EXPECT_EQ(f.sstbMain->currentIndex(), 0);
        EXPECT_TRUE(f.grdPedia[0]->CellText(1, 1).isEmpty());
    });
}

TEST_P(PackageEchoTest, TheFirstSaveOfAnOpeningFixesItsLayoutSoARequestNeverHoldsBoth)
{
    auto& db = ws.db();
    // Print / Save on the pediatric page closes the adult one for good.
    open(false, [&](frmAdd2DEcho& f) {
        EXPECT_TRUE(readsDisabled(f.sstbMain, 0));
        EXPECT_FALSE(readsDisabled(f.sstbMain, 1));
        enterPedia(f);
        // Print / Save leaves the form open, so the closing of the adult tab can be watched within
        // the same opening.
        QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
        EXPECT_FALSE(f.sstbMain->tabBar()->isTabEnabled(1));
        EXPECT_TRUE(readsDisabled(f.sstbMain, 1));
        clickTab(f.sstbMain, 1);
        EXPECT_EQ(f.sstbMain->currentIndex(), 0);
        // The second save in one opening must update the row that Print / Save stored; the count
        // of one below would be two otherwise.
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(printed, QStringList{"Section of Pediatric Cardiology"});
    // One message for two saves: a Print / Save that succeeds says nothing, and the text comes
    // from the plain save.
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamEcho_Pedia"), 1);
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamEcho_Adult"), 0);
    open(true, [&](frmAdd2DEcho& f) {
        EXPECT_EQ(f.sstbMain->currentIndex(), 0);
        EXPECT_EQ(f.grdPedia[2]->CellText(4, 5), "g2r4c5");
        EXPECT_TRUE(readsDisabled(f.sstbMain, 0));
        EXPECT_TRUE(readsDisabled(f.sstbMain, 1));
    });

    // A first save that failed stored no layout: the adult page stays open to
    // the technician, and the save there fixes the adult one.
    db.execute("DELETE FROM Cardio..tbHrt_ExamEcho_Pedia");
    // Without the log book entry and with the status back at X, the request counts as not yet done
    // for the second half of the test.
    db.execute("DELETE FROM Cardio..tbHrtLogBook");
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    ws.clearMessages();
    printed.clear();
    open(false, [&](frmAdd2DEcho& f) {
        enterDetails(f);
        support::typeIntoCell(*f.grdPedia[0], 1, 1, "2.1");
        {
            // The braces limit the failure to one click. Once the object is gone the real
            // procedure answers again, so the later saves are not affected by it.
            const support::FailingProcedure failing{QLatin1String(kPedia)};
            QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
        }
        EXPECT_TRUE(f.sstbMain->tabBar()->isTabEnabled(1));
        clickTab(f.sstbMain, 1);
        // An ASSERT inside the script leaves just the script; open() still closes the form
        // afterwards.
        ASSERT_EQ(f.sstbMain->currentIndex(), 1);
        EXPECT_TRUE(readsDisabled(f.sstbMain, 0));
        EXPECT_FALSE(readsDisabled(f.sstbMain, 1));
        f.txtLeftVentricle[0]->setFocus();
        QTest::keyClicks(f.txtLeftVentricle[0], "48");
        QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
        // After the adult save the pediatric tab must stay shut, although the first attempt was
        // made from that page.
        clickTab(f.sstbMain, 0);
        EXPECT_EQ(f.sstbMain->currentIndex(), 1);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // The failed Print / Save and the final plain save each give a message; the Print / Save that
    // succeeded between them gives none.
    ASSERT_EQ(ws.messageTexts().size(), 2);
    EXPECT_TRUE(ws.messageTexts()[0].startsWith("Data Not Successfully Saved.")) << ws.messageTexts()[0].toStdString();
    EXPECT_EQ(ws.messageTexts()[1], "Data Successfully Saved.");
    EXPECT_EQ(printed, QStringList{"Echocardiographic Report"});
    // The pediatric save that failed must have left no row behind, or the request would now hold
    // both layouts.
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamEcho_Pedia"), 0);
    EXPECT_EQ(one(db, "SELECT Value01 FROM Cardio..tbHrt_ExamEcho_Adult"), "48");
}

TEST_P(PackageEchoTest, CodedReplacesTheAdultInterpretationWhichIsStoredAsPlainText)
{
    // Replaces the coded values window with one that answers at once. It has to be registered
    // before the button is clicked.
    session::windows().add<std::optional<QString>()>("frmCodedValues", [] { return std::optional<QString>("Normal 2-D echo study."); });
    open(false, [&](frmAdd2DEcho& f) {
        enterAdult(f, "typed first");
        QTest::mouseClick(f.cmdCoded, Qt::LeftButton);
        EXPECT_EQ(f.rtfInterpretation->Text(), "Normal 2-D echo study.");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // The window registry is shared by the whole process, so the entry is taken out again before
    // other tests run.
    session::windows().remove("frmCodedValues");
    EXPECT_EQ(one(ws.db(), "SELECT Diagnosis FROM Cardio..tbHrt_ExamEcho_Adult"), "Normal 2-D echo study.");
}

// ---- Prints ----

TEST_P(PackageEchoTest, PrintWithoutSavingStagesTheAdultsEightyNineAndHandsTheReportItsSeventeenInOrder)
{
    CallRecorder staging(kAdultStaging), rate(kRate);
    const bool stillOpen = open(false, [&](frmAdd2DEcho& f) {
        enterAdult(f);
        // The print asks first. Answering No and then Yes in one opening lets the single staging
        // call below prove that No staged nothing as well.
        ws.answerMessages({platform::ui::vbNo});
        QTest::mouseClick(f.cmdPrintOnly, Qt::LeftButton);
        EXPECT_TRUE(printed.isEmpty());
        ws.answerMessages({platform::ui::vbYes});
        QTest::mouseClick(f.cmdPrintOnly, Qt::LeftButton);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(printed, QStringList{"Echocardiographic Report"});
    ASSERT_EQ(staging.calls.size(), 1);
    const QStringList staged = texts(staging.calls[0]);
    // One less than the 90 of a save: a print has no leading value that marks new or existing, so
    // the request number comes first, followed by 78 boxes and ten others.
    ASSERT_EQ(staged.size(), 89);
    EXPECT_EQ(staged[0], "Q1");
    EXPECT_EQ(staged.mid(1, 78), adultBoxes());
    EXPECT_EQ(staged.mid(79), (QStringList{"12/22/2026", "170", "65", "120/80", "C-9", "K-4", "Normal LV function; patient's valves fine", "1",
                                           "Adult", "JOEL  SORIANO, RDCS"}));
    ASSERT_EQ(rate.calls.size(), 1);
    // The type is 1 for a print, and no save took place, so this is the one rate call.
    EXPECT_EQ(texts(rate.calls[0]), (QStringList{"Q1", "72", "1"}));
    // The session still holds the report after the viewer has closed, so its parameters can be
    // read here.
    const auto& r = *ws.session().gReport;
    QVariantList values;
    for (int i = 0; i < 17; ++i)
        values << r.parameterValue(i);
    // Works out the age for the birth date 05/02/1980, taking off one year until the birthday has
    // come. In 2027 that gives 47 - 1 = 46 on 1 May and 47 on 2 May. Without this the expected
    // value would go stale each year.
    const QString age = QString::number(QDate::currentDate().year() - 1980 - (QDate::currentDate() < QDate(QDate::currentDate().year(), 5, 2)));
    EXPECT_EQ(texts(values), (QStringList{"12 RIZAL AVENUE", "Q1", "CRUZ,  PEDRO LIM", "5 MABINI, SAN JOSE, NAGA", age, "M", "DR. JOSE REYES",
                                          "JOEL  SORIANO, RDCS", "DR. ANA SANTOS", "DR. CARLO LIM", "05/02/1980", "OPD", "DR. JOSE REYES", "R1",
                                          "Q1", "65", "170"}));
    // Includes the first and the last box, a printed heading and the separately sent rate, so a
    // report that dropped either end of the row would fail.
    for (const char* shown : {"a0", "a77", "End Diastolic Diameter", "PULMONIC VALVE", "Normal LV function", "72 bpm", "DR. CARLO LIM"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
    auto& db = ws.db();
    EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamEcho_Adult"), 0);
    // The staged row is gone once the print is over, and the lines around this one show that
    // nothing else was stored either.
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamEcho_Adult_Rep"), 0);
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
}

TEST_P(PackageEchoTest, APediatricPrintStagesFiftyOneAndHandsTenWithTheAddressSixth)
{
    // Two empty address parts must vanish along with their commas, leaving "NAGA" and not ", ,
    // NAGA".
    ws.db().execute("UPDATE Patient_Data..tbMaster SET HouseStreet = '', Barangay = ''");
    CallRecorder staging(kPediaStaging);
    open(false, [&](frmAdd2DEcho& f) {
        enterPedia(f);
        QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(printed, QStringList{"Section of Pediatric Cardiology"});
    EXPECT_TRUE(ws.messages().empty());
    ASSERT_EQ(staging.calls.size(), 1);
    const QStringList staged = texts(staging.calls[0]);
    // Three less than the 54 of a save: the leading value and the closing "0" and "Pedia" are not
    // staged.
    ASSERT_EQ(staged.size(), 51);
    EXPECT_EQ(staged[0], "Q1");
    EXPECT_EQ(staged.mid(1, 43), pediaValues());
    EXPECT_EQ(staged.mid(44), (QStringList{"12/22/2026", "170", "65", "80", "120/80", "C-9", "K-4"}));
    const auto& r = *ws.session().gReport;
    QVariantList values;
    for (int i = 0; i < 10; ++i)
        values << r.parameterValue(i);
    const QStringList sent = texts(values);
    // Index 3 is passed over here and below because it is the age, which depends on today's date.
    EXPECT_EQ(sent.mid(0, 3), (QStringList{"12 RIZAL AVENUE", "Q1", "CRUZ,  PEDRO LIM"}));
    EXPECT_EQ(sent.mid(4), (QStringList{"M", "NAGA", "DR. JOSE REYES", "DR. ANA SANTOS", "", "05/02/1980"}));
    for (const char* shown : {"g0r1c1", "g2r4c5", "Regurgitant Fraction", "clinical dx", "diagnosis es", "NAGA"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
    // Print / Save keeps the result but not the staged copy: one stored row, no staging row.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamEcho_Pedia"), 1);
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamEcho_Pedia_Rep"), 0);
}

TEST_P(PackageEchoTest, OnceTheInquiryWasOpenedPrintSaveMayShowTheReportWritingNothing)
{
    // This mode is what makes Print / Save ask whether to show the report without saving; the
    // pediatric print above runs without it and gets no question.
    ws.session().gViewEditMode = "Y";
    CallRecorder staging(kAdultStaging), rate(kRate), adult(kAdult);
    open(false, [&](frmAdd2DEcho& f) {
        enterAdult(f);
        // Yes takes the path that only shows the report: it stages the row but sends neither the
        // exam row nor the rate.
        ws.answerMessages({platform::ui::vbYes});
        QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
        EXPECT_EQ(ws.session().gReport->parameterValue(14).toString(), "Q1");
        EXPECT_EQ(staging.calls.size(), 1);
        EXPECT_TRUE(text.contains("a45")) << text.toStdString();
        EXPECT_TRUE(rate.calls.isEmpty());
        EXPECT_TRUE(adult.calls.isEmpty());
        // No takes the ordinary path, a save followed by a print.
        ws.answerMessages({platform::ui::vbNo});
        QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
    });
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Do You want to View Result without saving?", "Do You want to View Result without saving?"}));
    EXPECT_EQ(printed.size(), 2);
    EXPECT_EQ(adult.calls.size(), 1);
    EXPECT_EQ(staging.calls.size(), 2);
    // Both come from the second click, one for the save and one for its print; the first click
    // sent none.
    EXPECT_EQ(rate.calls.size(), 2);
}

TEST_P(PackageEchoTest, TwoWorkstationsPrintingAtOnceEachPrintTheirOwnStudy)
{
    // Another workstation has staged its study and not yet shown it.
    auto other = otherStation();
    // Staged before this side prints and left in place, so a report that read the staging table
    // without regard to workstation would pick it up.
    other->call(QLatin1String(kAdultStaging), theirStudy());

    open(false, [&](frmAdd2DEcho& f) {
        enterAdult(f);
        ws.answerMessages({platform::ui::vbYes});
        QTest::mouseClick(f.cmdPrintOnly, Qt::LeftButton);
    });
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(text.contains("a45"));
    EXPECT_FALSE(text.contains("theirs")) << text.toStdString();
    // The one row left is the other workstation's; this side's print removed its own and must not
    // touch theirs.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamEcho_Adult_Rep"), 1);
    // Opens the same report over the other connection, as that workstation would, to prove that
    // its staged study is still whole.
    auto report = platform::report::Report::open(platform::report::reportPath(QStringLiteral("Exam_2DEcho_Adult.rpt")));
    report->setDataSource(other, QStringLiteral("CARDIO"));
    QTextDocument laidOut;
    laidOut.setHtml(report->html());
    const QString theirText = laidOut.toPlainText();
    EXPECT_TRUE(theirText.contains("theirs47")) << theirText.toStdString();
    EXPECT_FALSE(theirText.contains("a45"));
}

TEST_P(PackageEchoTest, TwoWorkstationsPrintingOneRequestEachPrintTheirOwnHeartRate)
{
    // Another workstation prints the same request at 97 bpm just before and
    // just after this one sends its rate.
    auto other = otherStation();
    QVariantList theirs = theirStudy();
    // Both sides must print the same request number, or the request alone would be enough to keep
    // the rates apart.
    theirs[0] = QStringLiteral("Q1");
    // Both procedures are copied before the replacement is registered, so the wrapper and the
    // other workstation's prints call the real ones and not the wrapper itself.
    const platform::db::Procedure staging = *platform::db::findProcedure(kAdultStaging);
    const platform::db::Procedure rate = *platform::db::findProcedure(kRate);
    int theirPrints = 0;
    const auto theyPrint = [&] {
        staging(*other, theirs);
        rate(*other, {"Q1", "97", "1"});
        ++theirPrints;
    };
    platform::db::registerProcedure(kRate, [&](platform::db::Connection& c, const QVariantList& a) {
        // Only a print's rate: a save's runs inside the save, which holds the database.
        if (a.value(2).toString() != QLatin1String("1"))
            return rate(c, a);
        // One print of theirs before and one after: a report that took the first rate on file
        // would show 97 because of this call, one that took the latest because of the next.
        theyPrint();
        // The rows are held so that the caller receives its own result, although another call
        // follows.
        const auto rows = rate(c, a);
        theyPrint();
        return rows;
    });
    // Puts the real procedure back even if an ASSERT below ends the test early; the registration
    // would otherwise reach later tests.
    const auto restore = qScopeGuard([&] { platform::db::registerProcedure(kRate, rate); });

    open(false, [&](frmAdd2DEcho& f) {
        enterAdult(f);
        ws.answerMessages({platform::ui::vbYes});
        QTest::mouseClick(f.cmdPrintOnly, Qt::LeftButton);
    });
    // A single print rate went through the wrapper, with one of their prints on each side.
    EXPECT_EQ(theirPrints, 2);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(text.contains("120/80 / 72 bpm")) << text.toStdString();
    EXPECT_FALSE(text.contains("97 bpm")) << text.toStdString();
    // Theirs, still staged, shows their rate; no print wrote a rate the request keeps.
    auto report = platform::report::Report::open(platform::report::reportPath(QStringLiteral("Exam_2DEcho_Adult.rpt")));
    report->setDataSource(other, QStringLiteral("CARDIO"));
    QTextDocument laidOut;
    laidOut.setHtml(report->html());
    EXPECT_TRUE(laidOut.toPlainText().contains("/ 97 bpm")) << laidOut.toPlainText().toStdString();
    // A rate sent for a print must not reach the table that holds the rate of a saved result.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamEcho_AdultInfo"), 0);

    // A view of the stored report, which sends no rate, shows the one the result keeps.
    theirPrints = 0;
    // This save sends its rate with type 0, so the wrapper passes it straight on and the other
    // workstation does not print.
    open(false, [&](frmAdd2DEcho& f) {
        enterAdult(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ws.session().gViewEditMode = "Y";
    open(true, [&](frmAdd2DEcho& f) {
        ws.answerMessages({platform::ui::vbYes});
        QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
    });
    // Still zero after the view, which proves that no print rate was sent; the 72 bpm in the
    // report must therefore come from the saved result.
    EXPECT_EQ(theirPrints, 0);
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(text.contains("120/80 / 72 bpm")) << text.toStdString();
}

// ---- Saves that fail ----

TEST_P(PackageEchoTest, AFailureAtAnyCallOrAtCommitKeepsTheFormOpenWithNothingWrittenOrPrinted)
{
    auto& db = ws.db();
    support::installCommitFault(db);
    const platform::db::Procedure real = *platform::db::findProcedure(kAdult);
    // A case either names a procedure to fail or brings a replacement for the adult call. The why
    // text is given for the replacements alone, whose message must contain it.
    struct Case {
        std::string name;
        const char* failing;
        std::optional<platform::db::Procedure> adultCall;
        QString why;
    };
    std::vector<Case> cases;
    // Takes in calls other than the exam row's, so that a failure in any of them must undo the
    // whole save.
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", kAdult, "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
        cases.push_back({procedure, procedure, std::nullopt, {}});
    for (const auto& fault : support::saveFaults(real))
        cases.push_back({fault.name, nullptr, fault.procedure, QString::fromLatin1(fault.why)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Optional so that the failure can be started for one case and ended by hand once both
        // buttons have been tried.
        std::optional<support::FailingProcedure> failing;
        if (c.failing)
            failing.emplace(QString::fromLatin1(c.failing));
        else
            platform::db::registerProcedure(kAdult, *c.adultCall);
        ws.clearMessages();
        printed.clear();
        for (const char* button : {"cmdSave", "cmdPrintSave"}) {
            QString kept;
            const bool stillOpen = open(false, [&](frmAdd2DEcho& f) {
                enterAdult(f, "kept");
                QTest::mouseClick(f.findChild<QPushButton*>(button), Qt::LeftButton);
                // Read inside the script because open() closes the form after it. The text joins
                // the interpretation "kept" and the last box "a77", giving "kepta77".
                kept = f.rtfInterpretation->Text() + f.txtLeftVentricle[77]->text();
            });
            EXPECT_TRUE(stillOpen) << button;
            EXPECT_EQ(kept, "kepta77");
        }
        failing.reset();
        // Comes before the checks, since the ASSERT below may leave the test and must not leave a
        // replaced procedure behind.
        platform::db::registerProcedure(kAdult, real);
        EXPECT_TRUE(printed.isEmpty());
        QStringList saves;
        // Keeps just the messages that report on a save, so that others do not upset the count of
        // one for each button.
        for (const auto& m : ws.messages())
            if (m.text.startsWith("Data"))
                saves << m.text;
        ASSERT_EQ(saves.size(), 2);
        for (const QString& m : saves) {
            EXPECT_TRUE(m.startsWith("Data Not Successfully Saved.")) << m.toStdString();
            EXPECT_TRUE(m.contains(c.why)) << m.toStdString();
        }
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, "Cardio..tbHrt_ExamEcho_Adult"), 0);
        EXPECT_EQ(count(db, "Cardio..tbHrt_ExamEcho_AdultInfo"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        // Both log book rows are still in status X; a save that went through would have moved one
        // of them.
        EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'X'"), 2);
    }
}

TEST_P(PackageEchoTest, AFailingHeartRateIsToldAndTheSaveAndThePrintGoOn)
{
    support::FailingProcedure failing(QLatin1String(kRate), "rate table is locked");
    open(false, [&](frmAdd2DEcho& f) {
        enterAdult(f);
        QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
    });
    // The rate goes out twice, with the save and again with the print, so its failure is told
    // twice while both go on.
    ASSERT_EQ(ws.messages().size(), 2u);
    EXPECT_EQ(ws.messages()[0].text, "error saving resultHR : rate table is locked");
    EXPECT_EQ(ws.messages()[0].title, "Message");
    EXPECT_EQ(ws.messages()[1].text, "error saving resultHR : rate table is locked");
    EXPECT_EQ(printed, QStringList{"Echocardiographic Report"});
    // The result is stored even though its rate was not: the rate's failure does not undo the exam
    // row.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamEcho_Adult"), 1);
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
}

TEST_P(PackageEchoTest, AnAdultRowTheServerRefusesFailsTheSaveWithItsOwnReasonAndOnlyTheRatesOwnFailureIsTheRates)
{
    // Each refusal comes from the server as the statement after the row
    // arrives: a second row of the request's key.
    const auto refusingAfter = [](const char* procedure, const char* table, int keyAt) {
        // The real procedure is looked up when the wrapper is made, before it is registered, so
        // that the wrapper does not call itself.
        const platform::db::Procedure real = *platform::db::findProcedure(QLatin1String(procedure));
        return [real, table, keyAt](platform::db::Connection& c, const QVariantList& a) {
            // The real call has to run first: its row takes the key, and the insert that follows
            // is then a duplicate the database refuses. keyAt is the request number's position, 1
            // in the adult call and 0 in the rate call.
            const auto rows = real(c, a);
            c.execute(QStringLiteral("INSERT INTO %1 (RequestNum) VALUES (?)").arg(QLatin1String(table)), {a[keyAt].toString().trimmed()});
            return rows;
        };
    };
    auto& db = ws.db();
    // The adult case comes first and must leave nothing behind, so the rate case starts from the
    // same new request.
    for (const char* refused : {kAdult, kRate}) {
        SCOPED_TRACE(refused);
        // Compares pointers, not text; it holds because the loop runs over the very constants.
        const bool adultRow = refused == kAdult;
        const platform::db::Procedure real = *platform::db::findProcedure(QLatin1String(refused));
        platform::db::registerProcedure(QLatin1String(refused), adultRow ? refusingAfter(kAdult, "Cardio..tbHrt_ExamEcho_Adult", 1)
                                                                           : refusingAfter(kRate, "Cardio..tbHrt_ExamEcho_AdultInfo", 0));
        const auto restore = qScopeGuard([&] { platform::db::registerProcedure(QLatin1String(refused), real); });
        ws.clearMessages();
        const bool stillOpen = open(false, [&](frmAdd2DEcho& f) {
            enterAdult(f);
            QTest::mouseClick(f.cmdVerify, Qt::LeftButton);
        });
        const QStringList told = ws.messageTexts();
        if (adultRow) {
            EXPECT_TRUE(stillOpen);
            // The whole output is compared, so a rate message slipping in beside the save's own
            // reason would fail the test.
            EXPECT_EQ(told.join(" | ").toStdString(), "Data Not Successfully Saved.\nThe entry conflicts with a record already on file.");
            EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
            EXPECT_EQ(count(db, "Cardio..tbHrt_ExamEcho_Adult"), 0);
            EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        } else {
            // A refused rate does not stop the save: the form closes as after any verified save.
            EXPECT_FALSE(stillOpen);
            ASSERT_EQ(told.size(), 2) << told.join(" | ").toStdString();
            EXPECT_TRUE(told[0].startsWith("error saving resultHR : ")) << told[0].toStdString();
            EXPECT_EQ(told[1], "Data Successfully Saved.");
            // The real procedure had already written its row when the duplicate was refused, so a
            // count of zero shows that the rate's own work was undone while the adult row stayed.
            EXPECT_EQ(count(db, "Cardio..tbHrt_ExamEcho_AdultInfo"), 0);
            EXPECT_EQ(one(db, "SELECT Value01 FROM Cardio..tbHrt_ExamEcho_Adult"), "a0");
            EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
        }
    }
}

// ---- The declarations ----

TEST_P(PackageEchoTest, TheTablesHaveExactlyTheirColumnsAndTheProceduresRefuseAWrongCount)
{
    for (const auto* writer : {&server::exam::packageEchoAdultWriter(), &server::exam::packageEchoPediaWriter()}) {
        SCOPED_TRACE(writer->procedure.toStdString());
        QStringList declared, actual;
        // Lower case on both sides, so that the comparison does not depend on how a backend spells
        // its column names. The order of the columns still counts.
        for (const auto& column : writer->table->columns)
            declared << column.name.toLower();
        // The condition matches no row; the query is run for its column names.
        for (const QString& column : ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(writer->table->name)).columns())
            actual << column.toLower();
        EXPECT_EQ(actual, declared);
    }
    for (const auto& [procedure, size] : {std::pair{kAdult, 90}, std::pair{kPedia, 54}, std::pair{kAdultStaging, 89}, std::pair{kPediaStaging, 51},
                                          std::pair{kRate, 3}}) {
        SCOPED_TRACE(procedure);
        // One argument too few. Two more are added further down, giving one too many: the rate's
        // three are tried with 2 and then with 4.
        QVariantList args(size - 1, QStringLiteral("0"));
        EXPECT_THROW(ws.db().call(QLatin1String(procedure), args), platform::db::DbError);
        args << QStringLiteral("0") << QStringLiteral("0");
        EXPECT_THROW(ws.db().call(QLatin1String(procedure), args), platform::db::DbError);
    }
    // The count is right here, but the type is not a number and must be refused too.
    EXPECT_THROW(ws.db().call(QLatin1String(kRate), {"Q1", "72", "two"}), platform::db::DbError);
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamEcho_AdultInfo"), 0);
}

// ---- From the package exam picker ----

TEST_P(PackageEchoTest, BothLayoutsFromThePackagePickerSavedReopenedAsSavedAndPrintedToPdf)
{
    desk::installDeskWindows();
    // Removes the PDF files when the test ends.
    QTemporaryDir folder;
    QStringList pdfs;
    // Replaces the fixture's viewer handler, so text is not filled in this test; pdfs keeps the
    // text of each report instead.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        printed << w->windowTitle();
        auto& report = *ws.session().gReport;
        // The title has already been added, so the files are numbered from 1: echo1.pdf, then
        // echo2.pdf.
        const QString path = folder.filePath(QStringLiteral("echo%1.pdf").arg(printed.size()));
        EXPECT_GT(report.savePdf(path).count, 0);
        QFile pdf(path);
        // Checks the file's first bytes, so an empty or non-PDF file fails even if a page count
        // was returned.
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly) && pdf.read(5).startsWith("%PDF"));
        QTextDocument laidOut;
        laidOut.setHtml(report.html());
        pdfs << laidOut.toPlainText();
        return 0;
    });
    // The picker's row of a letter, chosen as a person chooses it.
    const auto pick = [&](const char* letter) {
        desk::frmExamPackages picker;
        picker.setPatExamID("PKE");
        // False on both visits, so the second opening has to find the stored result by itself.
        picker.setShowRecord(false);
        picker.setPatHospNum("H1");
        picker.setPatIdNum("V1");
        picker.setPatRequestNum("Q1");
        picker.show();
        auto* grid = picker.gridPackage;
        // Row 0 holds the headings. The row is found by its letter in column 4 and clicked in
        // column 2, with the click placed by the cell's own rectangle.
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 4) == QLatin1String(letter))
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(r, 2).center());
        // The form opens and is dealt with inside this click, so each pick has run its whole visit
        // when it returns.
        QTest::mouseClick(picker.cmdSelect, Qt::LeftButton);
    };
    QStringList seen;
    int opening = 0;
    ws.onModal("frmAdd2DEcho", [&](QWidget* w) {
        auto* f = static_cast<frmAdd2DEcho*>(w);
        f->show();
        QApplication::setActiveWindow(f);
        // The counter tells the visits apart: the first pick enters and saves, the second checks
        // what came back and prints it.
        switch (opening++) {
        case 0: // the adult echo, entered and saved
            enterAdult(*f, "Good biventricular function");
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
            break;
        case 1: // reopened as saved, printed
            seen << QString::number(f->sstbMain->currentIndex()) << f->txtLeftVentricle[30]->text() << f->rtfInterpretation->Text();
            QTest::mouseClick(f->cmdPrintSave, Qt::LeftButton);
            f->close();
            break;
        }
        return 0;
    });
    pick("A");
    pick("A");
    EXPECT_EQ(seen, (QStringList{"1", "a30", "Good biventricular function"}));

    // The child's echo of another request, by the package's "G".
    auto& db = ws.db();
    // Clears the adult result so that Q1 can stand for a new request; with its row in place the
    // form would open on the adult page.
    db.execute("DELETE FROM Cardio..tbHrtLogBook");
    db.execute("DELETE FROM Cardio..tbHrt_ExamEcho_Adult");
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    // Back to 0 so that the new handler also treats its first visit as the entry.
    opening = 0;
    ws.onModal("frmAdd2DEcho", [&](QWidget* w) {
        auto* f = static_cast<frmAdd2DEcho*>(w);
        f->show();
        QApplication::setActiveWindow(f);
        if (opening++ == 0) {
            enterPedia(*f);
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        } else {
            seen << QString::number(f->sstbMain->currentIndex()) << f->grdPedia[2]->CellText(4, 5) << f->txtPedia[1]->toPlainText();
            QTest::mouseClick(f->cmdPrintSave, Qt::LeftButton);
            f->close();
        }
        return 0;
    });
    pick("G");
    pick("G");
    // The first three entries came from the adult round, so the pediatric ones start at index 3.
    EXPECT_EQ(seen.mid(3), (QStringList{"0", "g2r4c5", "misc notes"}));
    EXPECT_EQ(printed, (QStringList{"Echocardiographic Report", "Section of Pediatric Cardiology"}));
    ASSERT_EQ(pdfs.size(), 2);
    // The names have single spaces here, "JOEL SORIANO", although the stored value has two: laying
    // out the HTML collapses runs of spaces.
    for (const char* shown : {"ECHOCARDIOGRAPHIC REPORT", "CRUZ, PEDRO LIM", "a30", "Good biventricular function", "DR. ANA SANTOS", "JOEL SORIANO, RDCS"})
        EXPECT_TRUE(pdfs[0].contains(QLatin1String(shown))) << shown;
    for (const char* shown : {"SECTION OF PEDIATRIC CARDIOLOGY", "g0r5c2", "g2r4c5", "misc notes", "DR. ANA SANTOS"})
        EXPECT_TRUE(pdfs[1].contains(QLatin1String(shown))) << shown;
    // One message for each plain save; the two Print / Save clicks add none.
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Data Successfully Saved.", "Data Successfully Saved."}));
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
}

INSTANTIATE_TEST_SUITE_P(Backends, PackageEchoTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting echo packages, processed on the result worklist, open
// their picker, whose adult and pediatric echoes open this form.
class PackageEchoDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    PackageEchoDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        desk::installDeskWindows();
        installPackageForms();
    }
    // The worklist is a single shared instance that outlives the test, so it is hidden and not
    // left on screen for the next one.
    ~PackageEchoDemoTest() override { desk::frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

TEST_P(PackageEchoDemoTest, TheWorklistsEchoPackagesReachTheAdultAndThePediatricEcho)
{
    QStringList road;
    // Set by the loop below and read by the picker's handler, which holds it by reference.
    QString letter;
    ws.onModal("frmExamPackages", [&](QWidget* w) {
        auto* picker = static_cast<desk::frmExamPackages*>(w);
        picker->show();
        auto* grid = picker->gridPackage;
        // Records the chosen row's description before selecting it, so road shows which echo was
        // picked ahead of what the form then displayed.
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 4) == letter) {
                road << grid->TextMatrix(r, 3);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(r, 2).center());
            }
        QTest::mouseClick(picker->cmdSelect, Qt::LeftButton);
        return 0;
    });
    ws.onModal("frmAdd2DEcho", [&](QWidget* w) {
        auto* f = static_cast<frmAdd2DEcho*>(w);
        f->show();
        // Adds the title, the request number and the number of technicians, then returns without
        // saving anything.
        road << f->windowTitle() << f->hospital->txtRequestNum->text() << QString::number(f->cboTechnician->count());
        return 0;
    });
    desk::frmResultEntry& worklist = desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    for (const auto& [request, wanted] : {std::pair{"PK000001", "A"}, std::pair{"PK000002", "G"}}) {
        // Has to be set before Return is pressed, because the picker opens and reads it within
        // that key press.
        letter = QLatin1String(wanted);
        // Finds the request by its number in column 5 and makes its row current, which is the row
        // Return acts on.
        for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
            if (worklist.mfgrdPatient->TextMatrix(r, 5) == QLatin1String(request))
                worklist.mfgrdPatient->setCurrentCell(r, 0);
        QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    }
    // Four entries for each request: the picked echo, then the form's title, request number and
    // two technicians.
    EXPECT_EQ(road, (QStringList{"2D ECHO ADULT (PACKAGE)", "ECHO HEART PACKAGE", "PK000001", "2", "2D ECHO PEDIA (PACKAGE)",
                                 "ECHO HEART PACKAGE", "PK000002", "2"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, PackageEchoDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
