/*
 * Shows a window and blocks until it closes, unless something else can answer for it. showModal
 * asks in a fixed order: the script stored under the window's objectName, then the unattended
 * report, then the real display. Scripts and report are shared by the whole process and stay set
 * until replaced or cleared.
 */
#include "platform/ui/modal.h"

#include "platform/ui/window_activation.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QHash>
#include <QPointer>

namespace platform::ui {
namespace {

QHash<QString, ModalScript>& scripts()
{
    static QHash<QString, ModalScript> s;
    return s;
}

UnattendedReport& unattended()
{
    static UnattendedReport report;
    return report;
}

// Closing a plain widget ends the modal loop that shows it.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget* w, QEventLoop* loop) : QObject(w), loop_(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Hide is watched too, because a window that is merely hidden gets no Close event and the
        // loop would run on.
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
            loop_->quit();
        return false;
    }

private:
    QEventLoop* loop_;
};

} // namespace

void setModalScript(const QString& objectName, ModalScript script) { scripts().insert(objectName, std::move(script)); }

void clearModalScripts() { scripts().clear(); }

void setUnattendedReport(UnattendedReport report) { unattended() = std::move(report); }

bool reportedUnattended(const QString& what)
{
    // An empty report means a person is present, so the caller goes on to show its window.
    if (!unattended())
        return false;
    unattended()(what);
    return true;
}

int showModal(QWidget* window)
{
    const ModalActivationReturn back(window);
    if (auto it = scripts().find(window->objectName()); it != scripts().end())
        return (*it)(window);
    if (reportedUnattended(QStringLiteral("the modal window \"%1\"").arg(window->objectName())))
        return 0;
    if (auto* dialog = qobject_cast<QDialog*>(window))
        return dialog->exec();
    QPointer<QWidget> guard(window);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    QEventLoop loop;
    auto* watcher = new CloseWatcher(window, &loop);
    loop.exec();
    // The watcher points at the local loop, so it must not outlive this call. If the window is
    // already gone, it took the watcher, its child, with it.
    if (guard)
        delete watcher;
    return 0;
}

// 15 twips to the pixel at 96 dpi; Qt's device-independent pixels already
// carry the screen's scale.
constexpr double kTwipsPerPixel = 15.0;

// Rounding loses detail: 100 twips become 7 pixels, which convert back to 105 twips.
int twipsToPixels(int twips) { return qRound(twips / kTwipsPerPixel); }

int pixelsToTwips(int pixels) { return qRound(pixels * kTwipsPerPixel); }

} // namespace platform::ui
