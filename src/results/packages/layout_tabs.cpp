/*
 * Gives each tab of a LayoutTabBar an accessible object of its own. Building the first bar
 * installs a factory, which Qt asks when it needs an accessible interface for a widget. The
 * factory answers with a TabBarInterface, and that creates a TabInterface per index on demand,
 * caches its id and deletes it at the end. The tab objects hold no state of their own beyond bar
 * and index: name, place and state are read from the bar at each query.
 */
#include "results/packages/layout_tabs.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace results {

namespace {

// Stands for a position in the bar, not for a particular tab: if tabs are moved, it describes
// whichever one now has the index. No QObject lies behind it, so Qt cannot tie its lifetime to
// one, and the bar's interface has to delete it.
class TabInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabInterface(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast comes before the conversion to void*, because the action base sits at a
        // different address from the first base.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    // The QPointer turns null when the bar is destroyed, and an index past the end means its tab
    // was removed; the name, rectangle, state and press all check this first.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        const QString name = bar_->accessibleTabName(index_);
        // An accessible name set on the tab wins; otherwise the label is used without its shortcut
        // mark, so "&Adult" is read as "Adult".
        return name.isEmpty() ? QString(bar_->tabText(index_)).remove(QLatin1Char('&')) : name;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = bar_->tabRect(index_);
        // tabRect is relative to the bar, while accessibility clients expect screen coordinates.
        return {bar_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s = parent()->state();
        // Starting from the bar's state, a tab is disabled if the whole bar is or if it alone is
        // locked.
        s.disabled = s.disabled || !bar_->isTabEnabled(index_);
        s.selectable = true;
        s.selected = index_ == bar_->currentIndex();
        s.focused = s.selected;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // The enabled test keeps a press sent by a screen reader from opening a locked tab.
        if (isValid() && name == pressAction() && bar_->isTabEnabled(index_))
            bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

class TabBarInterface : public QAccessibleWidget {
public:
    explicit TabBarInterface(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TabBarInterface() override
    {
        for (const QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        // A missing key gives id 0, which is no valid id, so the first request for an index falls
        // through to create the object and later ones get the same object back.
        if (const QAccessible::Id id = tabs_.value(index))
            return QAccessible::accessibleInterface(id);
        auto* tab = new TabInterface(bar(), index);
        // Registering hands the object to Qt's accessibility cache, which owns it until its id is
        // deleted in the destructor.
        tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = tabs_.cbegin(); it != tabs_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }

private:
    QTabBar* bar() const { return static_cast<QTabBar*>(object()); }
    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* tabBarInterface(const QString& className, QObject* object)
{
    // Qt tries the class names from the most derived upwards, so LayoutTabBar needs its Q_OBJECT
    // to be recognised here. Null for other names leaves them to the other factories.
    if (className == QLatin1String(LayoutTabBar::staticMetaObject.className()) && object)
        return new TabBarInterface(static_cast<QTabBar*>(object));
    return nullptr;
}

} // namespace

LayoutTabBar::LayoutTabBar(QWidget* parent) : QTabBar(parent)
{
    // A static local runs its initialiser once, so further bars do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(tabBarInterface);
        return true;
    }();
    (void)installed;
}

// Qt requires the bar to be replaced before any tab is added, hence in the constructor.
LayoutTabs::LayoutTabs(QWidget* parent) : QTabWidget(parent) { setTabBar(new LayoutTabBar(this)); }

} // namespace results
