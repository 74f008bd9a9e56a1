// What the duplex frame gives the forms on it, on a probe form of the frame
// with one grid and the fellow's line: the entry box's walk on each of the
// duplex grids as Enter and the arrows move it, Escape and the locked
// captions, the fellow's look-ups and its stored name, and the log book's
// tail with the fellow in it.
#include "results/framework/frames/duplex_form.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_ankle.h"
#include "venous_fixture.h"

#include <QApplication>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace venous_test;

// A grid as a duplex form lays it out: its size, its locked rows and columns and its walk.
struct GridShape {
    const char* name;
    int rows, cols;
    QList<int> lockedRows, lockedCols;
    // Holds the columns in visiting order, then the last row, then the first: {{2, 3, 5, 6}, 7, 1}
    // runs down rows 1 to 7 of column 2, goes on at the top of 3, 5 and 6, and returns to column
    // 2.
    EnterColumns walk;
};

class frmDuplexProbe : public DuplexForm {
public:
    // The tail given here has four places, a fixed letter G, the fellow, an empty one and the
    // verifier; the look-up test reads the same four back through saveContext in this order.
    explicit frmDuplexProbe(const GridShape& shape)
        : DuplexForm({"frmDuplexProbe", QStringLiteral("Duplex Probe"), &server::exam::ankleWriter(), QStringLiteral("Ankle.rpt"),
                      QStringLiteral("Probe"),
                      {{TailValue::Letter, QStringLiteral("G")}, {TailValue::Fellow}, {TailValue::Empty}, {TailValue::Verifier}},
                      QStringLiteral("Referring Physician"), true},
                     nullptr)
    {
        // A cell is locked when either its row or its column is listed. The shape is captured by
        // value, so the test does not depend on the constructor's reference staying alive.
        const auto locked = [shape](int r, int c) { return shape.lockedRows.contains(r) || shape.lockedCols.contains(c); };
        const Grid made = addGrid(this, "flxNormal", "txtEntry", enterColumnsPolicy(shape.walk, locked));
        grid = made.grid;
        entry = made.entry;
        grid->setRows(shape.rows);
        grid->setCols(shape.cols);
        body->addWidget(grid, 1);
    }
    using DuplexForm::saveContext;
    // Both pointers are taken from what addGrid returned, so the tests can click cells and type
    // into the box directly; the probe does not delete them.
    platform::ui::FlexGrid* grid;
    platform::ui::GridCellEditor* entry;
};

// Row 0 lies outside every walk here, and the last row of a walk is one less than the row count:
// 15 rows give a walk over 1 to 14. Change the two together.
const GridShape kCarotidSettings{"carotid settings", 15, 3, {}, {}, {{1, 2}, 14, 1}};
const GridShape kDoppler{"carotid Doppler", 8, 7, {}, {1, 4}, {{2, 3, 5, 6}, 7, 1}};
// Row 1 and column 5 are locked, so the walk starts at row 2 and leaves 5 out of its columns. The
// locked lists and the walk are given separately and have to agree.
const GridShape kSegment{"renal segment", 6, 10, {1}, {5}, {{1, 2, 3, 4, 6, 7, 8, 9}, 5, 2}};
const GridShape kParenchyma{"renal parenchyma", 5, 10, {1}, {5}, {{1, 2, 3, 4, 6, 7, 8, 9}, 4, 2}};
const GridShape kSize{"renal size", 5, 4, {}, {1}, {{2, 3}, 4, 1}};
const GridShape kArterialSettings{"arterial settings", 23, 2, {}, {}, {{1}, 22, 1}};
const GridShape kArterial{"arterial", 24, 5, {1}, {}, {{1, 2, 3, 4}, 23, 2}};

class DuplexFrameTest : public ::testing::TestWithParam<support::Backend> {
protected:
    DuplexFrameTest() : ws(support::onBackend(GetParam())) { results_test::seedRequest(ws.db()); }
    // The maker goes into a register reached through static calls, not through the fixture, so it
    // is taken out again when the test ends.
    ~DuplexFrameTest() override { ResultForms::remove("frmDuplexProbe"); }

