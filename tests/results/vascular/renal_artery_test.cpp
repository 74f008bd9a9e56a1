// The renal duplex form as a technician uses it: the three grids typed
// through their entry boxes as Enter walks them, the boxes and texts filled,
// the reader and the fellow looked up; saved and found at the positions the
// department's procedures take them; reopened as stored; the caption cells
// closed to typing; printed from the worklist; a save that fails anywhere
// leaving the form open with nothing written or printed.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_editor.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/install.h"
#include "results/framework/result_parts.h"
#include "results/vascular/duplex_forms.h"
#include "results/vascular/frm_renal_artery.h"
#include "server/exam_tables/exam_renal_artery.h"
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
using venous_test::clickCell;

void seedRenalRequest(platform::db::Connection& db)
{
    // This must come first: the updates below turn its rows into a renal request and would change
    // nothing in empty tables. They have no WHERE, so they touch whatever rows are there. The item
    // code and form type come back later in the log book call as RA01 and M.
    results_test::seedRequest(db);
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('RA01', 'RENAL ARTERY DUPLEX', 'M')");
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'RA01', FormType = 'M'");
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'RA01'");
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'RA01'");
}

// What a person types into a cell: the grid's letter and the cell's row and
// column, and an apostrophe, which a cell keeps as typed.
QString cellText(char grid, int row, int col) { return QStringLiteral("%1%2.%3'").arg(QLatin1Char(grid)).arg(row).arg(col); }

// Opens the grid's first open cell and types every cell that Enter then walks to.
void typeGrid(platform::ui::FlexGrid& grid, platform::ui::GridCellEditor& entry, char letter, int row, int col, int cells)
{
    clickCell(grid, row, col);
    for (int i = 0; i < cells; ++i) {
        // The text is made from the grid's own position at that moment, so each value names the
        // cell it went into. A cell that Enter skipped stays empty and shows up when the values
        // are compared, provided that cells equals the number of open cells.
        QTest::keyClicks(&entry, cellText(letter, grid.Row(), grid.Col()));
        QTest::keyClick(&entry, Qt::Key_Return);
    }
}

// The grids' cells in the order the department stores them: column by
// column, each from top to bottom, the segment grid (S) first, then the
// parenchyma grid (P), then the size grid (Z).
struct CellRun {
    char grid;
    QList<int> cols, rows;
};
// The runs of 16, 16, 12, 12, 4 and 4 cells make the 64 stored values. In the first two grids
// columns 1 to 4 are the right side and 6 to 9 the left; column 5 and row 1 are left out because
// they hold captions. In the size grid row 1 holds values, and the sides are columns 2 and 3.
const CellRun kCellOrder[] = {{'S', {1, 2, 3, 4}, {2, 3, 4, 5}}, {'S', {6, 7, 8, 9}, {2, 3, 4, 5}}, {'P', {1, 2, 3, 4}, {2, 3, 4}},
                          {'P', {6, 7, 8, 9}, {2, 3, 4}},    {'Z', {2}, {1, 2, 3, 4}},          {'Z', {3}, {1, 2, 3, 4}}};

QStringList cellsInOrder()
{
    QStringList out;
    // Columns are the outer loop and rows the inner one, so the list begins S2.1', S3.1', S4.1',
    // S5.1', S2.2'. Cell n of the stored row is entry n - 1 here.
    for (const CellRun& run : kCellOrder)
        for (int col : run.cols)
            for (int row : run.rows)
                out << cellText(run.grid, row, col);
    return out;
}

struct Typed {
    const char* box;
    const char* text;
};
// Each text has an apostrophe, because the save treats it in two ways: file number, PSV and
// technologist keep it, while indication, summary, comments and interpretation get a backquote in
// its place.
const Typed kTyped[] = {{"txtFileNum", "F-1'"},          {"txtTechnologist", "Tech's"},      {"txtIndication", "Flank pain's"},
                        {"txtSummary", "Patient's BP"}, {"txtPSV", "180 cm/s'"},            {"txtComments", "Kidney's fine"},
                        {"txtInterpretation", "No renal artery's stenosis"}};

