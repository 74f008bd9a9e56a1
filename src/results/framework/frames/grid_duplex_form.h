#pragma once
// The frame of the venous grid duplex result forms, on the duplex frame: a
// findings grid of right and left columns under a header grid that names
// each pair, and its floating cell editor; the log book takes "L" after the
// reader.
#include "results/framework/frames/duplex_form.h"

#include <QPoint>
#include <QStringList>

namespace platform::ui {
class FlexGrid;
class GridCellEditor;
} // namespace platform::ui

namespace results {

// What a member of the family declares: its grid, its exam row and its print.
struct GridDuplexDesign {
    const char* formName;
    QString caption;
    int dataRows, dataCols;
    int captionTwips, cellTwips; // widths of column 0 and of each findings column
    // Fixed captions of rows 1 onwards and of column pairs 1 onwards; empty
    // when the form takes them from its settings row.
    QStringList rowCaptions, pairCaptions;
    const server::exam::Writer* writer;
    QString report, reportCaption;
};

// The cell editor's walk on a findings grid of B rows by L columns: Enter
// goes right along the row and stays in the last column, except in the last
// row, where it goes back to the first cell.
QPoint gridDuplexNextCell(int row, int col, int lastRow, int lastCol);

class GridDuplexForm : public DuplexForm {
    Q_OBJECT
public:
    const GridDuplexDesign& design() const { return design_; }
    // The findings, column by column, each column's rows in turn.
    QStringList cells() const;

    platform::ui::FlexGrid *flxDopplerSignal, *flxNormal;
    platform::ui::GridCellEditor* txtEntry;

protected:
    GridDuplexForm(GridDuplexDesign design, QWidget* parent);

    // The header grid over the findings grid, for the member to place.
    QWidget* grids;

    void SetupGrids() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the findings stand in the grid.
    CellBlock findings() const;
    // The grids' shape, once; their captions at each opening.
    void shapeGrids();

    GridDuplexDesign design_;
};

} // namespace results