    // Runs the script on a probe of the given shape, opened as new or, with showRecord, as stored.
    // The script has finished when this returns, so callers may capture locals by reference and
    // check them afterwards.
    void open(const GridShape& shape, bool showRecord, const std::function<void(frmDuplexProbe&)>& script)
    {
        // Added anew on each call because the maker carries the shape; it has to be there before
        // make asks for the name.
        ResultForms::add("frmDuplexProbe", [shape] { return std::make_unique<frmDuplexProbe>(shape); });
        // The script runs from this handler while the form is open. The form is made the active
        // window first, since the hasFocus checks and the keyboard input depend on it.
        ws.onModal("frmDuplexProbe", [script](QWidget* w) {
            auto* form = static_cast<frmDuplexProbe*>(w);
            form->show();
            QApplication::setActiveWindow(form);
            script(*form);
            form->close();
            return 0;
        });
        auto form = ResultForms::make("frmDuplexProbe");
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
    }
    support::Workstation ws;
};

TEST_P(DuplexFrameTest, EnterAndTheArrowsWalkEachGridAsItsFormSays)
{
    // One key press: the cell clicked first, the key, the cell the grid must then stand on, and
    // whether the entry box is still shown there.
    struct Step {
        const GridShape* grid;
        int row, col;
        Qt::Key key;
        int toRow, toCol;
        bool boxShown;
    };
    // Enter goes down a column and from its last row to the first walk row of the next column: on
    // the renal segment 5,4 leads to 2,6, past locked column 5 and locked row 1. The arrows move
    // by one row and stay put at the edge, as Down on 5,3 does, but unlike Enter they can land on
    // a locked row, which hides the box.
    const Step steps[] = {
        {&kCarotidSettings, 5, 1, Qt::Key_Return, 6, 1, true},
        {&kCarotidSettings, 14, 1, Qt::Key_Return, 1, 2, true},
        {&kCarotidSettings, 14, 2, Qt::Key_Return, 1, 1, true},
        {&kDoppler, 7, 3, Qt::Key_Return, 1, 5, true}, // column 4 is passed over
        {&kDoppler, 7, 6, Qt::Key_Return, 1, 2, true},
        {&kDoppler, 3, 2, Qt::Key_Return, 4, 2, true},
        {&kSegment, 5, 4, Qt::Key_Return, 2, 6, true},
        {&kSegment, 5, 9, Qt::Key_Return, 2, 1, true},
        {&kSegment, 2, 3, Qt::Key_Up, 1, 3, false}, // onto the locked caption row: the box goes
        {&kSegment, 5, 3, Qt::Key_Down, 5, 3, true},
        {&kParenchyma, 4, 4, Qt::Key_Return, 2, 6, true},
        {&kParenchyma, 4, 9, Qt::Key_Return, 2, 1, true},
        {&kSize, 4, 2, Qt::Key_Return, 1, 3, true},
        {&kSize, 4, 3, Qt::Key_Return, 1, 2, true},
        {&kSize, 1, 2, Qt::Key_Up, 1, 2, true},
        {&kArterialSettings, 22, 1, Qt::Key_Return, 1, 1, true},
        {&kArterial, 23, 4, Qt::Key_Return, 2, 1, true},
        {&kArterial, 10, 2, Qt::Key_Down, 11, 2, true},
        {&kArterial, 2, 1, Qt::Key_Up, 1, 1, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.grid->name) + " " + std::to_string(s.row) + "," + std::to_string(s.col));
        // Each step gets a newly opened form, so neither the cell nor the box left by the step
        // before can influence it.
        open(*s.grid, false, [&](frmDuplexProbe& f) {
            clickCell(*f.grid, s.row, s.col);
            // A failed ASSERT leaves only this lambda, so the handler in open still closes the
            // form and the loop goes on to the next step.
            ASSERT_TRUE(f.entry->isVisible());
            QTest::keyClick(f.entry, s.key);
            EXPECT_EQ(f.grid->Row(), s.toRow);
            EXPECT_EQ(f.grid->Col(), s.toCol);
            EXPECT_EQ(f.entry->isVisible(), s.boxShown);
            // A box that stays must have moved exactly over the new cell; one that goes must hand
            // the keyboard back to the grid, or the next arrow key would be lost.
            if (s.boxShown)
                EXPECT_EQ(f.entry->geometry(), f.grid->cellRect(s.toRow, s.toCol));
            else
                EXPECT_TRUE(f.grid->hasFocus());
        });
    }
}

