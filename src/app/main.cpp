#include "session/mdi_main_menu.h"
#include "session/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("QUELLIX"));
    QApplication::setApplicationName(QStringLiteral("Cardiology"));
    QApplication::setApplicationVersion(QStringLiteral(QUELLIX_VERSION));
    app.setQuitOnLastWindowClosed(false);

    std::unique_ptr<session::MdiMainMenu> mainWindow;
    const auto result = session::Main(session::OutsideObjectFactory::standard(), [&] {
        mainWindow = std::make_unique<session::MdiMainMenu>();
        mainWindow->showMaximized();
    });
    if (result != session::StartResult::Started)
        return 0;
    return app.exec();
}
