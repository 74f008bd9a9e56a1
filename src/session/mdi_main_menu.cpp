#include "session/mdi_main_menu.h"

#include "platform/ui/msg_box.h"
#include "session/startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>

namespace session {

QString mainCaption() { return QStringLiteral("QUELLIX Cardiology v.") + QStringLiteral(QUELLIX_VERSION); }

MdiMainMenu::MdiMainMenu(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MdiMainMenu"));
    setWindowTitle(mainCaption());
    setCentralWidget(area_);
}

void MdiMainMenu::closeEvent(QCloseEvent* event)
{
    using namespace platform::ui;
    if (msgBox(QStringLiteral("Are you sure you want to exit?"), vbYesNo | vbQuestion | vbDefaultButton2) != vbYes) {
        event->ignore();
        return;
    }
    event->accept();
    releaseSession();
    // Every other window goes with the program, without its own closing questions.
    QApplication::exit(0);
}

} // namespace session
