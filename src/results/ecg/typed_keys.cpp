#include "results/ecg/typed_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace results {

namespace {

class KeyRule : public QObject {
public:
    KeyRule(QWidget& box, std::function<int(int)> map) : QObject(&box), map_(std::move(map)) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!map_) {
            if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
                return false;
            // The window moves the focus on, as it does for Enter in a one-line box.
            QCoreApplication::sendEvent(static_cast<QWidget*>(watched)->window(), event);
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
};

} // namespace

void mapTypedKeys(QWidget& box, std::function<int(int)> map) { new KeyRule(box, std::move(map)); }

void enterMovesOn(QWidget& box) { new KeyRule(box, nullptr); }

} // namespace results
