#include "platform/ui/combo_accessible.h"

#include "platform/ui/form_layout.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

namespace platform::ui {
namespace {

// The caption a person reads beside the box, as Qt finds it for other boxes:
// the label whose buddy it is, else the title of the group it stands in.
QString captionOf(const QComboBox& box)
{
    if (!box.accessibleName().isEmpty())
        return box.accessibleName();
    QWidget* parent = box.parentWidget();
    if (!parent)
        return {};
    for (QObject* o : parent->children())
        if (auto* label = qobject_cast<QLabel*>(o); label && label->buddy() == &box)
            return spokenCaption(label->text());
    if (auto* group = qobject_cast<QGroupBox*>(parent))
        return spokenCaption(group->title());
    return {};
}

// Qt's own interface of the box, named by its caption; its value stays the
// chosen item's text.
class ComboAccessible : public QAccessibleInterface {
public:
    ComboAccessible(QComboBox* box, QAccessibleInterface* qt) : box_(box), qt_(qt), qtId_(QAccessible::uniqueId(qt)) {}
    // Qt's interface is registered for the box too; it goes with this one,
    // unless the registry, closing down, has already deleted it.
    ~ComboAccessible() override { QAccessible::deleteAccessibleInterface(qtId_); }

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
        if (t == QAccessible::Name)
            return box_ ? captionOf(*box_) : QString();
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

QAccessibleInterface* comboInterface(const QString&, QObject* object)
{
    // While Qt's own interface is made for the box, this factory stands aside.
    static bool makingQts = false;
    auto* box = qobject_cast<QComboBox*>(object);
    if (makingQts || !box)
        return nullptr;
    makingQts = true;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(box);
    makingQts = false;
    return qt ? new ComboAccessible(box, qt) : nullptr;
}

} // namespace

void installComboAccessibility()
{
    static const bool installed = (QAccessible::installFactory(comboInterface), true);
    Q_UNUSED(installed);
}

} // namespace platform::ui
