#include "platform/ui/grid_accessible.h"

#include "platform/ui/charge_grid.h"
#include "platform/ui/flex_grid.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>

namespace platform::ui {
namespace {

class GridAccessible : public QAccessibleInterface {
public:
    GridAccessible(QAbstractItemView* view, QAccessibleInterface* table)
        : view_(view), table_(table), tableId_(QAccessible::uniqueId(table))
    {
    }
    // The table's interface is registered for the grid too; it goes with this
    // one, unless the registry, closing down, has already deleted it.
    ~GridAccessible() override { QAccessible::deleteAccessibleInterface(tableId_); }

    bool isValid() const override { return view_ && table_->isValid(); }
    // Not through the table's interface: the registry asks after deleting it.
    QObject* object() const override { return view_; }
    QWindow* window() const override { return table_->window(); }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return table_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return table_->focusChild(); }
    QAccessibleInterface* parent() const override { return table_->parent(); }
    QString text(QAccessible::Text t) const override { return table_->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { table_->setText(t, text); }
    QRect rect() const override { return table_->rect(); }
    QAccessible::Role role() const override { return table_->role(); }
    QAccessible::State state() const override { return table_->state(); }
    void* interface_cast(QAccessible::InterfaceType type) override { return table_->interface_cast(type); }

    int childCount() const override { return table_->childCount() + 1; }
    QAccessibleInterface* child(int index) const override
    {
        const int cells = table_->childCount();
        if (index == cells)
            return viewport();
        return index >= 0 && index < cells ? table_->child(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && view_ && child->object() == view_->viewport())
            return table_->childCount();
        return table_->indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (view_)
            for (QWidget* floating : view_->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (floating->isVisible() && QRect(floating->mapToGlobal(QPoint(0, 0)), floating->size()).contains(x, y))
                    return viewport();
        return table_->childAt(x, y);
    }

private:
    QAccessibleInterface* viewport() const { return view_ ? QAccessible::queryAccessibleInterface(view_->viewport()) : nullptr; }

    QPointer<QAbstractItemView> view_;
    QAccessibleInterface* table_;
    QAccessible::Id tableId_;
};

QAccessibleInterface* gridInterface(const QString& className, QObject* object)
{
    // While the table's own interface is made for the grid, this factory
    // stands aside so that Qt's answers.
    static bool makingTable = false;
    if (makingTable || !object
        || (className != QLatin1String(FlexGrid::staticMetaObject.className())
            && className != QLatin1String(ChargeGrid::staticMetaObject.className())))
        return nullptr;
    auto* view = static_cast<QAbstractItemView*>(object);
    makingTable = true;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    makingTable = false;
    return table ? new GridAccessible(view, table) : nullptr;
}

} // namespace

void installGridAccessibility()
{
    static const bool installed = (QAccessible::installFactory(gridInterface), true);
    Q_UNUSED(installed);
}

} // namespace platform::ui
