#include "platform/ui/application.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // Tests never need a display; keep a developer's DISPLAY from opening windows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::ui::Application app(argc, argv);
    QApplication::setOrganizationName("QUELLIX-tests");
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
