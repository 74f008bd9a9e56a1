// The venous scans of a package, as the package picker opens them: the
// duplex scan of the legs (L) and the Doppler scan of the arms (K). Their
// calls follow the argument lists of their procedures, a stored result
// reopens as saved, a failed save leaves the form open with nothing written
// or printed, and VenousLower.rpt prints each of its two studies.
#include "platform/db/procedures.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/tab_control.h"
#include "results/desk/frm_exam_packages.h"
#include "results/desk/install.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/result_parts.h"
#include "results/vascular/frm_add_venous_lower.h"
#include "results/vascular/frm_add_venous_upper.h"
#include "results/vascular/venous_forms.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"
#include "venous_fixture.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <array>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using support::CallRecorder;

// One vein's ten findings: the right column's rows 1-5, then the left's.
struct Vein {
    // The stem of the member names, used here only to label a failed comparison.
    const char* members;
    // Grid columns, counted from 1 because column 0 holds the row headings.
    int right, left;
};

// What one scan is expected to look like from outside: how the picker finds it, what its procedure
// receives and what its report shows. The tests are written once against these values and run for
// both scans.
struct Scan {
    const char* letter;
    const char* form;
    const char* procedure;
    const char* table;
    // Three leading arguments, ten for each vein and two at the end: 3 + 6 * 10 + 2 = 65 for the
    // legs, 3 + 5 * 10 + 2 = 55 for the arms.
    int arguments;
    std::vector<Vein> veins; // in the order the procedure takes them, from position 4
    // Whether the form has a technologist box; without one its pointer is null and the log book
    // gets an empty text.
    bool technologist;
    const char* viewerCaption;
    const char* printedTitle;
    // Cells the Parts single out: (row, column) and the 1-based position of its member.
    std::vector<std::array<int, 3>> spots;
};

// The spots are written out by hand as a second check on the loop over the veins. Lesser5 belongs
// to the sixth vein, so it follows five full groups: 4 + 5 * 10 + 4 = 58, and it sits in row 5 of
// that vein's right column, 11.
const Scan kScans[] = {
    {"L",
     "frmAddVenousLower",
     "sp_HrtExamVenousLower",
     "tbHrt_ExamVenousLower",
     65,
     {{"ComFemoral", 1, 2}, {"SuperFemoral", 3, 4}, {"Pop", 5, 6}, {"Posterior", 7, 8}, {"Greater", 9, 10}, {"Lesser", 11, 12}},
     true,
     "VenousLower",
     "VENOUS DUPLEX SCAN - LOWER EXTREMITY",
     {{1, 2, 9}, {5, 11, 58}}}, // ComFemoral6, Lesser5
    // The groups stand one vein off the captions: Interior under "SUBCLAVIAN" ... Cephalic under "ULNAR".
    {"K",
     "frmAddVenousUpper",
     "sp_HrtExamVenousUpper",
     "tbHrt_ExamVenousUpper",
     55,
     {{"Interior", 1, 2}, {"Subclavian", 3, 4}, {"Axillary", 5, 6}, {"Brachial", 7, 8}, {"Cephalic", 9, 10}},
     false,
     "Venous Upper Examination",
     "VENOUS DOPPLER SCAN - UPPER EXTREMITY",
     {{1, 1, 4}, {3, 7, 36}, {3, 8, 41}, {5, 10, 53}}}, // Interior1, Brachial3, Brachial8, Cephalic10
};

// The arguments are row then column, but the text names the column first: row 5, column 11 gives
// c11r5. No two cells share a text, so a swapped argument shows up.
QString cellName(int row, int col) { return QStringLiteral("c%1r%2").arg(col).arg(row); }

// Types into the cell as a person does: the first key opens its editor, which takes the rest.
void typeIntoCell(platform::ui::GridEntry& grid, int row, int col, const QString& text)
{
    grid.setFocus();
    grid.setCurrentCell(row, col);
    QTest::keyClicks(&grid, text.left(1));
    // The remaining keys go to whichever widget has the focus now, which is the editor the first
    // key opened. Sending them to the grid would miss it.
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
}

