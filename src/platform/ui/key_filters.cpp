#include "platform/ui/key_filters.h"

#include "platform/ui/handler_guard.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace platform::ui {

namespace {

class KeyRule : public QObject {
public:
    KeyRule(QWidget& box, std::function<int(int)> map, std::function<void()> enter)
        : QObject(&box), map_(std::move(map)), enter_(std::move(enter))
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (enter_) {
            if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
                return false;
            guarded(enter_);
            return true;
        }
        const QString text = key->text();
        if (text.size() != 1 || !text[0].isPrint())
            return false;
        const int mapped = map_(text[0].unicode());
        if (mapped == text[0].unicode())
            return false;
        // The box takes the mapped key as if it had been typed.
        QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(mapped)));
        QCoreApplication::sendEvent(watched, &typed);
        return true;
    }

private:
    std::function<int(int)> map_;
    std::function<void()> enter_;
};

} // namespace

void mapTypedKeys(QWidget& box, std::function<int(int)> map) { new KeyRule(box, std::move(map), nullptr); }

void onEnter(QWidget& box, std::function<void()> run) { new KeyRule(box, nullptr, std::move(run)); }

void enterMovesOn(QWidget& box)
{
    // The window moves the focus on, as it does for Enter in a one-line box.
    onEnter(box, [&box] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(box.window(), &enter);
    });
}

} // namespace platform::ui
