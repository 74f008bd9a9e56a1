#include "platform/ui/combo_accessible.h"

#include "platform/ui/form_layout.h"
#include "platform/ui/accessible_factory.h"

#include <QAbstractItemView>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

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

// Qt's interface of a widget, with what a combo box adds to it: its list and
// its typing box as children, the chosen item as its value, the list's
// opening as its action, and its caption as its name.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QAccessibleInterface* child(int index) const override
    {
        if (QComboBox* box = combo()) {
            if (index == 0)
                return QAccessible::queryAccessibleInterface(box->view());
            if (index == 1 && box->isEditable())
                return QAccessible::queryAccessibleInterface(box->lineEdit());
        }
        return nullptr;
    }
    int childCount() const override
    {
        const QComboBox* box = combo();
        return box ? (box->isEditable() ? 2 : 1) : 0;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QComboBox* box = combo();
        if (!box || !child)
            return -1;
        if (child->object() == box->view())
            return 0;
        return box->isEditable() && child->object() == box->lineEdit() ? 1 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QComboBox* box = combo();
        if (!box || !box->isEditable())
            return nullptr;
        const QLineEdit* line = box->lineEdit();
        return QRect(line->mapToGlobal(QPoint(0, 0)), line->size()).contains(x, y) ? child(1) : nullptr;
    }
    // An editable box gives its focus to its typing box's reader.
    QAccessibleInterface* focusChild() const override
    {
        const QComboBox* box = combo();
        return box && box->isEditable() ? child(1) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        const QComboBox* box = combo();
        if (!box)
            return {};
        switch (t) {
        case QAccessible::Name:
            return captionOf(*box);
        case QAccessible::Value:
            return box->isEditable() ? box->lineEdit()->text() : box->currentText();
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo() && combo()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& action) const override
    {
        if (action == showMenuAction() || action == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return {};
    }
    void doAction(const QString& action) override
    {
        QComboBox* box = combo();
        if (!box || (action != showMenuAction() && action != pressAction()))
            return;
        if (box->view()->isVisible())
            box->hidePopup();
        else
            box->showPopup();
        // The typing box of an editable one keeps the focus either way.
        if (box->isEditable())
            box->lineEdit()->setFocus();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(object()); }
};

QAccessibleInterface* comboInterface(QWidget* widget) { return new ComboAccessible(static_cast<QComboBox*>(widget)); }

} // namespace

void installComboAccessibility() { makeAccessible(QComboBox::staticMetaObject, comboInterface); }

} // namespace platform::ui
