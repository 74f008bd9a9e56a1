/*
 * Passes event delivery through guarded, so notify returns false when a failure cut the delivery
 * short, and installs two program-wide behaviours once QApplication exists.
 */
#include "platform/ui/application.h"

#include "platform/ui/combo_accessible.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/window_activation.h"

namespace platform::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    installComboAccessibility();
    installActivationReturn();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace platform::ui
