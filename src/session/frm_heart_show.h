#pragma once
// The start-up splash: one picture for half a second.
#include <QDialog>

class QTimer;

namespace session {

class frmHeartShow : public QDialog {
    Q_OBJECT
public:
    explicit frmHeartShow(QWidget* parent = nullptr);
    QTimer* timer() const { return Timer1_; }
    void Timer1_Timer();

private:
    QTimer* Timer1_;
};

} // namespace session
