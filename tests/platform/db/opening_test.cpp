// Opening the embedded database folder: a new one is made whole, a damaged or
// incomplete one is refused naming the file, and stale journals are tidied.
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using platform::db::Connection;
using platform::db::ConnectionSettings;
using platform::db::DbError;
using testing::HasSubstr;

namespace {

class SQLiteFolder : public testing::Test {
protected:
    // Only the path is set, and the folder is not made here, so the first open in a test starts
    // from nothing.
    SQLiteFolder() { settings_.folder = dir_.filePath(QStringLiteral("db")); }
    QString file(const QString& database) const { return QDir(settings_.folder).filePath(database + QStringLiteral(".sqlite")); }
    // Leaves a valid folder with a table in two of its databases, and lets go of the connection on
    // return so that a test may alter the files.
    void create()
    {
        auto c = Connection::open(settings_);
        c->executeDirect(QStringLiteral("CREATE TABLE Patient_Data..tbKept (Id INTEGER)"));
        c->executeDirect(QStringLiteral("CREATE TABLE Cardio..tbKept (Data TEXT)"));
        // 100 rows of 400 characters are at least 40,000 bytes, which takes cardio's file well
        // past the 12,288 bytes that the damaged page case needs.
        for (int i = 0; i < 100; ++i)
            c->execute(QStringLiteral("INSERT INTO Cardio..tbKept (Data) VALUES (?)"), {QString(400, 'x')});
    }
    // Gives the text of the error that opening throws, after checking its kind. If opening
    // succeeds it gives "opened", which then fails the caller's substring check with a readable
    // value.
    std::string refusal()
    {
        try {
            Connection::open(settings_);
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Damaged);
            return e.description().toStdString();
        }
        return "opened";
    }

    QTemporaryDir dir_;
    ConnectionSettings settings_;
};

TEST_F(SQLiteFolder, ANewFolderGetsEveryFileOwnerOnly)
{
    Connection::open(settings_);
    for (const QString& database : platform::db::hospitalDatabases()) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file(database)).constData(), &st), 0) << database.toStdString();
        EXPECT_GT(st.st_size, 0) << database.toStdString();
        // The 0777 mask drops the file type bits from st_mode, leaving the permissions alone to
        // compare.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << database.toStdString();
    }
    // Journals, master journals included, are made under an owner-only mask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // umask can only be read by setting it, hence the 0 that is put back at once. A mask of 022
    // would leave 022 here and fail, as group and others could still read.
    EXPECT_EQ(mask & 077, 077u);
    // And it opens again.
    Connection::open(settings_);
}

TEST_F(SQLiteFolder, AnIncompleteOrDamagedFolderIsRefusedNamingTheFile)
{
    struct Case {
        const char* what;
        const char* database;
        // Gets the full path of the file to spoil. An ASSERT inside one of these lambdas leaves
        // only the lambda, not the test.
        std::function<void(const QString&)> harm;
        const char* says;
    };
    const Case cases[] = {
        {"missing", "patient_data", [](const QString& f) { QFile::remove(f); }, "missing"},
        {"empty", "patient_data", [](const QString& f) { QFile(f).resize(0); }, "empty"},
        {"no database", "cardio",
         [](const QString& f) {
             QFile out(f);
             // ReadWrite keeps the existing content, so only the first 100 bytes, SQLite's file
             // header, are overwritten; WriteOnly would empty the file and test another case.
             ASSERT_TRUE(out.open(QIODevice::ReadWrite));
             out.write(QByteArray(100, 'Z'));
         },
         "damaged"},
        {"damaged page", "cardio",
         [](const QString& f) {
             QFile out(f);
             ASSERT_TRUE(out.open(QIODevice::ReadWrite));
             ASSERT_GT(out.size(), 3 * 4096);
             // Bytes 8192 to 12287 are overwritten. The size check before it keeps the write
             // inside the file, so the header and the length stay as they were.
             out.seek(2 * 4096);
             out.write(QByteArray(4096, '\xA5'));
         },
         "damaged"},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh folder, because create() opens it and would throw on the damage
        // left by the case before.
        QDir(settings_.folder).removeRecursively();
        create();
        c.harm(file(QString::fromLatin1(c.database)));
        const std::string why = refusal();
        EXPECT_THAT(why, HasSubstr(QString::fromLatin1(c.database).toStdString() + ".sqlite")) << c.what;
        EXPECT_THAT(why, HasSubstr(c.says)) << c.what;
    }
}

// A folder made before its files were stamped kept empty files for databases with no tables.
TEST_F(SQLiteFolder, AnUnstampedFolderKeepsItsEmptyFilesAndIsStampedOnce)
{
    create();
    // The connection is a temporary that ends with this statement, so it is gone before the file
    // is cut below. Here main is cardio's file.
    Connection::open(settings_)->executeDirect(QStringLiteral("PRAGMA main.application_id = 0"));
    QFile(file(QStringLiteral("laboratory"))).resize(0);
    Connection::open(settings_);
    // With the stamp cleared, the empty file is accepted and filled at opening. That same opening
    // stamps the folder again, which is why the same cut is refused next time.
    EXPECT_GT(QFileInfo(file(QStringLiteral("laboratory"))).size(), 0);
    QFile(file(QStringLiteral("laboratory"))).resize(0);
    EXPECT_THAT(refusal(), HasSubstr("empty: ")) << "stamped now, an empty file is a lost one";
}

