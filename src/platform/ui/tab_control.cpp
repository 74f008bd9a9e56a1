/*
 * Lets Qt switch tabs first and then, in changed, either reports the switch through Click or
 * reverts it when the person picked a disabled tab.
 */
#include "platform/ui/tab_control.h"

#include <QTabBar>

namespace platform::ui {

TabControl::TabControl(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &TabControl::changed);
}

void TabControl::setTab(int index)
{
    if (index < 0 || index >= count())
        return;
    // currentChanged arrives during setCurrentIndex, so the flag lets code select even a disabled
    // tab.
    byCode_ = true;
    setCurrentIndex(index);
    byCode_ = false;
}

void TabControl::setTabEnabled(int index, bool enabled)
{
    if (index < 0 || index >= count())
        return;
    enabled ? void(disabled_.remove(index)) : void(disabled_.insert(index));
    tabBar()->setTabTextColor(index, enabled ? QColor() : palette().color(QPalette::Disabled, QPalette::WindowText));
    if (QWidget* page = widget(index))
        page->setEnabled(enabled);
}

void TabControl::changed(int index)
{
    if (reverting_)
        return;
    if (!byCode_ && disabled_.contains(index) && previous_ >= 0) {
        // Going back raises currentChanged again; the flag keeps that from emitting Click.
        reverting_ = true;
        setCurrentIndex(previous_);
        reverting_ = false;
        return;
    }
    const int previous = previous_;
    previous_ = index;
    if (previous >= 0)
        emit Click(previous);
}

} // namespace platform::ui
