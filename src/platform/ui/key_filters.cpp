#include "platform/ui/key_filters.h"

#include "platform/ui/handler_guard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace platform::ui {

namespace {

qsizetype characters(const QString& text) { return text.toUcs4().size(); } // as the server counts them

class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit& box, int width)
        : QValidator(&box), box_(box), inner_(box.validator()), width_(width), held_(characters(box.text()))
    {
        // The box holds the edit already while it asks; what it held before is the last text it took.
        connect(&box, &QLineEdit::textChanged, this, [this](const QString& text) { held_ = characters(text); });
    }
    void setWidth(int width) { width_ = width; }
    State validate(QString& input, int& pos) const override
    {
        // A text the program sets starts the box's undo history afresh; an
        // edit is already in it when the box asks.
        const bool edited = box_.isUndoAvailable();
        if (edited && width_ > 0 && characters(input) > width_ && characters(input) > held_)
            return Invalid;
        return inner_ ? inner_->validate(input, pos) : Acceptable;
    }
    void fixup(QString& input) const override
    {
        if (inner_)
            inner_->fixup(input);
    }

private:
    const QLineEdit& box_;
    QPointer<const QValidator> inner_; // the box's own rule, still asked
    int width_;
    qsizetype held_;
};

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

void limitTyping(QLineEdit& box, int width)
{
    if (auto* limit = const_cast<TypingLimit*>(dynamic_cast<const TypingLimit*>(box.validator())))
        limit->setWidth(width);
    else if (width > 0)
        box.setValidator(new TypingLimit(box, width));
}

} // namespace platform::ui
