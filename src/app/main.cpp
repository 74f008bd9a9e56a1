#include "requests/requests_openers.h"
#include "session/mdi_main_menu.h"
#include "session/session_openers.h"
#include "session/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("QUELLIX"));
    QApplication::setApplicationName(QStringLiteral("Cardiology"));
    QApplication::setApplicationVersion(QStringLiteral(QUELLIX_VERSION));
    app.setQuitOnLastWindowClosed(false);

    session::installSessionOpeners();
    requests::installRequestOpeners();

    const auto objects = session::OutsideObjectFactory::standard();
    std::unique_ptr<session::MdiMainMenu> mainWindow;
    const auto result = session::Main(objects, [&] {
        mainWindow = std::make_unique<session::MdiMainMenu>(objects.currentUser);
        mainWindow->showMaximized();
    });
    if (result != session::StartResult::Started)
        return 0;
    return app.exec();
}