void typeInto(QWidget* box, const QString& text)
{
    // The box is revealed first, since Qt does not give the focus to a widget that is not visible.
    venous_test::reveal(box);
    box->setFocus();
    QTest::keyClicks(box, text);
}

// The parameter pairs a backend with a scan, so a failure names both. Tests reach the scan through
// scan() and open the form through throughPicker.
class VenousScanTest : public ::testing::TestWithParam<std::tuple<support::Backend, Scan>> {
protected:
    VenousScanTest() : ws(support::onBackend(std::get<0>(GetParam())))
    {
        auto& db = ws.db();
        results_test::seedRequest(db);
        // The package itself has no form letter. The letters stand on its two items, and it is by
        // them that the picker decides which form to open.
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, isPackage) VALUES ('PKV', 'VENOUS SCAN PACKAGE', NULL, 1), "
                   "('VSL', 'VENOUS DUPLEX SCAN (LOWER EXTREMITY)', 'L', 0), ('VSU', 'VENOUS DOPPLER SCAN (UPPER EXTREMITY)', 'K', 0)");
        db.execute("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc) VALUES "
                   "('PKV', 'HS', 'VSL', 'VENOUS DUPLEX SCAN (LOWER EXTREMITY)'), ('PKV', 'HS', 'VSU', 'VENOUS DOPPLER SCAN (UPPER EXTREMITY)')");
        // The seeded request becomes a request for the package in the master and in both nurse
        // tables, so that the tables agree on the item when a save updates them.
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'PKV', FormType = NULL");
        db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'PKV'");
        db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'PKV'");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        // Both installs must come before any picker is used, because the forms are opened by name.
        results::desk::installDeskWindows();
        installVenousScanForms();
    }
    // The reports folder is set for the whole process, so it is put back for the tests that
    // follow.
    ~VenousScanTest() override { platform::report::setReportsFolder({}); }

    const Scan& scan() const { return std::get<1>(GetParam()); }

    // The clerk opens the package's picker, picks the exam by its letter and presses Select.
    void throughPicker(const std::function<void(VenousScanForm&)>& script)
    {
        // Shows that the script really ran. If the picker opened nothing, the expectations inside
        // the script would be skipped and the test could pass without checking anything.
        bool opened = false;
        ws.onModal(QLatin1String(scan().form), [&](QWidget* w) {
            opened = true;
            w->show();
            QApplication::setActiveWindow(w);
            // Both scan forms derive from VenousScanForm, so one cast serves either name.
            script(*static_cast<VenousScanForm*>(w));
            return 0;
        });
        results::desk::frmExamPackages picker;
        picker.setPatExamID("PKV");
        picker.setShowRecord(false);
        picker.setPatHospNum("H1");
        picker.setPatIdNum("V1");
        picker.setPatRequestNum("Q1");
        // The picker has to be on screen before the grid is clicked, as the click goes to the
        // place where the cell is laid out.
        picker.show();
        auto* grid = picker.gridPackage;
        // Row 0 is the heading. The letter is read from column 4, while the click lands in column
        // 2 of the same row.
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 4) == QLatin1String(scan().letter))
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(r, 2).center());
        // The form is modal, so the script has finished by the time this click returns and callers
        // can read what it recorded.
        QTest::mouseClick(picker.cmdSelect, Qt::LeftButton);
        ASSERT_TRUE(opened);
    }

    // Every finding cell named by its place, and the exam's boxes typed.
    void fillEverything(VenousScanForm& f)
    {
        // Cells are set directly rather than typed; typing into the grid is covered by
        // typeIntoCell. The veins' columns start at 1.
        for (int c = 1; c < f.grdLeg->Cols(); ++c)
            for (int r = 1; r <= 5; ++r)
                f.grdLeg->setCellText(r, c, cellName(r, c));
        typeInto(f.txtFileNum, "F-1");
        typeInto(f.txtHistory, "H-1 patient's leg, swollen");
        typeInto(f.txtRemarks, "M-1");
        typeInto(f.rtfInterpretation, "I-1");
        if (f.txtTechnologist)
            typeInto(f.txtTechnologist, "T-1");
    }

    // The viewer's caption and the report it shows, saved as a PDF.
    void watchViewer()
    {
        // The handler stays registered and runs for each viewer that opens. Captions add up over a
        // test, while the page text and the PDF are replaced each time.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            captions << w->windowTitle();
            // The report may be absent, in which case the caption alone is recorded.
            if (ws.session().gReport) {
                html = ws.session().gReport->html();
                ws.session().gReport->savePdf(folder.filePath("scan.pdf"));
            }
            return 0;
        });
    }

    support::Workstation ws;
    QStringList captions;
    // The last report shown. Copy it before printing again if both are to be compared.
    QString html;
    QTemporaryDir folder;
};

