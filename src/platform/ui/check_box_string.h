#pragma once
// The stored form of a row of check boxes: one item per box in index order,
// its state ("0" cleared, "1" checked, "2" grayed) followed by "|".
#include <QCheckBox>
#include <QList>
#include <QString>

namespace platform::ui {

QString CheckBoxString(const QList<QCheckBox*>& boxes);

// Sets box i from item i; items past the last box are ignored, and a box
// without a valid item is cleared. A grayed box goes to checked on its next
// click and from then on toggles between cleared and checked.
void LoadCheckBoxString(const QString& text, const QList<QCheckBox*>& boxes);

} // namespace platform::ui
