// The arterial duplex form of the legs as a technician uses it: the ABI
// panel walked with Enter, the grid typed through its entry box as Enter
// walks it, the interpretation boxes ticked; saved and found at the
// positions the department's procedures take them; reopened as stored, a
// longer stored box string setting only its 28 boxes; the one instance that
// the combined study opens starting each opening afresh; printed from the
// worklist and, as stored, from the result list; a save that fails anywhere
// leaving the form open with nothing written or printed.
#include "controls/xp_button.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_editor.h"
#include "results/desk/frm_combined.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/frm_result_inq.h"
#include "results/desk/install.h"
#include "results/framework/result_parts.h"
#include "results/vascular/duplex_forms.h"
#include "results/vascular/frm_arterial_duplex_lower.h"
#include "server/exam_tables/exam_arterial_duplex_lower.h"
#include "duplex_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using support::CallRecorder;
using duplex_test::clickTab;
using duplex_test::processOnWorklist;
using venous_test::clickCell;

// Starts from the shared request and makes it an arterial study with form letter J. The combined
// exam CB01 is added as well but stays unused until the combined test points its requests at it.
void seedArterialRequest(platform::db::Connection& db)
{
    results_test::seedRequest(db);
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('AD01', 'ARTERIAL DUPLEX LOWER EXTREMITIES', 'J'), "
               "('CB01', 'COMBINED ARTERIAL AND VENOUS STUDY', 'H')");
    // Without a WHERE this changes each row there is, so it relies on the shared seed having run
    // first.
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'AD01', FormType = 'J'");
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'AD01'");
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'AD01'");
}

void tick(QCheckBox* box)
{
    // Space toggles, so a second call on the same box would clear it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

// What a person types into a cell: its row and column, and an apostrophe, which a cell keeps.
QString cellText(int row, int col) { return QStringLiteral("%1.%2'").arg(row).arg(col); }

// The ABI panel's boxes in the order Enter walks them, with what is typed into each.
struct Typed {
    // The objectName of the widget. The panel walk compares it with the focused widget, and
    // findChild looks the box up by it.
    const char* box;
    const char* text;
};
// One side's four boxes come first and then the other's. The procedure takes the same values in
// pairs, so the expected list for positions 96 to 103 is ordered differently from this one.
const Typed kPanel[] = {{"txtPressure1", "P1"},   {"txtRightAnkle", "110"}, {"txtHighArm1", "140'"}, {"txtABI1", "0.79"},
                        {"txtPressure2", "P2"},   {"txtLeftAnkle", "120"},  {"txtHighArm2", "141"},  {"txtABI2", "0.85"}};
// Each text has an apostrophe. The file number and the technologist keep theirs; the reason, the
// comments and the interpretation are stored with a backtick.
const Typed kTexts[] = {{"txtFileNum", "AF-9'"},                 {"txtTechnologist", "Tech's"},
                        {"txtReason", "Calf's claudication"},    {"txtComments", "Patient's legs cold"},
                        {"txtInterpretation", "No flow-limiting stenosis'"}};

class ArterialDuplexLowerTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // Seeding comes before any test opens the form, which is found by the keys of the seeded
    // request. The hospital name and address are set because the printed report is searched for
    // them.
    ArterialDuplexLowerTest() : ws(support::onBackend(GetParam()))
    {
        seedArterialRequest(ws.db());
        ws.session().gHospitalName = QStringLiteral("ST. ARTERIAL HOSPITAL");
        ws.session().gHospitalAddress = QStringLiteral("LEGAZPI CITY");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installDuplexForms();
    }
    // The body runs before the members are destroyed, so the shared form goes while the
    // workstation and its database still exist. Tests that never created the shared instance get
    // null and skip the delete.
    ~ArterialDuplexLowerTest() override
    {
        platform::report::setReportsFolder({});
        // The combined study's instance goes with the test's database.
        if (ResultFormInterface* form = ResultForms::shared("frmArterialDuplexLower"))
            delete &form->window();
    }

    // Passes the script on to the shared opener with this form's type and name.
    void open(bool showRecord, const std::function<void(frmArterialDuplexLower&)>& script)
    {
        duplex_test::openForm<frmArterialDuplexLower>(ws, "frmArterialDuplexLower", showRecord, script);
    }

    // The panel by Enter, all 88 cells, the texts, boxes 0 and 27 ticked, the reader by code.
    static void typeEverything(frmArterialDuplexLower& f)
    {
        f.txtPressure1->setFocus();
        for (const Typed& t : kPanel) {
            // Checked at each step, so a wrong tab order is reported at the box where the walk
            // leaves the list, not later as a shifted value.
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(t.box));
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(t.text));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        clickTab(f.SSTab1, 1);
        // Row 2, column 1 is the first cell that takes typing; row 1 is a heading and column 0
        // holds the segment names.
        clickCell(*f.flxNormal, 2, 1);
        for (int i = 0; i < 88; ++i) {
            // The text is made from the cell the grid says is current, so each cell holds its own
            // address whatever way Enter moves. A cell skipped or visited twice shows up in the
            // comparison. 88 is 22 rows by 4 columns.
            QTest::keyClicks(f.txtEntry, cellText(f.flxNormal->Row(), f.flxNormal->Col()));
            QTest::keyClick(f.txtEntry, Qt::Key_Return);
        }
        for (const Typed& t : kTexts) {
            auto* box = f.findChild<QWidget*>(QLatin1String(t.box));
            // These boxes lie on different tab pages, and a widget on a hidden page cannot take
            // the focus, so its page is brought forward first.
            venous_test::reveal(box);
            box->setFocus();
            QTest::keyClicks(box, QLatin1String(t.text));
        }
        // The interpretation boxes are on the third page. Ticking the first and the last of the 28
        // shows a shifted index at either end.
        clickTab(f.SSTab1, 2);
        tick(f.chkInter[0]);
        tick(f.chkInter[27]);
        f.reader->code->setFocus();
        // The code comes out in upper case, and the log book test finds R1 at position 12.
        QTest::keyClicks(f.reader->code, "r1");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
    }

    support::Workstation ws;
};

