/*
 * Shows the session's current report in a maximised window, or prints it directly. The first show
 * event triggers load(), which reads the two options, so setting them later has no effect.
 */
#include "session/frm_report_viewer.h"

#include "platform/report/report_view.h"
#include "platform/ui/handler_guard.h"
#include "session/session.h"

#include <QTimer>
#include <QVBoxLayout>

namespace session {

frmReportViewer::frmReportViewer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReportViewer"));
    setWindowTitle(QStringLiteral("VIEW REPORT"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    // The viewer always fills the window, however it is sized.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    crViewer1 = new platform::report::ReportView(this);
    crViewer1->setObjectName(QStringLiteral("crViewer1"));
    layout->addWidget(crViewer1);
    resize(1000, 750);
    setWindowState(Qt::WindowMaximized);
}

void frmReportViewer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Show events come again, for instance after a restore, and must not load or print twice. The
    // flag is set before load() so that a show event arriving during the load is ignored too.
    if (!loaded_) {
        loaded_ = true;
        load();
    }
}

void frmReportViewer::load()
{
    bool printed = true;
    const bool ran = platform::ui::guarded([&] {
        crViewer1->setReportSource(state().gReport);
        crViewer1->setZoom(1);
        crViewer1->setDisplayGroupTree(showGroupTree_);
        crViewer1->setEnableGroupTree(showGroupTree_);
        if (!directPrint_)
            crViewer1->viewReport();
        else
            printed = crViewer1->printReport();
    });
    // In preview mode printed stays true, so only an error closes the window. The reject is queued
    // because this code still runs inside showEvent.
    if (!ran || !printed)
        // The clerk has been told; an empty window would only stand in the way.
        QTimer::singleShot(0, this, &QDialog::reject);
}

void frmReportViewer::done(int result)
{
    state().gReport.reset();
    QDialog::done(result);
}

} // namespace session
