// The window frame of the request forms: shown modal or inside the main
// window, brought to the front, and closed by their closing rules.
#include "requests/request_form_base.h"

#include "platform/ui/modal.h"
#include "session/mdi_main_menu.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace requests {

// ---- Showing and closing ----

void RequestFormBase::present(bool modal)
{
    session::MdiMainMenu* main = session::mainMenu();
    const int topNow = window_ ? window_->y() : y();
    const int top = topTwips_ ? platform::ui::twipsToPixels(*topTwips_) : topNow;
    Timer1->start();
    if (window_ && (modal || !main)) {
        window_->setWidget(nullptr);
        delete window_;
    }
    if (!modal && main) {
        if (!window_) {
            window_ = new QMdiSubWindow;
            window_->setWidget(this);
            window_->setWindowTitle(windowTitle());
            main->mdiArea()->addSubWindow(window_);
            connect(window_, &QMdiSubWindow::aboutToActivate, this, [this] { Form_Activate(); });
        }
        show();
        window_->move(0, top);
        window_->show();
        main->mdiArea()->setActiveSubWindow(window_);
        return;
    }
    if (parentWidget() != main || !isWindow())
        setParent(main, Qt::Window);
    move(main ? main->mdiArea()->mapToGlobal(QPoint(0, top)) : QPoint(0, top));
    if (modal) {
        platform::ui::showModal(this);
        return;
    }
    show();
    raise();
    activateWindow();
}

// Inside the main window the form is open while its window is, even with the main window minimised.
bool RequestFormBase::isOpen() const { return window_ ? !window_->isHidden() : isVisible(); }

void RequestFormBase::bringToFront()
{
    if (window_) {
        window_->showNormal();
        window_->raise();
        if (auto* area = window_->mdiArea())
            area->setActiveSubWindow(window_);
        return;
    }
    showNormal();
    raise();
    activateWindow();
}

bool RequestFormBase::unload() { return window_ ? window_->close() : close(); }

void RequestFormBase::closeEvent(QCloseEvent* event)
{
    if (!queryUnload()) {
        event->ignore();
        return;
    }
    Timer1->stop();
    event->accept();
    if (window_)
        window_->hide();
}

bool RequestFormBase::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && isWindow())
        Form_Activate();
    return QWidget::event(event);
}

} // namespace requests
