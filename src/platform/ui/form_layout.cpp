#include "platform/ui/form_layout.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace platform::ui {
namespace {

// Marks the buttons the helpers make: their accessible name is their caption as it stands.
constexpr auto kSpokenCaption = "quellixSpokenCaption";

// A button as screen readers and desktop automation see it, named by its
// caption at the moment it is asked, so that a caption changed while the
// window is open is the name found on the bus. A name given by hand wins.
class CaptionButtonAccessible : public QAccessibleWidget {
public:
    explicit CaptionButtonAccessible(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return button()->accessibleName().isEmpty() ? spokenCaption(button()->text()) : button()->accessibleName();
        if (t == QAccessible::Accelerator) {
            const QKeySequence key = QKeySequence::mnemonic(button()->text());
            return key.isEmpty() ? QString() : key.toString(QKeySequence::NativeText);
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        s.checkable = button()->isCheckable();
        s.checked = button()->isChecked();
        s.defaultButton = button()->isDefault();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{button()->isCheckable() ? toggleAction() : pressAction()} + QAccessibleWidget::actionNames();
    }

    // As a click seen on the screen, and after the caller has its answer:
    // a button that opens a modal window does not hold up the reader.
    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction() && actionName != toggleAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (button()->isEnabled())
            button()->animateClick();
    }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

QAccessibleInterface* captionButtonAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QPushButton") && object && object->property(kSpokenCaption).toBool())
        return new CaptionButtonAccessible(static_cast<QPushButton*>(object));
    return nullptr;
}

// Keeps a box named by its caption label, unless the box was named by hand
// since. A label repaints whenever its caption changes, and tells nothing
// else of it.
class CaptionFollower : public QObject {
public:
    CaptionFollower(QLabel* label, QWidget* box) : QObject(label), box_(box), given_(spokenCaption(label->text()))
    {
        box->setAccessibleName(given_);
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && box_ && box_->accessibleName() == given_) {
            given_ = spokenCaption(static_cast<QLabel*>(watched)->text());
            box_->setAccessibleName(given_);
        }
        return false;
    }

private:
    QPointer<QWidget> box_;
    QString given_;
};

} // namespace

QString spokenCaption(const QString& caption)
{
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is a shown ampersand; a single one marks the access key.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        spoken += caption[i];
    }
    return spoken.trimmed();
}

QLabel* captionLabel(QWidget* parent, const QString& caption, QWidget* box)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(box);
    new CaptionFollower(label, box);
    return label;
}

QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption, bool isDefault)
{
    static const bool accessible = (QAccessible::installFactory(captionButtonAccessible), true);
    Q_UNUSED(accessible);
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty(kSpokenCaption, true);
    button->setAutoDefault(isDefault);
    button->setDefault(isDefault);
    return button;
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* b : buttons)
        row->addWidget(b);
    return row;
}

} // namespace platform::ui