class RenalArteryTest : public ::testing::TestWithParam<support::Backend> {
protected:
    RenalArteryTest() : ws(support::onBackend(GetParam()))
    {
        seedRenalRequest(ws.db());
        ws.session().gHospitalName = QStringLiteral("ST. RENAL HOSPITAL");
        ws.session().gHospitalAddress = QStringLiteral("NAGA CITY");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installDuplexForms();
    }
    // The reports folder is set outside the fixture and would carry over to later tests in the
    // same program, so it is set back to empty.
    ~RenalArteryTest() override { platform::report::setReportsFolder({}); }

    void open(bool showRecord, const std::function<void(frmRenalArtery&)>& script)
    {
        duplex_test::openForm<frmRenalArtery>(ws, "frmRenalArtery", showRecord, script);
    }

    // Every cell of the three grids, every box, the reader and the fellow by their codes; two Doppler boxes ticked.
    static void typeEverything(frmRenalArtery& f)
    {
        // The last number is the count of open cells: 4 rows by 8 columns here, 3 by 8 for the
        // parenchyma and 4 by 2 for the sizes. Typing starts at the first cell that is no caption,
        // which is in column 2 for the size grid.
        typeGrid(*f.flxNormal, *f.txtEntry, 'S', 2, 1, 32);
        clickTab(f.SSTab1, 1);
        typeGrid(*f.flxRenal, *f.txtRenal, 'P', 2, 1, 24);
        clickTab(f.SSTab1, 2);
        typeGrid(*f.flxSize, *f.txtSize, 'Z', 1, 2, 8);
        for (const Typed& t : kTyped) {
            auto* box = f.findChild<QWidget*>(QLatin1String(t.box));
            venous_test::reveal(box);
            box->setFocus();
            QTest::keyClicks(box, QLatin1String(t.text));
        }
        // The first and the last of the four boxes are ticked, so the call must carry X, blank,
        // blank, X. A swap of right and left would show.
        for (QCheckBox* box : {f.chkAbdominal, f.chkRenalLeft}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        }
        f.reader->code->setFocus();
        QTest::keyClicks(f.reader->code, "r1");
        // Enter sets off the lookup by code. Both codes are typed in lower case, and the log book
        // call is expected to carry them as R1 and D1.
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        f.fellow->code->setFocus();
        QTest::keyClicks(f.fellow->code, "d1");
        QTest::keyClick(f.fellow->code, Qt::Key_Return);
    }

    support::Workstation ws;
};

