#pragma once
// How long the program has gone without keyboard or mouse input, to any of
// its windows.
#include <QElapsedTimer>
#include <QObject>
#include <functional>

namespace session {

class IdleMonitor : public QObject {
    Q_OBJECT
public:
    // A millisecond tick count that wraps at 32 bits; tests give their own.
    using TickSource = std::function<quint32()>;
    explicit IdleMonitor(QObject* parent = nullptr);
    ~IdleMonitor() override;

    void setTickSource(TickSource ticks);
    // Unsigned arithmetic, so a wrap of the tick count between input and now does no harm.
    quint32 idleMilliseconds() const { return ticks_() - lastInput_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer clock_;
    TickSource ticks_;
    quint32 lastInput_ = 0;
};

} // namespace session
