#include "session/workstation_database.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The embedded database: made on first start with the schema and demo data,
// private to its owner, and left as it is by later starts.
TEST(EmbeddedDatabase, FirstStartCreatesPrivateFilesWithDemoDataOnce)
{
    QTemporaryDir dir;
    platform::db::ConnectionSettings settings;
    settings.folder = dir.filePath(QStringLiteral("database"));
    {
        auto c = session::openWorkstationDatabase(settings);
        EXPECT_EQ(c->query(QStringLiteral("SELECT * FROM Cardio..tbHospitalInfo")).size(), 1);
    }
    auto again = session::openWorkstationDatabase(settings);
    EXPECT_EQ(again->query(QStringLiteral("SELECT * FROM Cardio..tbHospitalInfo")).size(), 1);

    EXPECT_EQ(QFileInfo(settings.folder).permissions() & 0x0077, 0) << "folder open to others";
    for (const QString& database : platform::db::hospitalDatabases()) {
        const QFileInfo file(settings.folder + '/' + database + QStringLiteral(".sqlite"));
        ASSERT_TRUE(file.exists()) << database.toStdString();
        EXPECT_EQ(file.permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser) << database.toStdString();
    }
}
