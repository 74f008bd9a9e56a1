/*
 * Lays out a duplex result as two stacked grids, a display-only strip of pair captions and the
 * findings grid below it, both sized from the counts and widths in the design. The constructor
 * shapes the grids, attaches one cell editor to the findings and binds the cells to the study's
 * columns. SetupGrids writes the captions separately and leaves the findings alone. The same block
 * of cells serves the binding and cells(), so both follow one order.
 */
#include "results/framework/frames/grid_duplex_form.h"

#include "platform/ui/enter_as_tab.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/modal.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace results {

using platform::ui::FlexGrid;

// The point holds the column as x and the row as y. With 4 rows and 6 columns, row 2 column 3
// leads to row 2 column 4, and row 4 column 6 returns to row 1 column 1. At the last column of an
// earlier row, such as row 2 column 6, the answer is that same cell.
QPoint gridDuplexNextCell(int row, int col, int lastRow, int lastCol)
{
    if (col < lastCol)
        return QPoint(col + 1, row);
    return row == lastRow ? QPoint(1, 1) : QPoint(col, row);
}

namespace {

DuplexDesign duplexDesignOf(const GridDuplexDesign& d)
{
    return {d.formName, d.caption, d.writer, d.report, d.reportCaption,
            {{TailValue::Letter, QStringLiteral("L")}, {TailValue::Empty}, {TailValue::Verifier}}};
}

// The grid as large as its cells, so that the header grid's pairs stand
// exactly over the findings columns and nothing scrolls.
void fitToCells(FlexGrid& grid, int captionHeight)
{
    // With the scroll bars off, a cell outside the fixed size could not be reached, so this runs
    // after the column widths and row heights are set and again whenever they change.
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Column 0 is the vertical header and is counted here, so the loop starts at 1. The frame
    // counts twice, once for each side.
    int width = grid.verticalHeader()->width() + 2 * grid.frameWidth();
    for (int c = 1; c < grid.Cols(); ++c)
        width += grid.columnWidth(c);
    // Row 0 is the horizontal header, whose height the caller passes in. The loop adds the rows
    // below it, and hidden ones add nothing.
    int height = captionHeight + 2 * grid.frameWidth();
    for (int r = 1; r < grid.Rows(); ++r)
        height += grid.isRowHidden(r) ? 0 : grid.rowHeight(r);
    grid.setFixedSize(width, height);
}

} // namespace

GridDuplexForm::GridDuplexForm(GridDuplexDesign design, QWidget* parent)
    : DuplexForm(duplexDesignOf(design), parent), design_(std::move(design))
{
    // The base was built from the parameter before it was moved into design_, so from here on only
    // design_ may be read.
    grids = new QWidget(this);
    auto* stack = new QVBoxLayout(grids);
    // Margins and spacing are zero so that the caption strip touches the findings grid and starts
    // at the same left edge.
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    flxDopplerSignal = new FlexGrid(grids);
    flxDopplerSignal->setObjectName(QStringLiteral("flxDopplerSignal"));
    // The strip takes neither focus nor clicks, so the user can enter only the findings grid.
    flxDopplerSignal->setFocusPolicy(Qt::NoFocus);
    flxDopplerSignal->setAttribute(Qt::WA_TransparentForMouseEvents);
    flxNormal = new FlexGrid(grids);
    flxNormal->setObjectName(QStringLiteral("flxNormal"));
    stack->addWidget(flxDopplerSignal);
    stack->addWidget(flxNormal);
    // A page taller than the grids leaves its room below them, not between them.
    stack->addStretch(1);
    platform::ui::CellEditorPolicy policy;
    policy.escape = platform::ui::EscapeAction::Hide;
    // The counts are read from design_ at each move, so the editor's path follows the same limits
    // as the grid.
    policy.next = [this](int r, int c) { return gridDuplexNextCell(r, c, design_.dataRows, design_.dataCols); };
    txtEntry = new platform::ui::GridCellEditor(flxNormal, policy);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    shapeGrids();
    // One study column goes to each findings cell, so the number of columns must equal rows times
    // columns: 4 by 6 needs 24.
    study.bind(findings(), flxNormal, cellColumns(1, design_.dataRows * design_.dataCols));
}

