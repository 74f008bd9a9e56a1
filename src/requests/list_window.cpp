/*
 * Builds the row without a parent layout, so the caller must add it to one; the stretch pushes
 * both buttons right.
 */
#include "requests/list_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace requests {

QHBoxLayout* chooseOrCancelRow(QWidget* parent, QPushButton* choose, QPushButton* cancel)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Double click patient or Click button to choose."), parent));
    row->addStretch();
    row->addWidget(choose);
    row->addWidget(cancel);
    return row;
}

} // namespace requests
