#pragma once
// Fresh databases for tests: SQLite always, PostgreSQL when QUELLIX_TEST_PG
// names a server (libpq form: "host=… port=… user=… dbname=…"). Both backends'
// cases are always listed; without a server the PostgreSQL ones are skipped.
#include "platform/db/connection.h"
#include "support/postgres_server.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace support {

using platform::db::Backend;

std::vector<Backend> backends();
std::string backendName(const testing::TestParamInfo<Backend>& info);

struct DatabaseOptions {
    bool demoData = false;
    // SQLite in files, so that a second connection or process can share it.
    bool files = false;
    // False leaves the databases empty, for tests of the schema install itself.
    bool schema = true;
};

// A database with the schema installed (unless asked not to), removed again when this goes.
class TestDatabase {
public:
    explicit TestDatabase(Backend backend, DatabaseOptions options = {});
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const platform::db::ConnectionSettings& settings() const { return settings_; }
    std::shared_ptr<platform::db::Connection> connection() const { return connection_; }
    std::shared_ptr<platform::db::Connection> openAnother() const;

private:
    platform::db::ConnectionSettings settings_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::shared_ptr<platform::db::Connection> connection_;
    QString pgDatabase_;
};

// A deferred constraint, so that a transaction fails at its COMMIT itself:
// installCommitFault once, then provokeCommitFault inside the transaction.
void installCommitFault(platform::db::Connection& c);
void provokeCommitFault(platform::db::Connection& c);

} // namespace support
