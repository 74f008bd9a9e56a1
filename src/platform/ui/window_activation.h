#pragma once
// A window that closes gives the activation back to the window it was opened
// over, modal or not, so that the opener's shortcuts answer at once: the
// platforms differ in what they activate as a window goes, the offscreen one
// activating nothing at all.
#include <QPointer>
#include <QWidget>

namespace platform::ui {

// Once per program, for every window that closes while it is the active one;
// the application object calls it.
void installActivationReturn();

// Around a modal window's showing: its own activation may still be on its way
// as it closes, so its opener gets the activation once it has closed.
class ModalActivationReturn {
public:
    explicit ModalActivationReturn(QWidget* window);
    ~ModalActivationReturn();
    ModalActivationReturn(const ModalActivationReturn&) = delete;
    ModalActivationReturn& operator=(const ModalActivationReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> opener_;
};

} // namespace platform::ui
