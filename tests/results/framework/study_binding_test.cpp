// Boxes and grid cells bound to a study's writer: the values go out in the
// writer's order and come back into the boxes they came from.
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "results/framework/study_binding.h"
#include "server/exam_tables/exam_venous.h"
#include "support/call_recorder.h"
#include "support/workstation.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using results::CellBlock;

namespace {

// Checks how CellBlock numbers grid cells and how StudyBinding turns bound boxes into a writer's
// argument list and back. A cell's place in its block decides which of the bound column names it
// fills. Form binds real widgets to the compression study; one is filled and saved while the
// procedure calls are recorded, and a second is loaded from the stored row. The last test leaves
// the cells unbound and expects an error.
struct Placed {
    int row, col, n;
    bool operator==(const Placed&) const = default;
};

// Keeps the order of cells(), so comparing the results checks the sequence as well as the places.
QVector<Placed> placed(const CellBlock& block)
{
    QVector<Placed> out;
    for (const auto& c : block.cells())
        out.append({c.row, c.col, c.n});
    return out;
}

} // namespace

TEST(CellBlock, PlacesCellsDownColumnsAlongRowsOrAsOneRunPerColumn)
{
    // In the crosswise case a cell's place is its column's start plus the row's position in the
    // list: row 2 is second, so column 5 gives 0 + 1 = 1 and column 4 gives 10 + 1 = 11.
    const struct {
        const char* name;
        CellBlock block;
        QVector<Placed> expected;
    } cases[] = {
        // Rows 1-2 of columns 1 and 3 (column 2 locked), from place 3.
        {"by column", CellBlock::byColumn({1, 2}, {1, 3}, 3), {{1, 1, 3}, {2, 1, 4}, {1, 3, 5}, {2, 3, 6}}},
        {"by row", CellBlock::byRow({1, 2}, {1, 3}), {{1, 1, 0}, {1, 3, 1}, {2, 1, 2}, {2, 3, 3}}},
        // Column 5 runs from 0, column 4 from 10: the cells of a row go to two runs.
        {"crosswise", CellBlock::crosswise({1, 2}, {{5, 0}, {4, 10}}), {{1, 5, 0}, {1, 4, 10}, {2, 5, 1}, {2, 4, 11}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placed(c.block), c.expected) << c.name;
    // A span includes both ends, so 22 rows by 4 columns make 88 places.
    EXPECT_EQ(CellBlock::byColumn(CellBlock::span(1, 22), CellBlock::span(1, 4)).extent(), 88);
}

class StudyBindingTest : public ::testing::TestWithParam<support::Backend> {
protected:
    StudyBindingTest() : ws(support::onBackend(GetParam())) {}

    // The compression study: 16 cells, then the file number before the result date.
    struct Form {
        platform::ui::FlexGrid grid;
        QLineEdit fileNum, technologist;
        platform::ui::DatePicker resultDate;
        QPlainTextEdit reason, findings, interpretation;
        results::StudyBinding study{server::exam::venousCompressionWriter()};
        Form()
        {
            // Rows 1 to 8 and columns 1 to 2 are bound, so the grid needs one more of each for
            // index 0.
            grid.setRows(9);
            grid.setCols(3);
            // Numbered down the columns, row 8 of column 1 is the eighth cell and row 1 of column
            // 2 the ninth. The sixteen places pair with sixteen column names.
            study.bind(CellBlock::byColumn(CellBlock::span(1, 8), CellBlock::span(1, 2)), &grid, results::cellColumns(1, 16));
            study.bind(QStringLiteral("FileNum"), &fileNum);
            study.bind(QStringLiteral("ResultDate"), &resultDate);
            // The apostrophe goes out as a backtick and is not turned back on loading, as the
            // reopened form shows.
            study.bind(QStringLiteral("Reason"), &reason, results::Transform::Backtick);
            study.bind(QStringLiteral("Findings"), &findings);
            study.bind(QStringLiteral("Interpretation"), &interpretation);
            study.bind(QStringLiteral("Technologist"), &technologist);
        }
    };

    support::Workstation ws;
};

TEST_P(StudyBindingTest, SavesInTheWritersOrderAndLoadsEveryBoxBack)
{
    Form form;
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 8; ++r)
            form.grid.setTextMatrix(r, c, QStringLiteral("c%1r%2").arg(c).arg(r));
    form.fileNum.setText(QStringLiteral("F-9"));
    const QDateTime when(QDate(2026, 12, 20), QTime(0, 0));
    form.resultDate.setValue(when);
    form.reason.setPlainText(QStringLiteral("patient's leg"));
    form.findings.setPlainText(QStringLiteral("none"));
    form.interpretation.setPlainText(QStringLiteral("normal"));
    form.technologist.setText(QStringLiteral("T1"));

    // Has to exist before the first save to record it. The calls still reach the table, since the
    // row is read back later.
    support::CallRecorder writes(server::exam::venousCompressionWriter().procedure);
    form.study.save(ws.db(), QStringLiteral(" Q1 "));
    ASSERT_EQ(writes.calls.size(), 1);
    const QVariantList& a = writes.calls.first();
    // The mode, the request number, sixteen cells and six named boxes make 24.
    ASSERT_EQ(a.size(), 24);
    EXPECT_EQ(a[0].toString(), "0");
    EXPECT_EQ(a[1].toString(), "Q1");
    EXPECT_EQ(a[2].toString(), "c1r1");
    EXPECT_EQ(a[9].toString(), "c1r8");
    EXPECT_EQ(a[10].toString(), "c2r1");
    EXPECT_EQ(a[17].toString(), "c2r8");
    EXPECT_EQ(a[18].toString(), "F-9");
    EXPECT_EQ(a[19].toDateTime(), when);
    EXPECT_EQ(a[20].toString(), "patient`s leg");
    EXPECT_EQ(a[23].toString(), "T1");

    // This appends to writes.calls, which a refers into, so a must not be read from here on.
    form.study.save(ws.db(), QStringLiteral("Q1"));
    EXPECT_EQ(writes.calls.last().first().toString(), "1") << "a stored row is replaced";

    // A fresh form starts empty, so whatever it shows afterwards came from the stored row.
    Form reopened;
    const auto rows = reopened.study.stored(QStringLiteral("Q1 "));
    ASSERT_EQ(rows.size(), 1);
    reopened.study.load(rows.first());
    EXPECT_EQ(reopened.grid.TextMatrix(8, 2), "c2r8");
    EXPECT_EQ(reopened.grid.TextMatrix(1, 1), "c1r1");
    EXPECT_EQ(reopened.fileNum.text(), "F-9");
    EXPECT_EQ(reopened.resultDate.Value().toDateTime().date(), when.date());
    EXPECT_EQ(reopened.reason.toPlainText(), "patient`s leg");
    EXPECT_EQ(reopened.technologist.text(), "T1");
}

TEST_P(StudyBindingTest, AKeptColumnNobodyFillsIsRefusedByName)
{
    results::StudyBinding study(server::exam::venousCompressionWriter());
    QCheckBox box;
    // Only FileNum gets a box, and the request number is passed by hand below. Cell001 is then the
    // first kept column without a value, and the error has to name it together with the procedure.
    study.bind(QStringLiteral("FileNum"), &box);
    try {
        study.arguments(QStringLiteral("0"), {{QStringLiteral("RequestNum"), QStringLiteral("Q1")}});
        FAIL() << "no value for the cells";
    } catch (const std::logic_error& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("sp_HrtVenousCompression: no value for Cell001")), -1) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, StudyBindingTest, ::testing::ValuesIn(support::backends()), support::backendName);
