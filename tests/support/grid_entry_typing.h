#pragma once
// Typing into a grid entry control's cell as a person does: the cell chosen,
// then the keys, which the cell's box takes once the first has opened it.
#include "platform/ui/grid_entry.h"

#include <QApplication>
#include <QTest>

namespace support {

inline void typeIntoCell(platform::ui::GridEntry& grid, int row, int col, const QString& text)
{
    grid.setFocus();
    grid.setCurrentCell(row, col);
    grid.scrollToItem(grid.currentItem());
    for (const QChar ch : text) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClicks(focus && grid.isAncestorOf(focus) ? focus : static_cast<QWidget*>(&grid), QString(ch));
    }
}

} // namespace support
