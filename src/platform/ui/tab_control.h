#pragma once
// Tabbed pages. Click is raised for every change of the selected tab, also
// one made by the form's own code, with the tab that was selected before.
// A disabled tab cannot be chosen by the person, yet stays selected when it
// is disabled while selected (a form may lock the page it is showing).
#include <QSet>
#include <QTabWidget>

namespace platform::ui {

class TabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);

    int Tab() const { return currentIndex(); }
    void setTab(int index);
    bool TabEnabled(int index) const { return !disabled_.contains(index); }
    void setTabEnabled(int index, bool enabled);
    bool TabVisible(int index) const { return isTabVisible(index); }
    void setTabVisible(int index, bool visible) { QTabWidget::setTabVisible(index, visible); }
    QString TabCaption(int index) const { return tabText(index); }
    void setTabCaption(int index, const QString& caption) { setTabText(index, caption); }

signals:
    void Click(int previousTab);

private:
    void changed(int index);

    QSet<int> disabled_;
    int previous_ = -1;
    bool byCode_ = false;
    bool reverting_ = false;
};

} // namespace platform::ui
