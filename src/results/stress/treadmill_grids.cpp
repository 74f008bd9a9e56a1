/*
 * Holds the fixed data of the five treadmill protocols and uses it to fill their grids, along with
 * the recovery grid. The set-up functions write captions, stage values and locks into a grid the
 * caller owns. The two cell tables then pair the cells open to typing with fields of the treadmill
 * record, so saving and loading can follow the same list.
 */
#include "results/stress/treadmill_grids.h"

#include "platform/ui/grid_entry.h"
#include "results/framework/cell_block.h"

namespace results {

namespace {

// The position is the stored protocol value, so entries must not be reordered. The fourth value is
// the first locked row: Kattus has six stages in rows 3 to 8 and locks from 9, while Neptet's 14
// locks none.
const TreadmillProtocol kProtocols[kTreadmillProtocols] = {
    {"&Neptet", "ExerciseTestingNeptet.rpt", "STRESS TEST - NEPTET", 14,
     {{"2.0", "0.0", "2"}, {"2.0", "3.5", "3"}, {"2.0", "7.5", "4"}, {"2.0", "10.5", "5"}, {"2.0", "14.0", "6"},
      {"2.0", "17.5", "7"}, {"3.0", "12.5", "8"}, {"3.0", "15.0", "9"}, {"3.0", "17.0", "10"}, {"3.0", "20.0", "11"}}},
    {"&Kattus", "ExerciseTestingKattus.rpt", "STRESS TEST - KATTUS", 9,
     {{"2.0", "10", "4"}, {"3.0", "10", "7"}, {"4.0", "10", "8"}, {"4.0", "14", "10"}, {"4.0", "18", "12"}, {"4.0", "22", "14"}}},
    {"&Modified Naughton", "ExerciseTestingNaughton.rpt", "STRESS TEST - NAUGHTON", 8,
     {{"1.0", "0.0", "1.6"}, {"2.0", "3.5", "3"}, {"2.0", "7.0", "4"}, {"2.0", "10.2", "5"}, {"2.0", "12.5", "6"}}},
    {"&Bruce", "ExerciseTestingBruce.rpt", "STRESS TEST - BRUCE", 11,
     {{"1.00", "5.00", ""}, {"1.70", "10.00", "4.6"}, {"2.50", "12.00", "7.0"}, {"3.40", "14.00", "10.10"},
      {"4.20", "16.00", "12.90"}, {"5.00", "18.00", "15.00"}, {"5.50", "20.00", "16.90"}, {"6.00", "22.00", "19.10"}}},
    {"Modified B&ruce", "ExerciseTestingModeBruce.rpt", "STRESS TEST - MODEBRUCE", 13,
     {{"1.0", "0.00", ""}, {"1.50", "0.00", "2.30"}, {"2.00", "0.00", "3.50"}, {"2.00", "3.50", "4.60"},
      {"2.50", "3.50", "7.00"}, {"2.50", "6.00", "10.10"}, {"2.70", "8.00", "12.90"}, {"2.70", "10.50", "15.00"},
      {"3.00", "12.00", "16.90"}, {"6.00", "22.00", "19.10"}}},
};

// Row 0 holds the headings, so the data rows run from 1 to 13.
constexpr int kRows = 14;
constexpr int kCols = 7;

QString rowCaption(int row)
{
    switch (row) {
    case 1:
        return QStringLiteral("Sitting");
    case 2:
        return QStringLiteral("Standing");
    case 3:
        return QStringLiteral("Standing   0");
    default:
        // Row 3 is stage 0, so row 4 reads 1 and row 13 reads 10, padded on the left to 20
        // characters.
        return QString::number(row - 3).rightJustified(20, QLatin1Char(' '));
    }
}

} // namespace

// The index goes straight into the table, so it must be 0 to 4.
const TreadmillProtocol& treadmillProtocol(int index) { return kProtocols[index]; }

void setupProtocolGrid(platform::ui::GridEntry& grid, int protocol)
{
    const TreadmillProtocol& p = kProtocols[protocol];
    grid.setRows(kRows);
    grid.setCols(kCols);
    grid.setColWidth(0, 2000);
    grid.setColWidth(6, 2000);
    const char* const captions[] = {"Speed (miles/hour)", "Grade (%)", "Mets", "BP", "HR          ", "Remarks          "};
    for (int c = 1; c < kCols; ++c)
        grid.setCellText(0, c, QLatin1String(captions[c - 1]));
    for (int r = 1; r < kRows; ++r)
        grid.setCellText(r, 0, rowCaption(r));
    // The row caption, speed, grade and METs are fixed, which leaves BP, HR and remarks in columns
    // 4 to 6 for typing.
    for (int c = 0; c <= 3; ++c)
        grid.setColLocked(c, true);
    for (int r = p.lockedFrom; r < kRows; ++r)
        grid.setRowLocked(r, true);
    // Stage s goes into row 3 + s: the second Bruce stage, s = 1, fills row 4 with 1.70, 10.00 and
    // 4.6.
    for (int s = 0; s < p.stages.size(); ++s)
        for (int c = 0; c < 3; ++c)
            grid.setCellText(3 + s, 1 + c, QLatin1String(p.stages[s][c]));
}

void setupRecoveryGrid(platform::ui::GridEntry& grid)
{
    grid.setRows(4);
    grid.setCols(kCols);
    for (int c = 0; c < kCols; ++c)
        grid.setColWidth(c, 1450);
    grid.setColLocked(0, true);
    grid.setCellText(0, 0, QStringLiteral("Recovery Phase (Sitting up)"));
    grid.setCellText(1, 0, QStringLiteral("BP"));
    grid.setCellText(2, 0, QStringLiteral("HR"));
    grid.setCellText(3, 0, QStringLiteral("Remarks"));
    const char* const times[] = {"Immediately After", "2 min.", "4 min.", "6 min.", "8 min.", "10 min."};
    for (int c = 1; c < kCols; ++c)
        grid.setCellText(0, c, QLatin1String(times[c - 1]));
    // Has to follow the loop above, which gives column 0 the common width as well.
    grid.setColWidth(0, 2250);
    grid.setRowHeight(0, 500);
}

namespace {

// A cell's place in the block is the index of its field in the record.
QVector<CellField> fieldsOf(const CellBlock& block)
{
    QVector<CellField> out;
    // The number is cast straight to a field, so the order of the record's enum must match the
    // blocks below.
    for (const CellBlock::Cell& cell : block.cells())
        out.append({cell.row, cell.col, clsTreadmill::Field(cell.n)});
    return out;
}

} // namespace

const QVector<CellField>& protocolCells()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QVector<CellField> cells = fieldsOf(CellBlock::crosswise(
        CellBlock::span(1, kRows - 1), {{5, clsTreadmill::kSittingBP}, {6, clsTreadmill::kSittingHR}, {4, clsTreadmill::kSittingremarks}}));
    return cells;
}

const QVector<CellField>& recoveryCells()
{
    // Three rows of six times give 18 fields, counted from kRecovery1.
    static const QVector<CellField> cells = fieldsOf(CellBlock::byRow(CellBlock::span(1, 3), CellBlock::span(1, kCols - 1), clsTreadmill::kRecovery1));
    return cells;
}

} // namespace results
