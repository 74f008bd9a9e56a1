#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "postgres_server.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

// Every backend's cases are listed whether or not a server is there, so that a
// count of tests never hides one; without a server they are skipped, saying why.
class SkipWithoutServer : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        if (!support::serverNamed() && QByteArray(test.name()).endsWith("PostgreSQL"))
            GTEST_SKIP() << support::kNoServer;
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Tests never need a display; keep a developer's DISPLAY from opening windows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nor the user's data and settings folders: a workstation database left
    // there by a run of the program would answer where a test expects none.
    QTemporaryDir home;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(name, (home.path() + '/' + QLatin1String(name)).toLocal8Bit());
    platform::ui::Application app(argc, argv);
    QApplication::setOrganizationName("QUELLIX-tests");
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SkipWithoutServer);
    // Nobody is at the screen: a window a test did not script fails it instead of waiting.
    platform::ui::setUnattendedReport([](const QString& what) {
        ADD_FAILURE() << "Nobody answers " << what.toStdString() << ": the test did not script it.";
    });
    return RUN_ALL_TESTS();
}
