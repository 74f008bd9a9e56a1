#pragma once
// Where each cell of a grid falls in a run of a study's values. A grid form
// stores its cells down the columns, along the rows, or with each column a
// run of its own; rows and columns left out of the lists (captions, locked
// ones) take no place in the run.
#include <QList>
#include <QVector>

namespace results {

class CellBlock {
public:
    struct Cell {
        int row, col;
        int n; // the cell's place in the run, from 0
    };

    // Each column's rows in turn, then the next column.
    static CellBlock byColumn(const QList<int>& rows, const QList<int>& cols, int start = 0);
    // Each row's columns in turn, then the next row.
    static CellBlock byRow(const QList<int>& rows, const QList<int>& cols, int start = 0);
    // Each listed column down the rows as its own run, starting where its pair says.
    struct ColumnRun {
        int col, start;
    };
    static CellBlock crosswise(const QList<int>& rows, const QList<ColumnRun>& runs);

    // first, first + 1, ..., last
    static QList<int> span(int first, int last);

    const QVector<Cell>& cells() const { return cells_; }
    // One past the highest place: how many values the block holds from place 0.
    int extent() const;

private:
    // Each of `outer` in turn, through each of `inner`; `outerRows` when the outer list holds the rows.
    static CellBlock walk(const QList<int>& outer, const QList<int>& inner, int start, bool outerRows);
    QVector<Cell> cells_;
};

} // namespace results