// Both spans start at 1 because row 0 and column 0 hold captions.
CellBlock GridDuplexForm::findings() const
{
    return CellBlock::byColumn(CellBlock::span(1, design_.dataRows), CellBlock::span(1, design_.dataCols));
}

QStringList GridDuplexForm::cells() const
{
    QStringList out;
    // Held in a local so that the block outlives the loop over its cells.
    const CellBlock block = findings();
    for (const CellBlock::Cell& cell : block.cells())
        out << flxNormal->TextMatrix(cell.row, cell.col);
    return out;
}

void GridDuplexForm::shapeGrids()
{
    // The caption column widens to the longest fixed vein, so that none is cut short.
    const QFontMetrics metrics(flxNormal->verticalHeader()->font());
    int captionTwips = design_.captionTwips;
    // The design's width is the minimum. Text is measured in pixels with 8 to spare, then turned
    // into twips, the unit of the column widths.
    for (const QString& caption : design_.rowCaptions)
        captionTwips = std::max(captionTwips, platform::ui::pixelsToTwips(metrics.horizontalAdvance(caption) + 8));
    // One more row and one more column than the data, for the captions.
    flxNormal->setRows(design_.dataRows + 1);
    flxNormal->setCols(design_.dataCols + 1);
    flxNormal->setColWidth(0, captionTwips);
    for (int c = 1; c <= design_.dataCols; ++c)
        flxNormal->setColWidth(c, design_.cellTwips);
    fitToCells(*flxNormal, flxNormal->horizontalHeader()->sizeHint().height());

    // Each pair covers two findings columns: six columns give three pairs, each two cells wide.
    // Whole-number division would leave an odd last column without a caption above it.
    const int pairs = design_.dataCols / 2;
    flxDopplerSignal->setRows(2);
    flxDopplerSignal->setCols(pairs + 1);
    // Both grids need the same caption width, or the pairs would not stand over their columns.
    flxDopplerSignal->setColWidth(0, captionTwips);
    for (int k = 1; k <= pairs; ++k)
        flxDopplerSignal->setColWidth(k, 2 * design_.cellTwips);
    flxDopplerSignal->setRowHeight(0, 400);
    flxDopplerSignal->setRowHeight(1, 0);
    // This height repeats the one given to row 0 above, so the two must change together.
    fitToCells(*flxDopplerSignal, platform::ui::twipsToPixels(400));
}

void GridDuplexForm::SetupGrids()
{
    // Odd columns are R and even ones L, so each pair reads R then L.
    for (int c = 1; c <= design_.dataCols; ++c)
        flxNormal->setTextMatrix(0, c, c % 2 ? QStringLiteral("R") : QStringLiteral("L"));
    // Captions count from 0 and grid rows from 1, hence the shift: the first caption goes to row
    // 1.
    for (int r = 0; r < design_.rowCaptions.size(); ++r)
        flxNormal->setTextMatrix(r + 1, 0, design_.rowCaptions[r]);
    // Only the caption strip is cleared. The findings grid has its captions overwritten and keeps
    // its cells.
    flxDopplerSignal->Clear();
    for (int k = 0; k < design_.pairCaptions.size(); ++k)
        flxDopplerSignal->setTextMatrix(0, k + 1, design_.pairCaptions[k]);
}

// The button test comes first, because the plain Enter test would otherwise swallow the key before
// a focused button could act on it. Left to itself, QDialog presses the default button on Enter
// and closes on Escape.
void GridDuplexForm::keyPressEvent(QKeyEvent* event)
{
    // Enter moves nowhere on these forms, though it presses a button; Escape closes nothing.
    if (platform::ui::enterPressesButton(*this, *event) || platform::ui::isEnterKey(*event) || event->key() == Qt::Key_Escape)
        return;
    // Other keys go straight to QDialog, so a key handler in the classes between is not run.
    QDialog::keyPressEvent(event);
}

} // namespace results