TEST_P(DuplexFrameTest, TypingReplacesTheCellAsTypedEscapeHidesAndALockedCaptionNeverOpens)
{
    open(kDoppler, false, [&](frmDuplexProbe& f) {
        // Filled before the click, so that the box opens with a text in it; that text comes up
        // selected, which is why the first key typed replaces it.
        f.grid->setTextMatrix(2, 2, "old");
        clickCell(*f.grid, 2, 2);
        EXPECT_EQ(f.entry->selectedText(), "old");
        QTest::keyClicks(f.entry, "lower 'case' 1.5 m/s");
        // Escape does not undo: the typed text is in the cell afterwards, with its case,
        // apostrophes and blanks kept. It hides the box only, and the form has to stay open.
        QTest::keyClick(f.entry, Qt::Key_Escape);
        EXPECT_FALSE(f.entry->isVisible());
        EXPECT_TRUE(f.grid->hasFocus());
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.grid->TextMatrix(2, 2), "lower 'case' 1.5 m/s");
        clickCell(*f.grid, 3, 4);
        EXPECT_FALSE(f.entry->isVisible()) << "the caption column takes no typing";
        EXPECT_EQ(f.grid->TextMatrix(3, 4), "");
    });
}

TEST_P(DuplexFrameTest, TheFellowIsLookedUpByNameOrCodeAndAStoredOneShowsAsTheLogBookNamesIt)
{
    // Answers the search list whenever it comes up, by pressing Enter in its search box and
    // passing on the dialog's own result.
    ws.onModal("frmSearchList", [&](QWidget* w) {
        QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
        return static_cast<QDialog*>(w)->result();
    });
    QString byName, byCode, typed;
    QVariantList tail;
    open(kSize, false, [&](frmDuplexProbe& f) {
        ASSERT_NE(f.fellow, nullptr);
        f.fellow->name->setFocus();
        QTest::keyClicks(f.fellow->name, "REY");
        QTest::mouseClick(f.fellow->button, Qt::LeftButton);
        byName = f.fellow->name->text();
        // The code left by the search by name is cleared, so the second look-up rests on the typed
        // code alone. It is typed in lower case to show that the box turns d1 into D1.
        f.fellow->code->clear();
        f.fellow->code->setFocus();
        QTest::keyClicks(f.fellow->code, "d1");
        typed = f.fellow->code->text();
        QTest::keyClick(f.fellow->code, Qt::Key_Return);
        byCode = f.fellow->name->text();
        // The fellow goes into the tail by code, not by the name shown; the verifier's place is
        // empty here.
        tail = f.saveContext().tail;
    });
    // The same doctor is shown in two forms, depending on whether the name came from the search
    // list or from the code.
    EXPECT_EQ(byName, "DR. JOSE MARIA REYES");
    EXPECT_EQ(typed, "D1");
    EXPECT_EQ(byCode, "REYES,JOSE MARIA");
    EXPECT_EQ(tail, (QVariantList{"G", "D1", "", ""}));

    // Stores a log book row whose last four values are the tail checked above, so that the next
    // opening has a fellow to read back.
    ws.db().call("Cardio..sp_hrtaddlogbook", QVariantList{"0", "H1", "V1", "Q1", "ECG01", "12/20/2026", QDate(2026, 12, 22), "O", "1001",
                                                          "D1", "M", "R1", "G", "D1", "", ""});
    QString stored, storedCode;
    open(kSize, true, [&](frmDuplexProbe& f) {
        stored = f.fellow->name->text();
        storedCode = f.fellow->code->text();
    });
    // A third spelling, without the middle name: the stored form shows neither of the names that
    // the look-ups gave.
    EXPECT_EQ(stored, "DR. JOSE REYES");
    EXPECT_EQ(storedCode, "D1");
}

INSTANTIATE_TEST_SUITE_P(Backends, DuplexFrameTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
