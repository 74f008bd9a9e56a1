// The venous grid forms as a person uses them: every cell and field typed
// under its own name, saved, and found at the positions the department's
// procedures take them; reopened as stored; printed.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "results/framework/result_parts.h"
#include "results/vascular/venous_forms.h"
#include "server/exam_tables/exam_venous.h"
#include "support/failing_procedure.h"
#include "venous_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace venous_test;
using results_test::count;
using results_test::one;

// A field typed with its own name, and what its procedure receives at its position.
struct Field {
    // Object name of the box, by which findChild reaches it whatever the form's class.
    const char* box;
    const char* typed;
    // Counted from 1 as in the procedure's parameter list, so the tests read sent[position - 1].
    int position;
    // Differs from the typed text where the form turns an apostrophe into a backtick: "Reason's"
    // goes out as "Reason`s", while "File'1" keeps its apostrophe. The reopened form must show
    // this text too, not the typed one.
    const char* sent;
};

// One form and the layout its procedure expects. The arguments are a flag, the request number,
// rows * cols cells, then the date and the other fields. For frmVenousLower that is 2 + 7 * 24 =
// 170, then the date, five texts and twelve ticks, 188 in all.
struct FormCase {
    const char* form;
    const char* exam;
    const char* table;
    const char* procedure;
    // The grid's findings cells without its caption row and column, and the length of the whole
    // call including the flag.
    int rows, cols, arguments;
    std::vector<Field> fields;
    // Procedure positions and stored column positions (from 0) the Part names, with the cell's name.
    std::vector<std::pair<int, const char*>> namedArguments, storedPositions;
    // Counted from 1. It directly follows the last cell except in frmVenousCompression, where the
    // file number at 19 comes between the last cell at 18 and the date at 20.
    int datePosition;
    const char* viewerCaption;
};

