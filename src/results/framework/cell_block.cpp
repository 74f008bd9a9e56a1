#include "results/framework/cell_block.h"

#include <algorithm>

namespace results {

CellBlock CellBlock::byColumn(const QList<int>& rows, const QList<int>& cols, int start)
{
    CellBlock block;
    int n = start;
    for (int c : cols)
        for (int r : rows)
            block.cells_.append({r, c, n++});
    return block;
}

CellBlock CellBlock::byRow(const QList<int>& rows, const QList<int>& cols, int start)
{
    CellBlock block;
    int n = start;
    for (int r : rows)
        for (int c : cols)
            block.cells_.append({r, c, n++});
    return block;
}

CellBlock CellBlock::crosswise(const QList<int>& rows, const QList<ColumnRun>& runs)
{
    CellBlock block;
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

int CellBlock::extent() const
{
    int most = 0;
    for (const Cell& cell : cells_)
        most = std::max(most, cell.n + 1);
    return most;
}

} // namespace results
