#pragma once
// Tabs of which some are locked against choosing: a screen reader hears a
// locked tab as disabled, where Qt's own tab bar gives every tab the state
// of the whole bar.
#include <QTabBar>
#include <QTabWidget>

namespace results {

class LayoutTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit LayoutTabBar(QWidget* parent = nullptr);
};

class LayoutTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit LayoutTabs(QWidget* parent = nullptr);
};

} // namespace results
