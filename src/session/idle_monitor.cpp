/*
 * Notes the tick count of the latest key, mouse, wheel, pen or touch event seen by an
 * application-wide filter, from which the idle time is worked out on request.
 */
#include "session/idle_monitor.h"

#include <QCoreApplication>
#include <QEvent>

namespace session {

IdleMonitor::IdleMonitor(QObject* parent) : QObject(parent)
{
    clock_.start();
    // The cut to 32 bits wraps after about 49.7 days. With the last input at 4294967290 and now at
    // 10, the subtraction still gives 16.
    ticks_ = [this] { return quint32(clock_.elapsed()); };
    lastInput_ = ticks_();
    QCoreApplication::instance()->installEventFilter(this);
}

IdleMonitor::~IdleMonitor()
{
    // The application object may already be gone when the monitor is destroyed.
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void IdleMonitor::setTickSource(TickSource ticks)
{
    ticks_ = std::move(ticks);
    // Counts from two sources cannot be compared, so idle time starts again from zero.
    lastInput_ = ticks_();
}

bool IdleMonitor::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TabletPress:
    case QEvent::TouchBegin:
        lastInput_ = ticks_();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace session