TEST_P(VenousScanTest, TheCallsTakeTheFindingsInTheirProceduresOrder)
{
    // The recorders must exist before the form is used, or the calls made by Verify would not be
    // caught.
    CallRecorder exam(QLatin1String(scan().procedure));
    CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    throughPicker([&](VenousScanForm& f) {
        EXPECT_EQ(f.txtTechnologist != nullptr, scan().technologist);
        fillEverything(f);
        QTest::mouseClick(f.cmdVerify, Qt::LeftButton);
    });
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList& a = exam.calls.first();
    ASSERT_EQ(a.size(), scan().arguments);
    // Positions count from 1, as in a procedure's argument list. One past the end reads as an
    // empty text, so it fails a comparison instead of crashing.
    const auto at = [&a](int position) { return a.value(position - 1).toString(); };
    EXPECT_EQ(at(1), "Q1");
    EXPECT_EQ(at(2), "F-1");
    EXPECT_EQ(at(3), "H-1 patient's leg, swollen") << "sent as typed";
    // The position runs on from vein to vein. For the second vein of the legs, k = 7 is position 4
    // + 10 + 6 = 20 and must hold row 2 of column 4, c4r2.
    int position = 4;
    for (const Vein& vein : scan().veins)
        for (int k = 1; k <= 10; ++k, ++position)
            EXPECT_EQ(at(position), k <= 5 ? cellName(k, vein.right) : cellName(k - 5, vein.left)) << vein.members << k;
    for (const auto& [row, col, spot] : scan().spots)
        EXPECT_EQ(at(spot), cellName(row, col)) << spot;
    // The interpretation comes before the remarks, the reverse of the order in which
    // fillEverything types them.
    EXPECT_EQ(at(scan().arguments - 1), "I-1");
    EXPECT_EQ(at(scan().arguments), "M-1");

    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& l = logBook.calls.first();
    ASSERT_EQ(l.size(), 16);
    const QStringList tail{l[12].toString(), l[13].toString(), l[14].toString(), l[15].toString()};
    EXPECT_EQ(tail, (QStringList{"", "", scan().technologist ? "T-1" : "", "1001"}));
    // The first argument is 0 for a result saved for the first time and 1 when a stored one is
    // saved again.
    EXPECT_EQ(l[0].toString(), "0");
    // The log book is charged with the package's item, not with the scan picked from it.
    EXPECT_EQ(l[4].toString(), "PKV");
    EXPECT_EQ(l[6].toDate(), QDate::currentDate());
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
}

