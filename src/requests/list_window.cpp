#include "requests/list_window.h"

#include "session/session.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace requests {

bool searchBoxKey(QLineEdit& box, const QKeyEvent& key, const std::function<void()>& search, const std::function<void()>& toList)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: search(); return true;
    case Qt::Key_Down: toList(); return true;
    default: break;
    }
    const QString text = key.text();
    const auto& keys = session::state().gKeyPress;
    if (keys && text.size() == 1 && text[0].isPrint()) {
        box.insert(QChar(keys->AllUppers(text[0].unicode())));
        return true;
    }
    return false;
}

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
