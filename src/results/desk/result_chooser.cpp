/*
 * Each show hooks the window into its child widgets and then runs Form_Load under the guard. From
 * then on the filter turns Enter into a click or a step of the focus. Controls that Form_Load
 * creates are not hooked until the next show.
 */
#include "results/desk/result_chooser.h"

#include "platform/ui/handler_guard.h"

#include <QKeyEvent>
#include <QPushButton>

namespace results::desk {

ResultChooser::ResultChooser(const QString& objectName, const QString& caption) : OpenedDialog(nullptr)
{
    setObjectName(objectName);
    setWindowTitle(caption);
}

void ResultChooser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->removeEventFilter(this);
        child->installEventFilter(this);
    }
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // must not refill the window.
    if (!event->spontaneous())
        platform::ui::guarded([this] { Form_Load(); });
}

bool ResultChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* button = qobject_cast<QPushButton*>(watched))
                button->click();
            else
                focusNextChild();
            // Swallowed here, or QDialog would also press its default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace results::desk
