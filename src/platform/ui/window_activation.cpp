#include "platform/ui/window_activation.h"

#include <QApplication>
#include <QEvent>

namespace platform::ui {
namespace {

constexpr auto kOpener = "quellixOpener";

// The window active when a window showed, kept by the window itself.
class Opener : public QObject {
public:
    Opener(QWidget* window, QWidget* opener) : QObject(window), opener(opener) { setObjectName(QLatin1String(kOpener)); }
    QPointer<QWidget> opener;
};

Opener* keptOpener(QWidget* window)
{
    return static_cast<Opener*>(window->findChild<QObject*>(QLatin1String(kOpener), Qt::FindDirectChildrenOnly));
}

// The window active as `window` opens: the one it goes back to.
QWidget* openerOf(QWidget* window)
{
    QWidget* active = QApplication::activeWindow();
    return active == window ? nullptr : active;
}

// Only where the activation went away from the opener: an opener that is
// active still is left as it is.
void giveBack(QWidget* opener, QWidget* window)
{
    if (!opener || opener == window || !opener->isVisible() || QApplication::activeWindow() == opener)
        return;
    QApplication::setActiveWindow(opener);
    opener->activateWindow();
}

bool isOwnWindow(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return w->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet);
}

class ActivationReturn : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !isOwnWindow(window))
            return false;
        Opener* kept = keptOpener(window);
        if (event->type() == QEvent::Show) {
            if (kept)
                kept->opener = openerOf(window);
            else
                new Opener(window, openerOf(window));
        } else if (kept && QApplication::activeWindow() == window) {
            giveBack(kept->opener, window);
        }
        return false;
    }
};

} // namespace

void installActivationReturn()
{
    static const bool installed = (qApp->installEventFilter(new ActivationReturn(qApp)), true);
    Q_UNUSED(installed);
}

ModalActivationReturn::ModalActivationReturn(QWidget* window) : window_(window), opener_(openerOf(window)) {}

ModalActivationReturn::~ModalActivationReturn() { giveBack(opener_, window_); }

} // namespace platform::ui
