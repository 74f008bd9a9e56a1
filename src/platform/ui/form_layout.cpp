#include "platform/ui/form_layout.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace platform::ui {
namespace {

// Marks the combo boxes captionLabel names.
constexpr auto kCaptioned = "quellixCaptioned";

// Qt's own interface of a combo box, but named by the box's accessible name:
// on Unix Qt names a combo box by its current item, whatever it was named.
class CaptionedComboAccessible : public QAccessibleInterface {
public:
    CaptionedComboAccessible(QComboBox* box, QAccessibleInterface* qt) : box_(box), qt_(qt), qtId_(QAccessible::uniqueId(qt)) {}
    // Qt's interface is registered for the box too; it goes with this one,
    // unless the registry, closing down, has already deleted it.
    ~CaptionedComboAccessible() override { QAccessible::deleteAccessibleInterface(qtId_); }

    bool isValid() const override { return box_ && qt_->isValid(); }
    QObject* object() const override { return box_; }
    QWindow* window() const override { return qt_->window(); }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return qt_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return qt_->focusChild(); }
    QAccessibleInterface* parent() const override { return qt_->parent(); }
    QAccessibleInterface* child(int index) const override { return qt_->child(index); }
    int childCount() const override { return qt_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return qt_->indexOfChild(child); }
    QAccessibleInterface* childAt(int x, int y) const override { return qt_->childAt(x, y); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && box_ && !box_->accessibleName().isEmpty())
            return box_->accessibleName();
        return qt_->text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override { qt_->setText(t, text); }
    QRect rect() const override { return qt_->rect(); }
    QAccessible::Role role() const override { return qt_->role(); }
    QAccessible::State state() const override { return qt_->state(); }
    void* interface_cast(QAccessible::InterfaceType type) override { return qt_->interface_cast(type); }

private:
    QPointer<QComboBox> box_;
    QAccessibleInterface* qt_;
    QAccessible::Id qtId_;
};

QAccessibleInterface* captionedComboInterface(const QString&, QObject* object)
{
    // While Qt's own interface is made for the box, this factory stands aside.
    static bool makingQts = false;
    auto* box = qobject_cast<QComboBox*>(object);
    if (makingQts || !box || !box->property(kCaptioned).toBool())
        return nullptr;
    makingQts = true;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(box);
    makingQts = false;
    return qt ? new CaptionedComboAccessible(box, qt) : nullptr;
}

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

// A button is named by Qt from its caption, and a box from the caption of the
// label whose buddy it is, as they stand when asked, so a caption changed
// later, even on a hidden page, is the name found on the bus. A combo box is
// named here, and kept named by setCaption.
QLabel* captionLabel(QWidget* parent, const QString& caption, QWidget* box)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(box);
    if (qobject_cast<QComboBox*>(box)) {
        static const bool installed = (QAccessible::installFactory(captionedComboInterface), true);
        Q_UNUSED(installed);
        box->setProperty(kCaptioned, true);
        box->setAccessibleName(spokenCaption(caption));
    }
    return label;
}

void setCaption(QLabel* label, const QString& caption)
{
    // A name given by hand stays.
    auto* combo = qobject_cast<QComboBox*>(label->buddy());
    if (combo && combo->accessibleName() == spokenCaption(label->text()))
        combo->setAccessibleName(spokenCaption(caption));
    label->setText(caption);
}

QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption, bool isDefault)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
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
