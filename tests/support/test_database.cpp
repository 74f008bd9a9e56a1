/*
 * Gives each TestDatabase a database of its own and takes it away again. The constructor settles
 * settings_ first, creating the PostgreSQL database if one is needed, then opens the shared
 * connection and installs schema and demo data through it; openAnother starts from the same
 * settings. The two commit-fault helpers work on whatever connection the caller passes.
 */
#include "support/test_database.h"

#include "server/schema.h"

#include <QAtomicInt>
#include <QCoreApplication>

namespace support {

using platform::db::Connection;
using platform::db::ConnectionSettings;

std::vector<Backend> backends() { return {Backend::SQLite, Backend::PostgreSQL}; }

std::string backendName(const testing::TestParamInfo<Backend>& info)
{
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

namespace {
ConnectionSettings serverSettings()
{
    return ConnectionSettings::fromConnInfo(qEnvironmentVariable("QUELLIX_TEST_PG"));
}
} // namespace

TestDatabase::TestDatabase(Backend backend, DatabaseOptions options)
{
    // A PostgreSQL case without a server is already skipped (tests/support/main.cpp);
    // its fixture is still built before the skip takes effect.
    if (!serverNamed())
        backend = Backend::SQLite;
    if (backend == Backend::SQLite) {
        if (options.files) {
            folder_ = std::make_unique<QTemporaryDir>();
            settings_.folder = folder_->path() + QStringLiteral("/db");
        }
    } else {
        static QAtomicInt counter;
        // Process id and counter keep names apart between test programs and within one: process
        // 4711 makes quellix_t4711_0, then quellix_t4711_1.
        pgDatabase_ = QStringLiteral("quellix_t%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
        auto admin = Connection::open(serverSettings());
        admin->executeDirect(QStringLiteral("CREATE DATABASE %1").arg(pgDatabase_));
        settings_ = serverSettings();
        settings_.database = pgDatabase_;
    }
    connection_ = Connection::open(settings_);
    if (options.schema)
        server::installSchema(*connection_);
    if (options.demoData)
        server::installDemoData(*connection_);
}

TestDatabase::~TestDatabase()
{
    // A test may still hold a copy of this pointer, so the reset need not close the session; FORCE
    // below ends any session that would block the drop.
    connection_.reset();
    if (!pgDatabase_.isEmpty()) {
        try {
            auto admin = Connection::open(serverSettings());
            admin->executeDirect(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgDatabase_));
        } catch (const std::exception&) {
            // The throw-away server goes with the run.
        }
    }
}

std::shared_ptr<Connection> TestDatabase::openAnother() const { return Connection::open(settings_); }

void installCommitFault(Connection& c)
{
    // SQLite can defer a foreign key but not a UNIQUE rule, hence the parent table, which stays
    // empty.
    if (c.backend() == Backend::SQLite) {
        c.executeDirect(QStringLiteral("CREATE TABLE Station..tbFaultParent (Id INTEGER PRIMARY KEY)"));
        c.executeDirect(QStringLiteral("CREATE TABLE Station..tbFault (Id INTEGER REFERENCES tbFaultParent (Id) DEFERRABLE INITIALLY DEFERRED)"));
        c.executeDirect(QStringLiteral("PRAGMA foreign_keys = ON"));
    } else
        c.executeDirect(QStringLiteral("CREATE TABLE Station..tbFault (Id INTEGER UNIQUE DEFERRABLE INITIALLY DEFERRED)"));
}

void provokeCommitFault(Connection& c)
{
    // Two equal ids with no parent: a unique and a foreign key rule, both checked at COMMIT.
    c.execute(QStringLiteral("INSERT INTO Station..tbFault (Id) VALUES (1), (1)"));
}

} // namespace support
