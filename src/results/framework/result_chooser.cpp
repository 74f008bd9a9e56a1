/*
 * Base behaviour of the chooser windows: showing one loads it through the subclass's Form_Load,
 * and Enter works the focused control.
 */
#include "results/framework/result_chooser.h"

#include "platform/ui/handler_guard.h"

#include <QKeyEvent>
#include <QPushButton>

namespace results {

ResultChooser::ResultChooser(const QString& objectName, const QString& caption) : QDialog(nullptr)
{
    setObjectName(objectName);
    setWindowTitle(caption);
}

void ResultChooser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore, and must not load again.
    if (!event->spontaneous())
        platform::ui::guarded([this] { Form_Load(); });
}

void ResultChooser::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            focusNextChild();
        // Returning here keeps QDialog from pressing its default button.
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace results
