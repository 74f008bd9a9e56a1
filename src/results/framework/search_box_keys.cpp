/*
 * Sorts the key presses of a pick window's search box into window actions, list focus and typed
 * capitals; a false return leaves the event to the caller.
 */
#include "results/framework/search_box_keys.h"

#include "platform/ui/handler_guard.h"
#include "session/session.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace results {

bool searchBoxKey(QLineEdit& box, QEvent* event, QDialog& window, QWidget& list, const std::function<void()>& search)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: platform::ui::guarded(search); return true;
    case Qt::Key_Escape: window.reject(); return true;
    case Qt::Key_Down:
        // The key counts as handled even while the list is hidden.
        if (list.isVisible())
            list.setFocus();
        return true;
    default: break;
    }
    const QString text = key->text();
    const auto& keys = session::state().gKeyPress;
    // Without a gKeyPress object, or for a digit or sign, the key is not handled here.
    if (keys && text.size() == 1 && text[0].isLetter()) {
        box.insert(QChar(keys->AllUppers(text[0].unicode())));
        return true;
    }
    return false;
}

} // namespace results