// The positions are written out by hand, so they check the column-by-column formula of the first
// test independently. In frmVenousDuplexLower c12r7 is argument 2 + 10 * 11 + 7 = 119. Stored
// columns are shifted differently by table: argument 3 lands in column 1 for frmVenousLower and
// frmVenousCompression, but in column 5 for the other three.
const FormCase kForms[] = {
    {"frmVenousLower",
     "VL01",
     "tbHrt_VenousLower",
     "sp_HrtVenousLower",
     7,
     24,
     188,
     {{"txtFileNum", "File'1", 172, "File'1"},
      {"txtReason", "Reason's", 173, "Reason`s"},
      {"txtResult", "Result's", 174, "Result`s"},
      {"txtComments", "Comment's", 175, "Comment`s"},
      {"txtTechnologist", "Tech'1", 176, "Tech'1"}},
     {{3, "c1r1'"}, {9, "c1r7"}, {10, "c2r1"}, {16, "c2r7"}, {170, "c24r7"}},
     {{1, "c1r1'"}, {7, "c1r7"}, {14, "c2r7"}, {168, "c24r7"}},
     171,
     "Venous Duplex Exam Lower"},
    {"frmVenousCompression",
     "VC01",
     "tbHrt_VenousCompression",
     "sp_HrtVenousCompression",
     1,
     16,
     24,
     {{"txtFileNum", "File'1", 19, "File'1"},
      {"txtReason", "Reason's", 21, "Reason`s"},
      {"txtFindings", "Finding's", 22, "Finding`s"},
      {"txtInterpretation", "Reading's", 23, "Reading`s"},
      {"txtTechnologist", "Tech'1", 24, "Tech'1"}},
     {{3, "c1r1'"}, {4, "c2r1"}, {17, "c15r1"}, {18, "c16r1"}},
     {{1, "c1r1'"}, {2, "c2r1"}, {16, "c16r1"}},
     20,
     "Venous Compression"},
    {"frmVenousDuplexLower",
     "VD01",
     "tbHrt_VenousDuplexLower",
     "spHrtExamVenousLower",
     10,
     14,
     146,
     {{"txtStudyNum", "Study'1", 144, "Study'1"}, {"rtfRemarks", "Remark's", 145, "Remark`s"}, {"rtfConclusion", "End's", 146, "End`s"}},
     {{3, "c1r1'"}, {119, "c12r7"}, {142, "c14r10"}},
     {{5, "c1r1'"}, {121, "c12r7"}, {144, "c14r10"}},
     143,
     "Venous Duplex Exam Lower"},
    {"frmVenousDuplexUpper",
     "VU01",
     "tbHrt_VenousDuplexUpper",
     "spHrtExamVenousUpper",
     7,
     14,
     104,
     {{"txtStudyNum", "Study'1", 102, "Study'1"}, {"rtfRemarks", "Remark's", 103, "Remark`s"}, {"rtfConclusion", "End's", 104, "End`s"}},
     {{3, "c1r1'"}, {83, "c12r4"}, {100, "c14r7"}},
     {{5, "c1r1'"}, {85, "c12r4"}, {102, "c14r7"}},
     101,
     "Venous Duplex Exam Upper"},
    {"frmCardiography",
     "CG01",
     "tbHrt_Cardiography",
     "spHrtExamCardiography",
     11,
     4,
     50,
     {{"txtStudyNum", "Study'1", 48, "Study'1"}, {"rtfRemarks", "Remark's", 49, "Remark`s"}, {"rtfConclusion", "End's", 50, "End`s"}},
     {{3, "c1r1'"}, {43, "c4r8"}, {46, "c4r11"}},
     {{5, "c1r1'"}, {45, "c4r8"}, {48, "c4r11"}},
     47,
     "Venous Duplex Exam Lower"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.form; }

// Gives each cell a text that tells its own place, so a value sent to the wrong position names
// where it came from: row 7, column 12 is "c12r7".
QString cellName(int row, int col)
{
    // The first cell also carries an apostrophe, which must pass through the call and the table
    // unchanged, unlike the one in a remarks field.
    return QStringLiteral("c%1r%2").arg(col).arg(row) + (row == 1 && col == 1 ? QStringLiteral("'") : QString());
}

// The box must be a QLineEdit, a QPlainTextEdit or a QTextEdit, because the last cast is used
// without a check. QPlainTextEdit needs its own branch since it does not derive from QTextEdit.
QString boxText(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    return qobject_cast<QTextEdit*>(box)->toPlainText();
}

// Runs every test once for each pair of backend and form. The tests take sizes, names and
// positions from c(), so a new form mostly needs a new entry in kForms.
class VenousFormTest : public ::testing::TestWithParam<std::tuple<support::Backend, FormCase>> {
protected:
    VenousFormTest() : ws(support::onBackend(std::get<0>(GetParam())))
    {
        // The request is seeded with the exam code of the form under test, since the window title
        // and the log book entry are checked against that code.
        seedVenousRequest(ws.db(), QLatin1String(c().exam));
        ws.session().gHospitalName = QStringLiteral("ST. VENOUS HOSPITAL");
        ws.session().gHospitalAddress = QStringLiteral("CEBU CITY");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installVascularForms();
    }
    // The reports folder is set through a free function and not through the workstation, so it is
    // put back to empty here instead of staying set for the tests that follow.
    ~VenousFormTest() override { platform::report::setReportsFolder({}); }
    const FormCase& c() const { return std::get<1>(GetParam()); }

    // Opens the form by its name as the worklist and the inquiry do and runs the script on it.
    void open(bool showRecord, const std::function<void(GridDuplexForm&)>& script)
    {
        // Only registers the handler; it runs once openResultForm shows the form. The script is
        // captured by copy so that the handler owns what it calls.
        ws.onModal(QLatin1String(c().form), [script](QWidget* w) {
            auto* form = static_cast<GridDuplexForm*>(w);
            form->show();
            QApplication::setActiveWindow(form);
            script(*form);
            // Read before close(), which hides the form and would make the answer 0 each time.
            const int open = form->isVisible();
            form->close();
            return open;
        });
        // This local keeps the form alive until openResultForm returns, so a pointer the script
        // takes to it stays valid during a preview opened meanwhile.
        auto form = ResultForms::make(QLatin1String(c().form));
        ASSERT_NE(form, nullptr);
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
    }

    // Every cell row by row, Enter going right along each row, and every field.
    void typeEverything(GridDuplexForm& f)
    {
        // A failed ASSERT in here leaves only this helper and not the test that called it, so
        // later checks may fail as well; the first failure reported is the one to read.
        for (int r = 1; r <= c().rows; ++r) {
            // Each row needs its own click, because Enter in the last column does not go on to the
            // next row.
            clickCell(f, r, 1);
            for (int col = 1; col <= c().cols; ++col) {
                ASSERT_EQ(f.flxNormal->Row(), r);
                ASSERT_EQ(f.flxNormal->Col(), col);
                QTest::keyClicks(f.txtEntry, cellName(r, col));
                // No Enter after the last column: in the last row it would wrap the editor back to
                // the first cell.
                if (col < c().cols)
                    QTest::keyClick(f.txtEntry, Qt::Key_Return);
            }
        }
        for (const Field& field : c().fields) {
            QWidget* box = f.findChild<QWidget*>(QLatin1String(field.box));
            // A box on a hidden tab page cannot take the focus, so its page comes forward first.
            reveal(box);
            box->setFocus();
            QTest::keyClicks(box, QLatin1String(field.typed));
        }
    }

    support::Workstation ws;
};

TEST_P(VenousFormTest, EveryCellAndFieldIsSentAndStoredAtItsPosition)
{
    // Both recorders live to the end of the test, so they also catch the second save, made after
    // reopening; the call counts below go from 1 to 2.
    CallRecorder exam(QLatin1String(c().procedure));
    CallRecorder logBook(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QString caption;
    open(false, [&](GridDuplexForm& f) {
        caption = f.windowTitle();
        typeEverything(f);
        if (auto* lower = qobject_cast<frmVenousLower*>(&f)) {
            // The first and the last tick mark the two ends of the twelve tick arguments,
            // positions 177 and 188. The ten between them must then arrive empty, so a shift by
            // one place shows.
            reveal(lower->chkInter[0]);
            QTest::mouseClick(lower->chkInter[0], Qt::LeftButton);
            QTest::mouseClick(lower->chkInter[11], Qt::LeftButton);
        }
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // A new result takes its title from the exam catalogue. A reopened one shows the form's own
    // title instead, which is checked near the end.
    EXPECT_EQ(caption.toStdString(), one(ws.db(), QStringLiteral("SELECT HSExam FROM Build_File..tbCoHsExam WHERE HsExamID = '%1'")
                                                      .arg(QLatin1String(c().exam)))
                                         .toStdString());
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList& sent = exam.calls.front();
    ASSERT_EQ(sent.size(), c().arguments);
    // The first argument tells a new row, "0", from a change to a stored one, "1".
    EXPECT_EQ(sent[0].toString(), "0");
    EXPECT_EQ(sent[1].toString(), "Q1");
    // The cells column by column, each column's rows in turn, from position 3.
    for (int col = 1; col <= c().cols; ++col)
        for (int r = 1; r <= c().rows; ++r)
            EXPECT_EQ(sent[2 + c().rows * (col - 1) + (r - 1)].toString(), cellName(r, col)) << "row " << r << " column " << col;
    // For frmVenousLower, position 16 is read as sent[15] and must be c2r7: two leading arguments,
    // seven rows of column 1, then row 7 of column 2.
    for (const auto& [position, name] : c().namedArguments)
        EXPECT_EQ(sent[position - 1].toString(), QLatin1String(name)) << "position " << position;
    for (const Field& field : c().fields)
        EXPECT_EQ(sent[field.position - 1].toString(), QLatin1String(field.sent)) << field.box;
    // Nobody touched the date box, so the form must have filled in the server's current date. Only
    // the day is compared, not the time.
    EXPECT_EQ(sent[c().datePosition - 1].toDateTime().date(), ws.db().serverNow().date());
    if (QLatin1String(c().form) == QLatin1String("frmVenousLower")) {
        EXPECT_EQ(sent[176].toString(), "X");
        for (int p = 178; p <= 187; ++p)
            EXPECT_EQ(sent[p - 1].toString(), "") << "position " << p;
        EXPECT_EQ(sent[187].toString(), "X");
    }

    const auto stored = ws.db().query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(c().table)));
    ASSERT_EQ(stored.size(), 1u);
    // These positions count from 0, as text() takes them, while the procedure's positions above
    // count from 1.
    for (const auto& [position, name] : c().storedPositions)
        EXPECT_EQ(stored.first().text(position), QLatin1String(name)) << "stored position " << position;

    // The log book: the form letter of the exam, then "L", an empty text and no verifier.
    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& book = logBook.calls.front();
    ASSERT_EQ(book.size(), 15);
    EXPECT_EQ(book[0].toString(), "0");
    EXPECT_EQ(book[4].toString(), QLatin1String(c().exam));
    EXPECT_EQ(book[9].toString(), "D1");
    EXPECT_EQ(book[12].toString(), "L");
    EXPECT_EQ(book[13].toString(), "");
    // The seeded request stands at "X"; saving a new result moves both the request and the nurse's
    // record to "W".
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");

    // Opened again from the inquiry, every cell and field shows what was typed.
    QStringList shown;
    QStringList fields;
    QString storedCaption;
    open(true, [&](GridDuplexForm& f) {
        shown = f.cells();
        storedCaption = f.windowTitle();
        for (const Field& field : c().fields)
            fields << boxText(f.findChild<QWidget*>(QLatin1String(field.box)));
        // Saved once more with nothing changed, only to see which flag a stored result sends.
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // cells() lists the grid column by column, so n advances with the row inside the column.
    // value() gives an empty string past the end, so a short list fails the comparison instead of
    // stopping the run.
    for (int col = 1, n = 0; col <= c().cols; ++col)
        for (int r = 1; r <= c().rows; ++r, ++n)
            EXPECT_EQ(shown.value(n), cellName(r, col));
    for (int i = 0; i < int(c().fields.size()); ++i)
        EXPECT_EQ(fields.value(i), QString::fromUtf8(c().fields[i].sent)) << c().fields[i].box;
    // A form just made and not yet opened supplies the expected title.
    EXPECT_EQ(storedCaption, ResultForms::make(QLatin1String(c().form))->window().windowTitle());
    ASSERT_EQ(exam.calls.size(), 2);
    EXPECT_EQ(exam.calls.back()[0].toString(), "1");
    EXPECT_EQ(logBook.calls.back()[0].toString(), "1");
}

// Uses values the form would not show by default, a date a year back and ticks away from the first
// box, so that defaults cannot pass for stored data.
TEST_P(VenousFormTest, ReopenedAfterASaveItShowsTheDateTheTicksAndTheCellsAsSaved)
{
    QDate saved;
    QStringList typedCells;
    open(false, [&](GridDuplexForm& f) {
        typeEverything(f);
        f.txtResultDate->setFocus();
        // With the year section selected, one Down key takes one year off and leaves the rest of
        // the date alone.
        f.txtResultDate->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClick(f.txtResultDate, Qt::Key_Down);
        saved = f.txtResultDate->date();
        if (auto* lower = qobject_cast<frmVenousLower*>(&f))
            for (int i : {1, 4, 11}) {
                reveal(lower->chkInter[i]);
                lower->chkInter[i]->setFocus();
                QTest::keyClick(lower->chkInter[i], Qt::Key_Space);
            }
        typedCells = f.cells();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // Stops here when nothing was stored, since the comparisons after reopening would then say
    // nothing.
    ASSERT_EQ(count(ws.db(), QLatin1String(c().table)), 1);
    EXPECT_EQ(saved, ws.db().serverNow().date().addYears(-1));

    QDate shownDate;
    QStringList shownCells;
    QList<int> ticked;
    open(true, [&](GridDuplexForm& f) {
        shownDate = f.txtResultDate->date();
        shownCells = f.cells();
        if (auto* lower = qobject_cast<frmVenousLower*>(&f))
            for (int i = 0; i < 12; ++i)
                if (lower->chkInter[i]->isChecked())
                    ticked << i;
    });
    EXPECT_EQ(shownDate, saved);
    EXPECT_EQ(shownCells, typedCells);
    if (QLatin1String(c().form) == QLatin1String("frmVenousLower")) {
        EXPECT_EQ(ticked, (QList<int>{1, 4, 11}));
    }
}

// The viewer is a second modal window with its own handler, registered before the form opens. That
// handler collects the caption, the report and the form's visibility while the preview is up, and
// the checks follow after both windows are gone.
TEST_P(VenousFormTest, PrintSaveConfirmsClosesThenPreviewsTheGrid)
{
    QString caption, html;
    // Starts as true so that the test fails if the viewer never opens.
    bool formShown = true;
    QTemporaryDir folder;
    QWidget* form = nullptr;
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        caption = w->windowTitle();
        formShown = form && form->isVisible();
        if (ws.session().gReport) {
            html = ws.session().gReport->html();
            ws.session().gReport->savePdf(folder.filePath("venous.pdf"));
        }
        return 0;
    });
    open(false, [&](GridDuplexForm& f) {
        form = &f;
        // The last cell and the last field are the furthest from the start of the layout, so a
        // report that drops the end of the grid or of the fields is noticed.
        clickCell(f, c().rows, c().cols);
        QTest::keyClicks(f.txtEntry, "THROMBUS");
        QWidget* box = f.findChild<QWidget*>(QLatin1String(c().fields.back().box));
        reveal(box);
        QTest::keyClicks(box, "BILATERAL EDEMA");
        QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
        EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."}) << "the message comes before the preview";
    });
    EXPECT_FALSE(formShown);
    EXPECT_EQ(caption, QLatin1String(c().viewerCaption));
    EXPECT_TRUE(html.contains("THROMBUS")) << html.toStdString();
    EXPECT_TRUE(html.contains("BILATERAL EDEMA"));
    EXPECT_TRUE(html.contains("CRUZ, PEDRO LIM"));
    EXPECT_TRUE(html.contains("ST. VENOUS HOSPITAL"));
    QFile pdf(folder.filePath("venous.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with the signature "%PDF", which proves a document was written without
    // comparing its contents.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

// Test names may hold only letters, digits and underscores and must be unique, so form and backend
// are joined. Skipping three characters drops "frm": frmVenousLower becomes VenousLower_SQLite.
std::string caseName(const ::testing::TestParamInfo<std::tuple<support::Backend, FormCase>>& info)
{
    return std::string(std::get<1>(info.param).form + 3)
           + (std::get<0>(info.param) == support::Backend::SQLite ? "_SQLite" : "_PostgreSQL");
}

INSTANTIATE_TEST_SUITE_P(Forms, VenousFormTest, ::testing::Combine(::testing::ValuesIn(support::backends()), ::testing::ValuesIn(kForms)),
                         caseName);

} // namespace
