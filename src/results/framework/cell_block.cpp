/*
 * Numbers the cells of a grid for storage: each builder pairs rows and columns with places in a
 * run, and extent() tells how long the run is.
 */
#include "results/framework/cell_block.h"

#include <algorithm>

namespace results {

CellBlock CellBlock::walk(const QList<int>& outer, const QList<int>& inner, int start, bool outerRows)
{
    CellBlock block;
    int n = start;
    for (int o : outer)
        for (int i : inner)
            block.cells_.append(outerRows ? Cell{o, i, n++} : Cell{i, o, n++});
    return block;
}

CellBlock CellBlock::byColumn(const QList<int>& rows, const QList<int>& cols, int start) { return walk(cols, rows, start, false); }

CellBlock CellBlock::byRow(const QList<int>& rows, const QList<int>& cols, int start) { return walk(rows, cols, start, true); }

CellBlock CellBlock::crosswise(const QList<int>& rows, const QList<ColumnRun>& runs)
{
    CellBlock block;
    // Starts must lie at least rows.size() apart, or places repeat: rows {2, 3} with starts 0 and
    // 10 take 0, 10, 1, 11.
    for (int i = 0; i < rows.size(); ++i)
        for (const ColumnRun& run : runs)
            block.cells_.append({rows[i], run.col, run.start + i});
    return block;
}

QList<int> CellBlock::span(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out.append(i);
    return out;
}

// Not a count of cells: places 0, 10, 1, 11 give 12. An empty block gives 0.
int CellBlock::extent() const
{
    int most = 0;
    for (const Cell& cell : cells_)
        most = std::max(most, cell.n + 1);
    return most;
}

} // namespace results
