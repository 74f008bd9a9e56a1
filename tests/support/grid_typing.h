#pragma once
// Typing into a charge grid's cell as a clerk does: the first key opens the
// cell's box, which takes the rest.
#include "platform/ui/charge_grid.h"

#include <QLineEdit>
#include <QTest>

namespace support {

// Types into the cell and leaves its box open; answers the widget that has the keys.
inline QWidget* typeIntoCell(platform::ui::ChargeGrid& g, int row, int col, const QString& text)
{
    g.setFocus();
    g.setRow(row);
    g.setCol(col);
    const auto target = [&g]() -> QWidget* {
        for (auto* box : g.viewport()->findChildren<QLineEdit*>())
            if (box->isVisible())
                return box;
        return &g;
    };
    for (const QChar ch : text)
        QTest::keyClicks(target(), QString(ch));
    return target();
}

} // namespace support