TEST_P(RenalArteryTest, EveryCellAndBoxIsSentAtItsPositionAndTheLogBookGetsTheLetterAndTheFellow)
{
    CallRecorder exam(QStringLiteral("sp_HrtRenalArtery"));
    CallRecorder logBook(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    // A code that is nowhere in the expected log book values, which have 1001 at position 9. If it
    // were passed on in place of that one, the comparison would fail.
    ws.session().gVerifiedBy = QStringLiteral("9999");
    QString fellowShown;
    open(false, [&](frmRenalArtery& f) {
        typeEverything(f);
        fellowShown = f.fellow->name->text();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(fellowShown, "REYES,JOSE MARIA");

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList& sent = exam.calls.front();
    ASSERT_EQ(sent.size(), 78);
    // 0 is the mode for a new row and Q1 the request. After them come the 64 cells and twelve
    // other values, 2 + 64 + 12 = 78.
    QStringList expected{"0", "Q1"};
    expected << cellsInOrder();                                                   // 3 to 66
    expected << "<date>" << "F-1'" << "Flank pain`s" << "Patient`s BP";            // 67 to 70
    expected << "X" << "" << "" << "X";                                           // 71 to 74: aorta, iliac, right, left
    expected << "180 cm/s'" << "Kidney`s fine" << "No renal artery`s stenosis" << "Tech's"; // 75 to 78
    ASSERT_EQ(expected.size(), 78);
    // Positions count from 1 and the list from 0, hence p - 1. Position 67 carries the date with a
    // time, so it is compared by its day further down.
    for (int p = 1; p <= 78; ++p) {
        if (p == 67)
            continue;
        EXPECT_EQ(sent[p - 1].toString(), expected[p - 1]) << "position " << p;
    }
    // The cells the department names: cell 1, 5, 17, 33, 36, 57 and 64.
    EXPECT_EQ(sent[2].toString(), "S2.1'");
    // Cell n sits at index n + 1, after the mode and the request: cell 5 at 6, cell 64 at 65. The
    // texts are written out here, so these checks hold the order even if kCellOrder is changed.
    EXPECT_EQ(sent[6].toString(), "S2.2'");
    EXPECT_EQ(sent[18].toString(), "S2.6'");
    EXPECT_EQ(sent[34].toString(), "P2.1'");
    EXPECT_EQ(sent[37].toString(), "P2.2'");
    EXPECT_EQ(sent[58].toString(), "Z1.2'");
    EXPECT_EQ(sent[65].toString(), "Z4.3'");
    EXPECT_EQ(sent[66].toDateTime().date(), ws.db().serverNow().date());

    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& book = logBook.calls.front();
    const QStringList bookExpected{"0", "H1", "V1", "Q1", "RA01", "12/20/2026 09:00:00 AM", "<date>", "O", "1001", "D1", "M", "R1", "G", "D1", "", ""};
    ASSERT_EQ(book.size(), 16);
    for (int p = 1; p <= 16; ++p) {
        if (p == 7)
            continue;
        EXPECT_EQ(book[p - 1].toString(), bookExpected[p - 1]) << "log book position " << p;
    }
    EXPECT_EQ(one(ws.db(), "SELECT CardioFellowID FROM Cardio..tbHrtLogBook"), "D1");
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W' AND ResultBy = '1001'"), "1");
    // The last cell, the last tick box and a changed apostrophe are read from the table itself:
    // the values must reach the matching columns, not just the right positions of the call.
    EXPECT_EQ(one(ws.db(), "SELECT Cell064 || '/' || RenalLeft || '/' || Summary FROM tbHrt_RenalArtery"), "Z4.3'/X/Patient`s BP");
}

TEST_P(RenalArteryTest, AStoredResultReopensWithEveryValueAsSavedAndSavesOverItsRows)
{
    QDate saved;
    open(false, [&](frmRenalArtery& f) {
        typeEverything(f);
        f.txtResultDate->setFocus();
        // With the year selected, Down sets the date back by a year. The saved date is then not
        // today's, so a form that fell back to today on reopening would be caught.
        f.txtResultDate->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClick(f.txtResultDate, Qt::Key_Down);
        saved = f.txtResultDate->date();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(count(ws.db(), "tbHrt_RenalArtery"), 1);
    // A first save leaves W here. The X put in its place must survive the second save, which is
    // checked at the end.
    ws.db().execute("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'X'");

    CallRecorder exam(QStringLiteral("sp_HrtRenalArtery"));
    CallRecorder logBook(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QStringList cells, shown;
    QString boxes, fellow, title;
    QDate shownDate;
    open(true, [&](frmRenalArtery& f) {
        for (const CellRun& run : kCellOrder) {
            platform::ui::FlexGrid* grid = run.grid == 'S' ? f.flxNormal : run.grid == 'P' ? f.flxRenal : f.flxSize;
            for (int col : run.cols)
                for (int row : run.rows)
                    cells << grid->TextMatrix(row, col);
        }
        for (const Typed& t : kTyped) {
            QWidget* box = f.findChild<QWidget*>(QLatin1String(t.box));
            // The boxes are of two kinds. qobject_cast gives null for one that is no line edit,
            // and that one is then taken for a TextEditor without a check, so a box added to
            // kTyped must be of one of these types.
            shown << (qobject_cast<QLineEdit*>(box) ? static_cast<QLineEdit*>(box)->text() : static_cast<platform::ui::TextEditor*>(box)->Text());
        }
        for (QCheckBox* box : {f.chkAbdominal, f.chkArtery, f.chkRenalRight, f.chkRenalLeft})
            boxes += box->isChecked() ? "X" : "-";
        fellow = f.fellow->code->text() + " " + f.fellow->name->text();
        shownDate = f.txtResultDate->date();
        title = f.windowTitle();
        // Saved again with nothing changed: the call must now carry mode 1, and the table must
        // still hold a single row.
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(cells, cellsInOrder());
    // The backquotes stay as they are, since reopening does not turn them back into apostrophes.
    // The order is that of kTyped.
    EXPECT_EQ(shown, (QStringList{"F-1'", "Tech's", "Flank pain`s", "Patient`s BP", "180 cm/s'", "Kidney`s fine", "No renal artery`s stenosis"}));
    EXPECT_EQ(boxes, "X--X");
    EXPECT_EQ(fellow, "D1 DR. JOSE REYES");
    EXPECT_EQ(title, "Renal Duplex") << "a stored result keeps the form's own caption";
    EXPECT_EQ(shownDate, saved);
    ASSERT_EQ(exam.calls.size(), 1);
    EXPECT_EQ(exam.calls.front()[0].toString(), "1");
    EXPECT_EQ(exam.calls.front()[77].toString(), "Tech's");
    ASSERT_EQ(logBook.calls.size(), 1);
    EXPECT_EQ(logBook.calls.front()[0].toString(), "1");
    EXPECT_EQ(logBook.calls.front()[13].toString(), "D1");
    EXPECT_EQ(one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "X");
    EXPECT_EQ(count(ws.db(), "tbHrt_RenalArtery"), 1);
}

TEST_P(RenalArteryTest, TheCaptionRowsAndColumnsTakeNoTypingAndTheGridsKeepTheirFixedTexts)
{
    struct Click {
        int grid; // 0 segment, 1 parenchyma, 2 size
        int row, col;
        bool opens;
    };
    // In the first two grids row 1 and column 5 are closed, in the size grid column 1. Within each
    // grid the closed cells come before the open ones, so the entry box cannot still be up from an
    // open cell when a closed one is checked. Keep that order when adding cells.
    const Click clicks[] = {{0, 1, 1, false}, {0, 1, 9, false}, {0, 3, 5, false}, {0, 5, 9, true}, {0, 2, 6, true},
                            {1, 1, 4, false}, {1, 4, 5, false}, {1, 4, 1, true}, {2, 2, 1, false}, {2, 4, 3, true}};
    QStringList fixed;
    int captionWidth = 0;
    open(false, [&](frmRenalArtery& f) {
        platform::ui::FlexGrid* grids[3] = {f.flxNormal, f.flxRenal, f.flxSize};
        platform::ui::GridCellEditor* entries[3] = {f.txtEntry, f.txtRenal, f.txtSize};
        for (const Click& c : clicks) {
            SCOPED_TRACE(std::to_string(c.grid) + ": " + std::to_string(c.row) + "," + std::to_string(c.col));
            clickTab(f.SSTab1, c.grid);
            clickCell(*grids[c.grid], c.row, c.col);
            EXPECT_EQ(entries[c.grid]->isVisible(), c.opens);
        }
        for (auto* grid : grids)
            fixed << QString("%1x%2").arg(grid->Rows()).arg(grid->Cols());
        fixed << f.flxNormal->TextMatrix(0, 1) + "|" + f.flxNormal->TextMatrix(0, 5) + "|" + f.flxNormal->TextMatrix(0, 6)
              << f.flxRenal->TextMatrix(0, 5) << f.flxSize->TextMatrix(0, 1) + "|" + f.flxSize->TextMatrix(0, 2) + "|" + f.flxSize->TextMatrix(0, 3)
              << QString("%1/%2/%3/%4/%5").arg(f.flxNormal->ColWidth(0)).arg(f.flxRenal->ColWidth(9)).arg(f.flxSize->ColWidth(1)).arg(f.flxSize->ColWidth(2)).arg(f.flxSize->ColWidth(3));
        // The narrower of the two caption columns is kept, so that one lower bound covers both.
        // The other widths read here are compared exactly.
        captionWidth = std::min(f.flxNormal->ColWidth(5), f.flxRenal->ColWidth(5));
    });
    EXPECT_GE(captionWidth, 1700) << "the caption column at least as wide as the department's";
    EXPECT_EQ(fixed, (QStringList{"6x10", "5x10", "5x4", "Right|Renal Artery Segment|Left", "Renal Parenchyma", "Renal Size|Right|Left",
                                  "0/1250/4050/3800/3830"}))
        << fixed.join(", ").toStdString();
}

// The renal settings row's fifteen captions, as its procedure takes them.
QVariantList renalLabels(const QString& mode, const QString& tag)
{
    // The mode comes first, 0 for a new row and 1 for a change, then 4 + 4 + 3 + 4 captions. With
    // "0" and "old " the list begins 0, old D1, old D2.
    QVariantList args{mode};
    for (const char* column : {"D1", "D2", "D3", "D4", "A1", "A2", "A3", "A4", "P1", "P2", "P3", "S1", "S2", "S3", "S4"})
        args << tag + QLatin1String(column);
    return args;
}

TEST_P(RenalArteryTest, TheCaptionCellsShowTheSettingsRowOfTodayAndAreNeverStored)
{
    // The captions of each grid, row 1 across and the caption column down.
    const auto captionsOf = [](frmRenalArtery& f) {
        // Collects 19 entries: eight pairs from row 1 of the two larger grids, then 4, 3 and 4
        // captions from the caption columns of the three grids.
        QStringList out;
        for (int c : {1, 2, 3, 4, 6, 7, 8, 9})
            out << f.flxNormal->TextMatrix(1, c) + "|" + f.flxRenal->TextMatrix(1, c);
        for (int r = 2; r <= 5; ++r)
            out << f.flxNormal->TextMatrix(r, 5);
        for (int r = 2; r <= 4; ++r)
            out << f.flxRenal->TextMatrix(r, 5);
        for (int r = 1; r <= 4; ++r)
            out << f.flxSize->TextMatrix(r, 1);
        return out;
    };
    QStringList none, first, later;
    QString stored;
    // Opened before a settings row exists. The captions are then blank, which leaves eight bare
    // separators and eleven empty texts.
    open(false, [&](frmRenalArtery& f) { none = captionsOf(f); });
    ws.db().call("sp_HrtRenal_Normal", renalLabels("0", "old "));
    CallRecorder exam(QStringLiteral("sp_HrtRenalArtery"));
    open(false, [&](frmRenalArtery& f) {
        first = captionsOf(f);
        clickCell(*f.flxNormal, 2, 1);
        QTest::keyClicks(f.txtEntry, "0.6");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // The result is already stored when the captions change, so the reopened form tells whether
    // they are read from the current row or kept from the time of the save.
    ws.db().call("sp_HrtRenal_Normal", renalLabels("1", "new "));
    open(true, [&](frmRenalArtery& f) {
        later = captionsOf(f);
        stored = f.flxNormal->TextMatrix(2, 1);
    });
    EXPECT_EQ(none, QStringList(8, "|") + QStringList(11, QString()));
    // The four D captions appear twice, over columns 1 to 4 and again over 6 to 9, and the segment
    // and parenchyma grids share them.
    EXPECT_EQ(first, (QStringList{"old D1|old D1", "old D2|old D2", "old D3|old D3", "old D4|old D4", "old D1|old D1", "old D2|old D2",
                                  "old D3|old D3", "old D4|old D4", "old A1", "old A2", "old A3", "old A4", "old P1", "old P2", "old P3",
                                  "old S1", "old S2", "old S3", "old S4"}));
    QStringList renamed = first;
    renamed.replaceInStrings("old ", "new ");
    EXPECT_EQ(later, renamed);
    EXPECT_EQ(stored, "0.6");
    ASSERT_EQ(exam.calls.size(), 1);
    for (const QVariant& value : exam.calls.front())
        EXPECT_FALSE(value.toString().startsWith("old ")) << "no caption is sent with the result";
}

// The clerk processes the waiting request on the worklist; the form that
// opens is typed, saved and printed with the captions of the settings row.
TEST_P(RenalArteryTest, FromTheWorklistItSavesClosesAndPrintsTheRenalReport)
{
    // The fixture installs the duplex forms alone; the worklist needs the desk windows as well.
    desk::installDeskWindows();
    ws.db().call("sp_HrtRenal_Normal", QVariantList{"0", "PSV", "EDV", "RI", "AT", "Origin", "Proximal", "Mid", "Distal", "Upper pole",
                                                    "Mid pole", "Lower pole", "Length", "Width", "Cortex", "Volume"});
    QString caption, html;
    bool formShown = true;
    int pages = 0;
    QTemporaryDir folder;
    // A QPointer turns null when its widget is deleted, so the viewer's callback can ask about the
    // form even if it is already gone.
    QPointer<QWidget> form;
    // Both callbacks are registered before the worklist is processed, as the form and the viewer
    // open within that one call.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        caption = w->windowTitle();
        formShown = form && form->isVisible();
        // The report is taken while the viewer is open. Without one, html stays empty and pages
        // stays 0, and the checks below fail.
        if (ws.session().gReport) {
            html = ws.session().gReport->html();
            pages = ws.session().gReport->savePdf(folder.filePath("renal.pdf")).count;
        }
        return 0;
    });
    QString title, shownCaptions;
    ws.onModal("frmRenalArtery", [&](QWidget* w) {
        auto* f = static_cast<frmRenalArtery*>(w);
        form = f;
        f->show();
        QApplication::setActiveWindow(f);
        title = f->windowTitle();
        shownCaptions = f->flxNormal->TextMatrix(1, 6) + "/" + f->flxNormal->TextMatrix(5, 5) + "/" + f->flxSize->TextMatrix(4, 1);
        // Row 5 of column 8 is stored as cell 28: 16 cells on the right side, 8 in columns 6 and
        // 7, then the fourth of column 8. Row 1 of column 3 in the size grid, typed next, is cell
        // 61, after 56 cells in the other two grids and 4 in column 2.
        clickCell(*f->flxNormal, 5, 8);
        QTest::keyClicks(f->txtEntry, "0.83");
        clickTab(f->SSTab1, 2);
        clickCell(*f->flxSize, 1, 3);
        QTest::keyClicks(f->txtSize, "10.9 cm");
        QTest::keyClicks(f->txtPSV, "210");
        f->chkRenalRight->setFocus();
        QTest::keyClick(f->chkRenalRight, Qt::Key_Space);
        f->fellow->code->setFocus();
        QTest::keyClicks(f->fellow->code, "d1");
        QTest::keyClick(f->fellow->code, Qt::Key_Return);
        f->txtInterpretation->setFocus();
        QTest::keyClicks(f->txtInterpretation, "Right renal artery stenosis.");
        QTest::mouseClick(f->cmdPrintSave, Qt::LeftButton);
        return 0;
    });
    duplex_test::processOnWorklist("Q1");

    EXPECT_EQ(title, "RENAL ARTERY DUPLEX") << "a new result shows the exam's name";
    EXPECT_EQ(shownCaptions, "PSV/Distal/Volume");
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_FALSE(formShown) << "the form closed before the preview";
    EXPECT_EQ(caption, "Renal Duplex Exam Lower");
    for (const char* text : {"ST. RENAL HOSPITAL", "NAGA CITY", "CRUZ, PEDRO LIM", "RENAL DUPLEX EXAMINATION", "Distal", "Upper pole", "Volume",
                             "0.83", "10.9 cm", "[X] Right", "210", "Right renal artery stenosis.", "JOSE MARIA REYES"})
        EXPECT_TRUE(html.contains(QLatin1String(text))) << text << "\n" << html.toStdString();
    EXPECT_GE(pages, 1);
    QFile pdf(folder.filePath("renal.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_EQ(one(ws.db(), "SELECT FormType || '/' || CardioFellowID FROM Cardio..tbHrtLogBook"), "M/D1");
    EXPECT_EQ(one(ws.db(), "SELECT Cell028 || '/' || Cell061 FROM tbHrt_RenalArtery"), "0.83/10.9 cm");
}

TEST_P(RenalArteryTest, AFailedCallOrCommitLeavesTheFormOpenWithNothingWrittenOrPrinted)
{
    // The first function types into the form and the second reads the same two places back. The
    // last argument, 1.2/90, is what reading back must give once a save has failed, so the three
    // have to be changed together.
    duplex_test::expectEveryFailedSaveKeepsTheForm<frmRenalArtery>(
        ws, "frmRenalArtery", "sp_HrtRenalArtery", "tbHrt_RenalArtery",
        [](frmRenalArtery& f) {
            clickCell(*f.flxNormal, 3, 7);
            QTest::keyClicks(f.txtEntry, "1.2");
            QTest::keyClicks(f.txtPSV, "90");
        },
        [](frmRenalArtery& f) { return f.flxNormal->TextMatrix(3, 7) + "/" + f.txtPSV->text(); }, "1.2/90");
    // Saved once the server answers again.
    open(false, [&](frmRenalArtery& f) { QTest::mouseClick(f.cmdSave, Qt::LeftButton); });
    // A single row means that the last save, of a form with nothing typed, wrote it and that the
    // failed ones before it left none behind.
    EXPECT_EQ(count(ws.db(), "tbHrt_RenalArtery"), 1);
}

TEST_P(RenalArteryTest, TheTableHasExactlyItsDeclaredColumns)
{
    const auto& table = *server::exam::renalArteryWriter().table;
    duplex_test::expectDeclaredColumns(ws.db(), table);
    // The sum is 77, one less than the 78 values of the save call, because the mode at its front
    // is not stored.
    EXPECT_EQ(table.columns.size(), 1 + 64 + 12);
}

INSTANTIATE_TEST_SUITE_P(Backends, RenalArteryTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting renal duplex reaches its form from the worklist, its
// grids captioned by the demo's settings row.
class RenalArteryDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // The other fixture leaves the second argument out and seeds its own request; here the demo's
    // data is used, so nothing is inserted.
    RenalArteryDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        desk::installDeskWindows();
        installDuplexForms();
    }
    support::Workstation ws;
};

TEST_P(RenalArteryDemoTest, TheWorklistsWaitingRenalDuplexOpensTheRenalForm)
{
    QStringList road;
    ws.onModal("frmRenalArtery", [&](QWidget* w) {
        auto* f = static_cast<frmRenalArtery*>(w);
        f->show();
        road << f->windowTitle() << f->hospital->txtRequestNum->text() << f->patient->txtLname->text() << f->txtDoctor->text()
             << f->flxNormal->TextMatrix(1, 6) + "/" + f->flxRenal->TextMatrix(4, 5) + "/" + f->flxSize->TextMatrix(4, 1);
        return 0;
    });
    duplex_test::processOnWorklist("RX000001");
    EXPECT_EQ(road, (QStringList{"RENAL ARTERY DUPLEX", "RX000001", "VILLANUEVA", "DR. JOSE REYES", "PSV (cm/s)/Lower Pole/Volume (ml)"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, RenalArteryDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