// "1|" for the ticked boxes, "0|" for the others.
QString boxString(std::initializer_list<int> ticked)
{
    // Two characters per box make 56 in all. With boxes 0 and 27 ticked the string begins 1|0| and
    // ends 0|1|, with the closing bar included.
    QString out;
    for (int i = 0; i < 28; ++i)
        out += std::find(ticked.begin(), ticked.end(), i) != ticked.end() ? QStringLiteral("1|") : QStringLiteral("0|");
    return out;
}

// Records the exam and log book calls of one full save and compares them by position, then checks
// the stored row and the request's status.
TEST_P(ArterialDuplexLowerTest, EveryCellAndBoxIsSentAtItsPositionAndTheLogBookGetsTheLetter)
{
    CallRecorder exam(QStringLiteral("sp_HrtArterialDuplexLower"));
    CallRecorder logBook(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    // The list expected for the log book has no 9999, so the test fails if this value is sent at a
    // compared position.
    ws.session().gVerifiedBy = QStringLiteral("9999");
    open(false, [&](frmArterialDuplexLower& f) {
        typeEverything(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList& sent = exam.calls.front();
    ASSERT_EQ(sent.size(), 105);
    // The loop below fills values 3 to 90, going down each column before the next. k = 1 gives row
    // 2, column 1; k = 22 gives row 23, column 1; k = 23 gives row 2, column 2; k = 88 gives 87 %
    // 22 + 2 = 23 and 87 / 22 + 1 = 4.
    QStringList expected{"0", "Q1"};
    // Value k + 2 is the cell at position k = (column - 1) x 22 + (row - 1).
    for (int k = 1; k <= 88; ++k)
        expected << cellText((k - 1) % 22 + 2, (k - 1) / 22 + 1);
    expected << "<date>" << "AF-9'" << "Calf`s claudication" << "Patient`s legs cold" << "Tech's"; // 91 to 95
    // Here the panel's values go in pairs, txtPressure1 beside txtPressure2 and so on, whereas
    // Enter finishes one side first. Sending them in walk order would fail at position 97.
    expected << "P1" << "P2" << "110" << "120" << "140'" << "141" << "0.79" << "0.85";            // 96 to 103
    expected << boxString({0, 27}) << "No flow-limiting stenosis`";                               // 104, 105
    // Checks the test's own list before it is indexed up to 105.
    ASSERT_EQ(expected.size(), 105);
    for (int p = 1; p <= 105; ++p) {
        // Position 91 is the result date, which varies with the run; its day is compared
        // separately below.
        if (p == 91)
            continue;
        EXPECT_EQ(sent[p - 1].toString(), expected[p - 1]) << "position " << p;
    }
    EXPECT_EQ(sent[2].toString(), "2.1'") << "row 2, column 1 is value 3";
    EXPECT_EQ(sent[89].toString(), "23.4'") << "row 23, column 4 is value 90";
    // 28 boxes at two characters each.
    EXPECT_EQ(sent[103].toString().size(), 56);
    EXPECT_EQ(sent[90].toDateTime().date(), ws.db().serverNow().date());

    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& book = logBook.calls.front();
    // Two values longer than the ankle form's list: the reader's code and the letter D stand
    // between the form letter J and the blanks.
    const QStringList bookExpected{"0", "H1", "V1", "Q1", "AD01", "12/20/2026 09:00:00 AM", "<date>", "O", "1001", "D1", "J", "R1", "D", "", "", ""};
    ASSERT_EQ(book.size(), 16);
    for (int p = 1; p <= 16; ++p) {
        if (p == 7)
            continue;
        EXPECT_EQ(book[p - 1].toString(), bookExpected[p - 1]) << "log book position " << p;
    }
    // Cell numbers leave out the two values ahead of the grid: value 3 is Cell001 and value 90 is
    // Cell088. Interpret holds the written text, while the similarly named Interpretation column
    // holds the box string.
    EXPECT_EQ(one(ws.db(), "SELECT Cell001 || '/' || Cell088 || '/' || Interpret FROM tbHrt_ArterialDuplexLower"),
              "2.1'/23.4'/No flow-limiting stenosis`");
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W' AND ResultBy = '1001'"), "1");
}

// The second opening builds its view from the stored row, and saving it unchanged must send the
// same boxes back under the replace flag.
TEST_P(ArterialDuplexLowerTest, AStoredResultReopensWithEveryValueAsSavedAndSavesOverItsRows)
{
    open(false, [&](frmArterialDuplexLower& f) {
        typeEverything(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(count(ws.db(), "tbHrt_ArterialDuplexLower"), 1);
    // Puts the status at something a first save would not leave, so the check at the end can tell
    // whether the second save touched it.
    ws.db().execute("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'X'");

    // Created after the first save, so calls.front is the second one.
    CallRecorder exam(QStringLiteral("sp_HrtArterialDuplexLower"));
    CallRecorder logBook(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QStringList cells, shown;
    QList<int> ticked;
    QString pages;
    open(true, [&](frmArterialDuplexLower& f) {
        // Taken before any tab is clicked: a stored result must open on the first page of both tab
        // controls.
        pages = f.windowTitle() + ": " + f.SSTab1->TabCaption(f.SSTab1->Tab()) + "/" + f.SSTab2->TabCaption(f.SSTab2->Tab());
        // Column by column, the same order in which typedCells is built below, so the two lists
        // can be compared directly.
        for (int col = 1; col <= 4; ++col)
            for (int row = 2; row <= 23; ++row)
                cells << f.flxNormal->TextMatrix(row, col);
        for (const Typed& t : kPanel)
            shown << f.findChild<QLineEdit*>(QLatin1String(t.box))->text();
        for (const Typed& t : kTexts) {
            QWidget* box = f.findChild<QWidget*>(QLatin1String(t.box));
            // kTexts mixes line edits with text editors, and the cast picks the matching way to
            // read each.
            shown << (qobject_cast<QLineEdit*>(box) ? static_cast<QLineEdit*>(box)->text() : static_cast<platform::ui::TextEditor*>(box)->Text());
        }
        for (int i = 0; i < 28; ++i)
            if (f.chkInter[i]->isChecked())
                ticked << i;
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(pages, "Arterial Duplex: ABI/Comments");
    QStringList typedCells;
    for (int col = 1; col <= 4; ++col)
        for (int row = 2; row <= 23; ++row)
            typedCells << cellText(row, col);
    EXPECT_EQ(cells, typedCells);
    EXPECT_EQ(shown, (QStringList{"P1", "110", "140'", "0.79", "P2", "120", "141", "0.85", "AF-9'", "Tech's", "Calf`s claudication",
                                  "Patient`s legs cold", "No flow-limiting stenosis`"}));
    EXPECT_EQ(ticked, (QList<int>{0, 27}));
    ASSERT_EQ(exam.calls.size(), 1);
    EXPECT_EQ(exam.calls.front()[0].toString(), "1");
    // Index 103 is position 104, the box string.
    EXPECT_EQ(exam.calls.front()[103].toString(), boxString({0, 27}));
    ASSERT_EQ(logBook.calls.size(), 1);
    EXPECT_EQ(logBook.calls.front()[0].toString(), "1");
    // X is the value set by hand above; a first save would have written W here. The master still
    // shows the W it got from the first save.
    EXPECT_EQ(one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "X");
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
}

TEST_P(ArterialDuplexLowerTest, AStoredBoxStringSetsItsFirst28BoxesAndASaveWritesThemAnew)
{
    // 30 items, the first grayed, the second and the last two checked.
    QString stored = QStringLiteral("2|1|");
    for (int i = 2; i < 28; ++i)
        stored += QStringLiteral("0|");
    // Two items already stand in front and the loop adds 26, so these are items 28 and 29. Both
    // are checked yet have no box, and must be dropped without touching box 27.
    stored += QStringLiteral("1|1|");
    // Laid out by position: flag and request, 88 blank cells up to 90, the date at 91, blanks up
    // to 103, then the box string at 104 and an empty text at 105.
    QVariantList row{"0", "Q1"};
    while (row.size() < 90)
        row << QString();
    row << QDateTime(QDate(2026, 12, 21), QTime(8, 0));
    while (row.size() < 103)
        row << QString();
    row << stored << QString();
    ws.db().call("sp_HrtArterialDuplexLower", row);
    // Made after the row is stored directly, so that call is not counted.
    CallRecorder exam(QStringLiteral("sp_HrtArterialDuplexLower"));
    QList<Qt::CheckState> states;
    bool rowOneOpens = true;
    open(false, [&](frmArterialDuplexLower& f) {
        for (int i : {0, 1, 2, 27})
            states << f.chkInter[i]->checkState();
        clickTab(f.SSTab1, 1);
        // Row 1 carries the column headings, so a click there must not bring up the entry box.
        clickCell(*f.flxNormal, 1, 2);
        rowOneOpens = f.txtEntry->isVisible();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // In the stored string 1 means checked and 2 means grayed. Qt numbers these two states the
    // other way round, so the digits cannot simply be cast to Qt::CheckState.
    EXPECT_EQ(states, (QList<Qt::CheckState>{Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked, Qt::Unchecked}));
    EXPECT_FALSE(rowOneOpens) << "the heading row takes no typing";
    ASSERT_EQ(exam.calls.size(), 1);
    EXPECT_EQ(exam.calls.front()[0].toString(), "1") << "the stored row is replaced";
    // mid(4) drops two items of two characters each, leaving 26 zeros after 2|1| and so 28 items
    // in all. The grayed box keeps its 2 through the save.
    EXPECT_EQ(exam.calls.front()[103].toString(), QStringLiteral("2|1|") + boxString({}).mid(4));
}

TEST_P(ArterialDuplexLowerTest, AFailedCallOrCommitLeavesTheFormOpenWithNothingWrittenOrPrinted)
{
    // The shared helper gets the form's names and two small functions: one fills in a value and a
    // tick, the other reads them back as one string. The string must still be 0.5+ after each
    // failed save.
    duplex_test::expectEveryFailedSaveKeepsTheForm<frmArterialDuplexLower>(
        ws, "frmArterialDuplexLower", "sp_HrtArterialDuplexLower", "tbHrt_ArterialDuplexLower",
        [](frmArterialDuplexLower& f) {
            QTest::keyClicks(f.txtABI1, "0.5");
            clickTab(f.SSTab1, 2);
            tick(f.chkInter[4]);
        },
        [](frmArterialDuplexLower& f) { return f.txtABI1->text() + (f.chkInter[4]->isChecked() ? "+" : "-"); }, "0.5+");
    // Saved once the server answers again, the boxes written anew.
    open(false, [&](frmArterialDuplexLower& f) { QTest::mouseClick(f.cmdSave, Qt::LeftButton); });
    // A form with nothing ticked still writes a full string of 28 zeros rather than an empty one.
    EXPECT_EQ(one(ws.db(), "SELECT Interpretation FROM tbHrt_ArterialDuplexLower"), boxString({}));
}

TEST_P(ArterialDuplexLowerTest, FromTheWorklistItSavesClosesAndPrintsTheStudyAndTheResultListPrintsItAsStored)
{
    desk::installDeskWindows();
    // Segment names come from this table. Signal n heads grid row n + 1, so 1 and 22 appear in the
    // first and last rows, 2 and 23.
    ws.db().execute("INSERT INTO Cardio..tbHrt_ArterialLower_Normal (DopplerSignal1, DopplerSignal22) VALUES ('Common Femoral', 'Dorsalis Pedis')");
    QStringList captions, html;
    std::vector<int> pages;
    QTemporaryDir folder;
    // A QPointer turns null when its widget is destroyed. The viewer opens again for the result
    // list, when the form may be gone, and a raw pointer could then dangle.
    QPointer<QWidget> form;
    bool formShown = true;
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        captions << w->windowTitle();
        formShown = formShown && form && form->isVisible();
        if (!ws.session().gReport)
            return 0;
        html << ws.session().gReport->html();
        // The size before the push numbers the file, so the two previews become arterial0.pdf and
        // arterial1.pdf and do not overwrite each other.
        pages.push_back(ws.session().gReport->savePdf(folder.filePath(QStringLiteral("arterial%1.pdf").arg(pages.size()))).count);
        return 0;
    });
    QString title, segment;
    ws.onModal("frmArterialDuplexLower", [&](QWidget* w) {
        auto* f = static_cast<frmArterialDuplexLower*>(w);
        form = f;
        f->show();
        QApplication::setActiveWindow(f);
        title = f->windowTitle();
        segment = f->flxNormal->TextMatrix(2, 0) + "/" + f->flxNormal->TextMatrix(23, 0);
        QTest::keyClicks(f->txtABI1, "0.62");
        clickTab(f->SSTab1, 1);
        // Row 23, column 3 is cell (3 - 1) x 22 + 22 = 66, which is why the text is looked for in
        // Cell066 and Cell088 must be empty.
        clickCell(*f->flxNormal, 23, 3);
        QTest::keyClicks(f->txtEntry, "35 monophasic");
        clickTab(f->SSTab1, 2);
        tick(f->chkInter[6]);
        f->txtInterpretation->setFocus();
        clickTab(f->SSTab2, 1);
        QTest::keyClicks(f->txtInterpretation, "Left popliteal aneurysm.");
        f->reader->code->setFocus();
        QTest::keyClicks(f->reader->code, "r1");
        QTest::keyClick(f->reader->code, Qt::Key_Return);
        // The viewer's handler runs during this click, after the save has closed the form.
        QTest::mouseClick(f->cmdPrintSave, Qt::LeftButton);
        return 0;
    });
    processOnWorklist("Q1");

    EXPECT_EQ(title, "ARTERIAL DUPLEX LOWER EXTREMITIES") << "a new result shows the exam's name";
    EXPECT_EQ(segment, "Common Femoral/Dorsalis Pedis");
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_FALSE(formShown) << "the form closed before the preview";
    EXPECT_EQ(one(ws.db(), "SELECT FormType FROM Cardio..tbHrtLogBook"), "J");
    EXPECT_EQ(one(ws.db(), "SELECT Cell088 FROM tbHrt_ArterialDuplexLower"), "");
    EXPECT_EQ(one(ws.db(), "SELECT Cell066 FROM tbHrt_ArterialDuplexLower"), "35 monophasic");

    // The result list prints the stored study on the viewer's paper.
    desk::frmResultInq list;
    list.setPatHospNum("H1");
    list.setCashPatient("N");
    ASSERT_TRUE(list.Load());
    list.show();
    // In this list the request number is in column 1, not column 5 as on the worklist; row 0 is
    // again the heading.
    for (int r = 1; r < list.ssdbgrdExams->Rows(); ++r)
        if (list.ssdbgrdExams->TextMatrix(r, 1) == "Q1")
            list.ssdbgrdExams->setCurrentCell(r, 3);
    QTest::mouseClick(list.tlbViewResult, Qt::LeftButton);

    // One preview from the save and one from the result list. The two use different reports, told
    // apart by their captions.
    ASSERT_EQ(captions, (QStringList{"Arterial Duplex Scan", "Arterial Duplex Study (Lower Extremity)"}));
    // Fatal, because both entries are indexed below. A viewer opened without a report adds a
    // caption but no html and is caught here.
    ASSERT_EQ(html.size(), 2) << ws.messageTexts().join("|").toStdString();
    // Content both reports must show. Box 6, ticked above, prints as [X] Aneurysm, and an unticked
    // box prints its name with empty brackets.
    const QStringList common{"CRUZ, PEDRO LIM", "Common Femoral", "Dorsalis Pedis", "35 monophasic", "0.62", "[X] Aneurysm",
                             "[] Pseudoaneurysm", "Left popliteal aneurysm.", "ANA  SANTOS, M.D."};
    for (const QString& text : common + QStringList{"ST. ARTERIAL HOSPITAL", "LEGAZPI CITY", "ARTERIAL DUPLEX SCAN"})
        EXPECT_TRUE(html[0].contains(text)) << text.toStdString();
    for (const QString& text : common + QStringList{"ARTERIAL DUPLEX STUDY (LOWER EXTREMITY)", "Result recorded by"})
        EXPECT_TRUE(html[1].contains(text)) << text.toStdString() << "\n" << html[1].toStdString();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_GE(pages[i], 1);
        QFile pdf(folder.filePath(QStringLiteral("arterial%1.pdf").arg(i)));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    }
}

// The combined study keeps one arterial form for all its openings: each
// starts from a cleared form, and each save writes its own 28 boxes.
TEST_P(ArterialDuplexLowerTest, TheCombinedStudysArterialButtonOpensTheOneInstanceAfreshForEachRequest)
{
    desk::installDeskWindows();
    auto& db = ws.db();
    // Has to come before the insert below: it has no WHERE, and it turns the one seeded request
    // into a combined study.
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'CB01', FormType = 'H'");
    // A second waiting request for the same patient, so the one form is opened twice within the
    // test.
    db.execute("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, DoctorID, PatientType, RefNum, NurseRequestNum, "
               "FormType, RequestStatus, TransDate) VALUES ('Q2', 'H1', 'V1', 'CB01', 'D1', 'O', 'C2H', 'N2', 'H', 'X', ?)",
               {QDateTime(QDate(2026, 12, 22), QTime(9, 0))});
    ws.onModal("frmCombined", [&](QWidget* w) {
        QTest::mouseClick(static_cast<desk::frmCombined*>(w)->btnArterial, Qt::LeftButton);
        return 0;
    });
    std::vector<QWidget*> instances;
    QStringList seen;
    // A different box for each opening. If the first tick were carried over, the string stored for
    // Q2 would show box 3 as well as box 5.
    const int ticks[] = {3, 5};
    ws.onModal("frmArterialDuplexLower", [&](QWidget* w) {
        auto* f = static_cast<frmArterialDuplexLower*>(w);
        instances.push_back(f);
        f->show();
        QApplication::setActiveWindow(f);
        int checked = 0;
        for (QCheckBox* box : f->chkInter)
            checked += box->isChecked() ? 1 : 0;
        // A snapshot taken before anything is typed: request, page, one panel box, one cell, the
        // number of ticks and one heading. The empty values leave a double space and empty
        // brackets, while Waveform shows that clearing the grid keeps its headings.
        seen << QStringLiteral("%1 %2 %3 [%4] %5 %6").arg(f->hospital->txtRequestNum->text(), f->SSTab1->TabCaption(f->SSTab1->Tab()),
                                                         f->txtABI2->text(), f->flxNormal->TextMatrix(5, 2))
                    .arg(checked)
                    .arg(f->flxNormal->TextMatrix(1, 2));
        QTest::keyClicks(f->txtABI2, "0.9");
        clickTab(f->SSTab1, 1);
        clickCell(*f->flxNormal, 5, 2);
        QTest::keyClicks(f->txtEntry, "triphasic");
        clickTab(f->SSTab1, 2);
        // This opening has already been added to instances, so the first one uses index 0 and the
        // second index 1.
        tick(f->chkInter[ticks[instances.size() - 1]]);
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        return 0;
    });
    processOnWorklist("Q1");
    processOnWorklist("Q2");

    ASSERT_EQ(instances.size(), 2u);
    // Equal pointers prove that the same window was reused, which is what makes the clean
    // snapshots meaningful.
    EXPECT_EQ(instances[0], instances[1]) << "one instance for the run";
    EXPECT_EQ(seen, (QStringList{"Q1 ABI  [] 0 Waveform", "Q2 ABI  [] 0 Waveform"}));
    EXPECT_EQ(one(db, "SELECT Interpretation FROM tbHrt_ArterialDuplexLower WHERE RequestNum = 'Q1'"), boxString({3}));
    EXPECT_EQ(one(db, "SELECT Interpretation FROM tbHrt_ArterialDuplexLower WHERE RequestNum = 'Q2'"), boxString({5}));
    // Saved through the combined study, the log book rows carry the request's letter H and not the
    // J of a plain arterial study.
    EXPECT_EQ(one(db, "SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE FormType = 'H'"), "2");
    EXPECT_EQ(one(db, "SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestStatus = 'W'"), "2");
}

TEST_P(ArterialDuplexLowerTest, TheTableHasExactlyItsDeclaredColumns)
{
    const auto& table = *server::exam::arterialDuplexLowerWriter().table;
    duplex_test::expectDeclaredColumns(ws.db(), table);
    // The request number, the 88 cells and the 15 values from position 91 to 105. That matches
    // positions 2 to 105 of the procedure; the flag at position 1 has no column.
    EXPECT_EQ(table.columns.size(), 1 + 88 + 15);
}

INSTANTIATE_TEST_SUITE_P(Backends, ArterialDuplexLowerTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting arterial study and its waiting combined study reach the
// arterial form from the worklist, the combined one through its chooser.
class ArterialDuplexLowerDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // Asks for the demo data, so the requests come from there and none are seeded here.
    ArterialDuplexLowerDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        desk::installDeskWindows();
        installDuplexForms();
    }
    ~ArterialDuplexLowerDemoTest() override
    {
        // The combined study creates the shared form, and it is deleted here while the workstation
        // still exists.
        if (ResultFormInterface* form = ResultForms::shared("frmArterialDuplexLower"))
            delete &form->window();
    }
    support::Workstation ws;
};

TEST_P(ArterialDuplexLowerDemoTest, TheWorklistsWaitingArterialAndCombinedStudiesOpenTheArterialForm)
{
    QStringList road;
    ws.onModal("frmCombined", [&](QWidget* w) {
        road << w->windowTitle();
        QTest::mouseClick(static_cast<desk::frmCombined*>(w)->btnArterial, Qt::LeftButton);
        return 0;
    });
    ws.onModal("frmArterialDuplexLower", [&](QWidget* w) {
        auto* f = static_cast<frmArterialDuplexLower*>(w);
        f->show();
        // Request number and patient name show that the form loaded the chosen request; the first
        // and last segment names show that the grid's headings were filled.
        road << f->windowTitle() << f->hospital->txtRequestNum->text() << f->patient->txtLname->text()
             << f->flxNormal->TextMatrix(2, 0) + "/" + f->flxNormal->TextMatrix(23, 0);
        return 0;
    });
    // The order matters for the expected list: the plain study adds four entries, then the
    // combined one adds the chooser's title followed by the same four kinds of entry.
    processOnWorklist("AX000001");
    processOnWorklist("AX000002");
    // The trailing blank belongs to the chooser's title and must stay for the comparison to hold.
    EXPECT_EQ(road, (QStringList{"ARTERIAL DUPLEX LOWER EXTREMITIES", "AX000001", "NAVARRO", "Common Iliac/Distal Aorta",
                                 "Combined Venous/Arterial ", "COMBINED ARTERIAL AND VENOUS STUDY", "AX000002", "ONEIL", "Common Iliac/Distal Aorta"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, ArterialDuplexLowerDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