TEST_F(SQLiteFolder, AStaleMasterJournalIsRemovedAtOpening)
{
    create();
    const QString stale = file(QStringLiteral("cardio")) + QStringLiteral("-mj4F2A9C11");
    QFile f(stale);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file(QStringLiteral("billing")).toUtf8());
    // Closing flushes the text, so the file is complete on disk before the folder is opened.
    f.close();
    auto c = Connection::open(settings_);
    EXPECT_FALSE(QFile::exists(stale));
    // The full count shows that tidying the journal cost cardio none of its rows.
    EXPECT_EQ(c->query(QStringLiteral("SELECT COUNT(*) AS n FROM Cardio..tbKept")).first().integer(u"n"), 100);
}

// The folder above `path` that an account of no group of its own cannot
// pass through, if any.
std::optional<QString> closedToOthers(const QString& path)
{
    // The walk starts at the parent, so path itself is not checked; the test opens that one up
    // later. For /tmp/x it looks at /tmp and then at /.
    for (QDir at = QFileInfo(path).absoluteDir();; at.cdUp()) {
        struct stat st {};
        // A folder that cannot be examined counts as closed. Only the execute bit for others
        // matters, since that is what lets an account pass through.
        if (::stat(QFile::encodeName(at.absolutePath()).constData(), &st) != 0 || !(st.st_mode & S_IXOTH))
            return at.absolutePath();
        if (at.isRoot())
            return std::nullopt;
    }
}

TEST_F(SQLiteFolder, AFolderThisUserCannotWriteOpensForReadingAndSaysWhySavesAreRefused)
{
    using P = QFile::Permission;
    const auto readable = P::ReadOwner | P::ReadGroup | P::ReadOther;
    const auto enterable = readable | P::ExeOwner | P::ExeGroup | P::ExeOther;
    QString worker = QStringLiteral(QUELLIX_BINARY_DIR "/tests/quellix_db_worker");
    // Root writes anywhere: the workstation's user is then an ordinary one,
    // who runs a copy of the worker from the test's folder, since the build
    // folder may be closed to other accounts (a home folder).
    const bool root = ::getuid() == 0;
    if (root) {
        if (const auto closed = closedToOthers(dir_.path()))
            GTEST_SKIP() << "the account 'nobody' cannot pass through " << closed->toStdString()
                         << ", where the test keeps the database and the worker; set TMPDIR to a folder open to other accounts";
        const QString copy = dir_.filePath(QStringLiteral("quellix_db_worker"));
        ASSERT_TRUE(QFile::copy(worker, copy)) << worker.toStdString();
        QFile::setPermissions(copy, enterable);
        worker = copy;
    }
    create();
    // QTemporaryDir makes its folder for the owner alone, so others must be let in. The owner
    // keeps write permission here so the folder can be cleaned up.
    QFile::setPermissions(dir_.path(), enterable | P::WriteOwner);
    // Write permission goes only after create(), which has to make files in this folder.
    QFile::setPermissions(settings_.folder, enterable);
    for (const QString& database : platform::db::hospitalDatabases())
        QFile::setPermissions(file(database), readable);
    QStringList command{worker, QStringLiteral("readonly"), settings_.folder, QStringLiteral("Cardio..tbKept")};
    if (root)
        command = QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")} + command;
    QProcess run;
    // start takes the arguments by reference, so it sees the list after takeFirst has removed the
    // program, whichever argument is evaluated first.
    run.start(root ? QStringLiteral("runuser") : command.takeFirst(), command);
    ASSERT_TRUE(run.waitForFinished(30000));
    // Write permission returns before the checks below, so that a failure there still leaves a
    // folder QTemporaryDir can delete.
    QFile::setPermissions(settings_.folder, enterable | P::WriteOwner);
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    // The worker prints one value a line: the row count, the error kind of a save as a number, its
    // message, and the error kind of a lone write.
    const QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split('\n');
    ASSERT_GE(lines.size(), 4) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("100")) << "it reads";
    EXPECT_EQ(lines[1].toInt(), int(DbError::Kind::ReadOnly));
    EXPECT_THAT(lines[2].toStdString(), HasSubstr("can only be read by this user: saves are refused"));
    EXPECT_EQ(lines[3].toInt(), int(DbError::Kind::ReadOnly)) << "a write outside a save is refused as read-only too";
    // Still 100 rows, so neither refused write left anything behind.
    EXPECT_EQ(Connection::open(settings_)->query(QStringLiteral("SELECT COUNT(*) AS n FROM Cardio..tbKept")).first().integer(u"n"), 100);
}

} // namespace