TEST_P(VenousScanTest, AStoredResultReopensAsSavedAndIsSavedAgainWithoutItsStatus)
{
    throughPicker([&](VenousScanForm& f) {
        fillEverything(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(count(ws.db(), QLatin1String(scan().table)), 1);
    // Values the form neither shows nor saves stay as the server keeps them.
    if (!scan().technologist)
        ws.db().execute("UPDATE tbHrt_ExamVenousUpper SET Basilic1 = 'BASILIC ONE', Basilic10 = 'BASILIC TEN'");
    // The status goes back to X so that a second save which wrote W would be noticed.
    ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    // Recording starts after the first save, so the single call expected below is the second one.
    CallRecorder exam(QLatin1String(scan().procedure));
    CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    QStringList cells, boxes;
    throughPicker([&](VenousScanForm& f) {
        // Headings are read too, which puts six entries per column in the list and lets the later
        // search for BASILIC cover the whole grid.
        for (int c = 0; c < f.grdLeg->Cols(); ++c)
            for (int r = 0; r <= 5; ++r)
                cells << f.grdLeg->CellText(r, c);
        boxes << f.hospital->txtRequestNum->text() << f.txtFileNum->text() << f.txtHistory->toPlainText() << f.txtRemarks->toPlainText()
              << f.rtfInterpretation->toPlainText() << (f.txtTechnologist ? f.txtTechnologist->text() : QString("-"))
              << f.doctor->code->text() << f.txtExamName->text();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // Six entries per column, rows 0 to 5, so the finding in row 3 of column 2 is entry 2 * 6 + 3
    // = 15.
    for (int c = 1; c <= 2 * int(scan().veins.size()); ++c)
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(cells.value(c * 6 + r), cellName(r, c));
    EXPECT_FALSE(cells.join('|').contains("BASILIC"));
    // The dash stands for a form without a technologist box, to tell it from a box that came back
    // empty.
    EXPECT_EQ(boxes, (QStringList{"Q1", "F-1", "H-1 patient's leg, swollen", "M-1", "I-1", scan().technologist ? "T-1" : "-", "D1",
                                  "VENOUS SCAN PACKAGE"}));
    ASSERT_EQ(exam.calls.size(), 1);
    EXPECT_EQ(exam.calls.first().size(), scan().arguments);
    EXPECT_FALSE(QVariant(exam.calls.first()).toStringList().join('|').contains("BASILIC"));
    EXPECT_EQ(logBook.calls.first().first().toString(), "1");
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X") << "a stored result's save leaves the status";
    // The second save must replace the row for the request, not add another.
    EXPECT_EQ(count(ws.db(), QLatin1String(scan().table)), 1);
    if (!scan().technologist) {
        // The arms' procedure does not receive this column, so saving again must leave the
        // server's value alone.
        EXPECT_EQ(one(ws.db(), "SELECT Basilic10 FROM tbHrt_ExamVenousUpper"), "BASILIC TEN");
    }
}

TEST_P(VenousScanTest, TypedPrintedFromThePickerAndReopenedAsAPersonDoes)
{
    watchViewer();
    bool stayed = false;
    throughPicker([&](VenousScanForm& f) {
        EXPECT_EQ(f.windowTitle(), QLatin1String(scan().letter) == QLatin1String("L") ? "Venous Duplex Scan (Lower Extremity)"
                                                                                        : "Venous Doppler Scan of Upper Extreities");
        EXPECT_EQ(f.patient->txtLname->text(), "CRUZ");
        EXPECT_EQ(f.hospital->txtRoom->text(), "OPD");
        // Two columns per vein make this the last one, 12 for the legs and 10 for the arms. With
        // cell (1, 1) below, opposite corners of the grid are typed.
        typeIntoCell(*f.grdLeg, 5, 2 * int(scan().veins.size()), "THROMBUS");
        typeIntoCell(*f.grdLeg, 1, 1, "PHASIC FLOW");
        typeInto(f.txtRemarks, "LEFT SIDE SWOLLEN");
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        // Visibility is noted here because Cancel closes the form before the expectations outside
        // the script run.
        stayed = f.isVisible();
        ws.answerMessages({platform::ui::vbYes});
        QTest::mouseClick(f.Command1, Qt::LeftButton);
    });
    EXPECT_TRUE(stayed) << "Print / Save leaves the form open";
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Data Successfully Saved.", "Changes will be ignored! Do you wish to exit?"}));
    EXPECT_EQ(captions, QStringList{QLatin1String(scan().viewerCaption)});
    EXPECT_TRUE(html.contains("THROMBUS")) << html.toStdString();
    EXPECT_TRUE(html.contains("PHASIC FLOW"));
    EXPECT_TRUE(html.contains("LEFT SIDE SWOLLEN"));
    EXPECT_TRUE(html.contains(QLatin1String(scan().printedTitle)));
    EXPECT_TRUE(html.contains("CRUZ, PEDRO LIM"));
    // The file was written by the viewer's handler; its first bytes show that the report rendered
    // as a PDF.
    QFile pdf(folder.filePath("scan.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    // Once the inquiry has been opened, Print / Save asks first; Yes previews without saving.
    ws.session().gViewEditMode = "Y";
    // Messages and captions of the first pass are dropped, so the lists below describe the second
    // pass alone.
    ws.clearMessages();
    captions.clear();
    ws.answerMessages({platform::ui::vbYes});
    CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    QString shown;
    throughPicker([&](VenousScanForm& f) {
        shown = f.grdLeg->CellText(5, 2 * int(scan().veins.size()));
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        // Closing the window this way must ask nothing: the message list below holds only the
        // question from Print / Save.
        f.close();
    });
    EXPECT_EQ(shown, "THROMBUS");
    EXPECT_EQ(ws.messageTexts(), QStringList{"Do You want to View Result without saving?"});
    EXPECT_EQ(captions.size(), 1);
    EXPECT_TRUE(logBook.calls.isEmpty());
}

// A print that fails after a good save says so, not that the save failed,
// and the open form saves again over the stored result.
TEST_P(VenousScanTest, AMissingTemplateAfterAGoodSaveIsToldAsAPrintFailure)
{
    // The temporary folder holds no templates, so the save can succeed and the print cannot. This
    // replaces the folder set by the fixture, whose destructor clears it again.
    platform::report::setReportsFolder(folder.path());
    watchViewer();
    CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    bool stayed = false, closed = false;
    throughPicker([&](VenousScanForm& f) {
        typeIntoCell(*f.grdLeg, 1, 1, "PATENT");
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        stayed = f.isVisible();
        // The same open form saves a second time. This save closes it, unlike Print / Save above.
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        closed = !f.isVisible();
    });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(closed);
    const QStringList messages = ws.messageTexts();
    ASSERT_EQ(messages.size(), 3) << messages.join('|').toStdString();
    EXPECT_EQ(messages[0], "Data Successfully Saved.");
    // The expected template name is chosen by the viewer caption, which differs between the two
    // scans.
    EXPECT_TRUE(messages[1].contains(QLatin1String(scan().viewerCaption) == QLatin1String("VenousLower") ? "VenousLower.rpt" : "VenousUpper.rpt"))
        << messages[1].toStdString();
    EXPECT_TRUE(messages[1].contains("was not found"));
    EXPECT_EQ(messages[2], "Data Successfully Saved.");
    ASSERT_EQ(logBook.calls.size(), 2);
    // The form must have noticed its own first save: a second 0 would mean it still took the
    // result for a new one.
    EXPECT_EQ(logBook.calls[0][0].toString(), "0");
    EXPECT_EQ(logBook.calls[1][0].toString(), "1");
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
}

// The demo catalogue charges both scans in one package, waiting on the worklist.
TEST_P(VenousScanTest, TheDemoCataloguesPackageHoldsBothScans)
{
    // A second workstation on the same backend, opened with the demo data instead of the rows the
    // fixture seeds.
    support::Workstation demo(support::onBackend(std::get<0>(GetParam()), true));
    const auto exams = results::sharedLogBook().ShowExamPackage("HSP83");
    ASSERT_TRUE(exams.has_value());
    QStringList letters;
    for (int r = 0; r < exams->size(); ++r)
        letters << (*exams)[r].text(3);
    // The form letters are read from column 3 of the package's rows. Each scan looks for its own
    // letter, so both runs together show that the package holds both.
    EXPECT_TRUE(letters.contains(QLatin1String(scan().letter))) << letters.join(',').toStdString();
    EXPECT_EQ(one(demo.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE ItemID = 'HSP83'"), "X");
}

TEST_P(VenousScanTest, AFailedSaveLeavesTheFormOpenWithNothingWrittenOrPrinted)
{
    watchViewer();
    // One full attempt from picker to closed form. It can be repeated within a test because a
    // failed attempt must leave no row behind, so the next one again opens a new result.
    const auto tryPrintSave = [&](const std::string& why) {
        ws.clearMessages();
        bool stayed = false;
        QString typed;
        throughPicker([&](VenousScanForm& f) {
            typeIntoCell(*f.grdLeg, 1, 1, "PATENT");
            QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
            stayed = f.isVisible();
            // Read before the form is closed, to show that the typed finding survived the failed
            // save.
            typed = f.grdLeg->CellText(1, 1);
            f.close();
        });
        EXPECT_TRUE(stayed) << why;
        EXPECT_EQ(typed, "PATENT") << why;
        ASSERT_FALSE(ws.messageTexts().isEmpty()) << why;
        EXPECT_TRUE(ws.messageTexts().first().startsWith("Data Not Successfully Saved.")) << why;
        // The captions are not cleared between attempts, so this covers the earlier ones as well.
        EXPECT_TRUE(captions.isEmpty()) << why;
        EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0) << why;
        EXPECT_EQ(count(ws.db(), QLatin1String(scan().table)), 0) << why;
        EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X") << why;
        EXPECT_EQ(one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "X") << why;
    };
    // Whichever of the four procedures fails, the log book, the exam table and both statuses must
    // be as before, so whatever the others wrote has to be rolled back.
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", scan().procedure, "Cardio..sp_checknursecommunicationfile",
                                  "Cardio..sp_checknurselogbook"}) {
        // Lives for one turn of the loop, so each attempt has its own failing procedure.
        support::FailingProcedure failing{QLatin1String(procedure)};
        tryPrintSave(procedure);
    }
    support::installCommitFault(ws.db());
    // A copy, not a pointer, because the registration under this name is replaced in the loop and
    // the real procedure must be put back afterwards.
    const platform::db::Procedure real = *platform::db::findProcedure(QLatin1String(scan().procedure));
    for (const auto& fault : support::saveFaults(real)) {
        platform::db::registerProcedure(QLatin1String(scan().procedure), fault.procedure);
        tryPrintSave(fault.name);
        // The real procedure is registered again before anything is compared, so neither the next
        // fault nor a later test meets the altered one.
        platform::db::registerProcedure(QLatin1String(scan().procedure), real);
        // The message must end with the reason for this very fault. With no message at all,
        // value(0) gives an empty text and the check fails without a crash.
        EXPECT_TRUE(ws.messageTexts().value(0).endsWith(QLatin1String(fault.why))) << fault.name;
    }
}

// VenousLower.rpt serves two forms: the grid study's, which prints it with
// the hospital's name and address and the request number, and the duplex
// scan's, which gives the request number alone. Each prints its own study.
class VenousLowerTemplateTest : public VenousScanTest {};

TEST_P(VenousLowerTemplateTest, PrintsTheStudyOfTheFormThatPrintsIt)
{
    // The grid study belongs to the other set of vascular forms, which the fixture does not
    // install.
    installVascularForms();
    auto& db = ws.db();
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('VL01', 'VENOUS DUPLEX LOWER (BILATERAL)', 'B')");
    // A request of its own for the grid study, with form letter B, since Q1 has been turned into a
    // request for the package.
    db.execute("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, DoctorID, PatientType, RefNum, FormType, RequestStatus, "
               "TransDate) VALUES ('Q2', 'H1', 'V1', 'VL01', 'D1', 'O', 'C2H', 'B', 'X', ?)",
               {QDateTime(QDate(2026, 12, 21), QTime(9, 0))});
    watchViewer();
    ws.onModal("frmVenousLower", [](QWidget* w) {
        auto* f = static_cast<GridDuplexForm*>(w);
        f->show();
        QApplication::setActiveWindow(f);
        // The click on the last data cell comes first, so that the keys sent to the entry box
        // belong to that cell.
        venous_test::clickCell(*f, f->design().dataRows, f->design().dataCols);
        QTest::keyClicks(f->txtEntry, "GRID FINDING");
        QTest::mouseClick(f->cmdPrintSave, Qt::LeftButton);
        return 0;
    });
    openResultForm(*ResultForms::make("frmVenousLower"), {std::nullopt, false, "H1", "V1", "Q2"});
    // Kept aside now, because the next viewer overwrites the page text.
    const QString grid = html;
    throughPicker([&](VenousScanForm& f) {
        typeIntoCell(*f.grdLeg, 1, 1, "SCAN FINDING");
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        f.close();
    });
    const QString scanned = html;
    // Two captions in this order show that each form opened the viewer once, the grid study first.
    EXPECT_EQ(captions, (QStringList{"Venous Duplex Exam Lower", "VenousLower"}));
    EXPECT_TRUE(grid.contains("GRID FINDING")) << grid.toStdString();
    EXPECT_TRUE(grid.contains("VENOUS DUPLEX EXAMINATION - LOWER EXTREMITIES"));
    // Both pages are checked for what they must not contain, since a shared template could print
    // the other form's study along with its own.
    EXPECT_FALSE(grid.contains("SCAN FINDING"));
    EXPECT_FALSE(grid.contains("VENOUS DUPLEX SCAN - LOWER EXTREMITY"));
    EXPECT_TRUE(scanned.contains("SCAN FINDING")) << scanned.toStdString();
    EXPECT_TRUE(scanned.contains("VENOUS DUPLEX SCAN - LOWER EXTREMITY"));
    EXPECT_TRUE(scanned.contains("Common Femoral"));
    EXPECT_FALSE(scanned.contains("GRID FINDING"));
    EXPECT_FALSE(scanned.contains("VENOUS DUPLEX EXAMINATION - LOWER EXTREMITIES"));
    for (const QString& printed : {grid, scanned})
        EXPECT_TRUE(printed.contains("CRUZ, PEDRO LIM"));
}

// Test names may hold only letters, digits and underscores. Skipping the three letters of frm
// gives names such as AddVenousLower_SQLite.
std::string scanName(const ::testing::TestParamInfo<std::tuple<support::Backend, Scan>>& info)
{
    return std::string(std::get<1>(info.param).form + 3) + (std::get<0>(info.param) == support::Backend::SQLite ? "_SQLite" : "_PostgreSQL");
}

// Combine pairs each backend with each scan, so every test of this fixture runs for all the pairs.
INSTANTIATE_TEST_SUITE_P(Scans, VenousScanTest, ::testing::Combine(::testing::ValuesIn(support::backends()), ::testing::ValuesIn(kScans)),
                         scanName);
// Only the legs' scan, the first entry, prints through VenousLower.rpt, so the arms are left out
// here.
INSTANTIATE_TEST_SUITE_P(Scans, VenousLowerTemplateTest, ::testing::Combine(::testing::ValuesIn(support::backends()), ::testing::Values(kScans[0])),
                         scanName);

} // namespace
