#pragma once
// What the arterial forms' tests share: a call's values as texts, and typing
// into a grid cell as a person does.
#include "platform/ui/grid_entry.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>
#include <QVariantList>

namespace arterial_test {

// Dates as "yyyy-MM-dd hh:mm", everything else as its text.
inline QStringList texts(const QVariantList& values)
{
    QStringList out;
    for (const QVariant& v : values)
        out << (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString("yyyy-MM-dd hh:mm") : v.toString());
    return out;
}

// The cell chosen, then the keys.
inline void type(platform::ui::GridEntry& grid, int row, int col, const QString& text)
{
    grid.setFocus();
    grid.setCurrentCell(row, col);
    for (QChar ch : text) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClicks(focus && grid.isAncestorOf(focus) ? focus : static_cast<QWidget*>(&grid), QString(ch));
    }
}

} // namespace arterial_test
