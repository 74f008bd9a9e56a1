#pragma once
// The treadmill's five protocol grids and its recovery grid: their set-up,
// and the one table that pairs their cells with the record's fields.
#include "results/stress/cls_treadmill.h"

#include <QVector>
#include <array>

namespace platform::ui {
class GridEntry;
}

namespace results {

struct TreadmillProtocol {
    const char* tab;
    const char* report;
    const char* caption;
    // Rows from here to 13 take no typing; 14 when every row is open.
    int lockedFrom;
    // Speed, grade and METs of each stage, from row 3 on.
    QVector<std::array<const char*, 3>> stages;
};

// The five protocols by index, which is also the tab, the grid and the stored value.
const TreadmillProtocol& treadmillProtocol(int index);
constexpr int kTreadmillProtocols = 5;

// Lays out one protocol's grid with its captions, stage values and locks.
void setupProtocolGrid(platform::ui::GridEntry& grid, int protocol);
void setupRecoveryGrid(platform::ui::GridEntry& grid);

// A grid cell and the record field it is saved in and loaded from.
struct CellField {
    int row, col;
    clsTreadmill::Field field;
};
// The chosen protocol's grid, stored crosswise: BP typed goes to the remarks
// fields, HR to the BP fields and remarks to the HR fields.
const QVector<CellField>& protocolCells();
const QVector<CellField>& recoveryCells();

} // namespace results
