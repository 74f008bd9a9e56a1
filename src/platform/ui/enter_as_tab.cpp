#include "platform/ui/enter_as_tab.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace platform::ui {

bool isEnterKey(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

bool enterPressesButton(QWidget& window, const QKeyEvent& event)
{
    if (!isEnterKey(event))
        return false;
    // A button that is no dialog's default takes no Enter of its own.
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (!button || button->window() != window.window() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

bool enterAsTab(QWidget& window, const QKeyEvent& event)
{
    if (!isEnterKey(event))
        return false;
    if (enterPressesButton(window, event))
        return true;
    // The window moves the focus on as it does for a Tab that no control took.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &tab);
    return true;
}

} // namespace platform::ui
