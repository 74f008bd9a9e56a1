#pragma once
// One database connection over either backend: bound statements, procedure
// calls, row updates, counters and transactions, all on the same session.
#include "platform/db/error.h"
#include "platform/db/names.h"
#include "platform/db/rows.h"
#include "platform/db/statement_cache.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

namespace platform::db {

class Connection;
class Session;

// The rows a statement changed. Inside a save on the server, a write's answer
// is read with the answers of the save's other writes; reading the count
// reads them first, so a caller sees the same number either way.
class Affected {
public:
    operator int() const;

private:
    friend class Connection;
    friend class Session;
    friend class PgSession;
    struct Slot {
        int count = 0;
        bool sent = false;
        Connection* owner = nullptr; // while the statement waits to be sent
    };
    explicit Affected(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
    std::shared_ptr<Slot> slot_;
};

// The key of this running program, drawn once when it starts: what a print
// stages is kept apart from every other workstation's, and from what a
// program killed before it stopped left behind.
QString thisWorkstationKey();

struct ConnectionSettings {
    Backend backend = Backend::SQLite;
    // SQLite: the folder that holds one file per hospital database; empty keeps them in memory.
    QString folder;
    // PostgreSQL: the server (host name or socket folder), port, database user and database.
    // The password, when one is needed, comes from the user's libpq password file.
    QString host;
    int port = 5432;
    QString user;
    QString database;
    // SQLite: how long a statement waits for another workstation's lock.
    int busyTimeoutMs = 15000;
    // What the connection's Cardio..vwThisWorkstation answers. Every
    // connection of one program carries the same key, so a report read on
    // the current user's connection sees what the shared one staged.
    QString workstationKey = thisWorkstationKey();

    // "host=… port=… user=… dbname=…", the libpq form.
    static ConnectionSettings fromConnInfo(const QString& conninfo);
    static ConnectionSettings inMemory() { return {}; }
    // The connection's description, never with a password in it.
    QString describe() const;
};

class Connection {
public:
    static std::shared_ptr<Connection> open(const ConnectionSettings& settings);
    // The open connection of this program that a connection string names, if any.
    static std::shared_ptr<Connection> findOpen(const QString& connectionString);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Backend backend() const { return settings_.backend; }
    const ConnectionSettings& settings() const { return settings_; }
    QString connectionString() const { return settings_.describe(); }
    QString serverName() const;
    QString userName() const;
    QString databaseName() const { return defaultDatabase_; }
    const QString& defaultDatabase() const { return defaultDatabase_; }
    void setDefaultDatabase(const QString& database);

    // Statements with "?" placeholders; every value is bound, never spliced.
    Rows query(const QString& sql, const QVariantList& params = {});
    // On the server, inside the outermost level of a write transaction, the
    // statement goes out in the save's pipeline without waiting for its
    // answer; the answers are read before the next statement that reads, a
    // savepoint, or with the commit, and a failure then fails that step with
    // the DbError of the statement that failed. Inside a savepoint, and on
    // SQLite, it runs and answers at once.
    Affected execute(const QString& sql, const QVariantList& params = {});
    // One statement that the database itself holds to a single command, for
    // text the program did not write (a report's query): a second statement
    // hidden in it is refused, never run.
    Rows querySingle(const QString& sql, const QVariantList& params = {});
    // Runs a statement without preparing it (schema changes).
    void executeDirect(const QString& sql);
    // A stored procedure by any spelling of its qualified name.
    Rows call(const QString& procedure, const QVariantList& args = {});

    // UPDATE table SET fields WHERE key; answers the rows changed.
    Affected updateRow(const QString& table, const QVariantMap& key, const QVariantMap& fields);
    // Updates row `row` of a procedure's result through the table and key it names.
    Affected updateRow(const Rows& rows, int row, const QVariantMap& fields);

    // Draws the next `count` values of a named counter in one statement and
    // answers the first; two sessions never draw the same one.
    qint64 nextCounter(const QString& name, int count = 1);
    // The server's clock (local time), unless a test pinned it.
    QDateTime serverNow();
    void pinServerClock(const QDateTime& moment) { pinnedNow_ = moment; }
    void unpinServerClock() { pinnedNow_.reset(); }

    // Write work takes the write lock at BEGIN; read work begins deferred and
    // read-only, so it never holds up another workstation's save.
    enum class TransactionMode { Write, Read };
    void beginTrans(TransactionMode mode = TransactionMode::Write);
    // A COMMIT that fails rolls the whole transaction back before it throws.
    void commitTrans();
    void rollbackTrans();
    int transactionDepth() const { return depth_; }
    // Counts the outermost transactions begun, so a guard knows its own.
    quint64 transactionSerial() const { return serial_; }
    // Inside a transaction: until the level it is set in ends, any one
    // statement that runs longer than this (0: no bound) is stopped and
    // fails. The server's statement time-out; on SQLite the driver's
    // progress handler, which looks at the clock as the statement runs.
    void limitStatementTime(int milliseconds);
    // Inside a transaction: until it ends, the server plans each statement
    // once for any of its values and keeps that plan, for reads by a key
    // that cost the same whatever the key (PostgreSQL; SQLite plans nothing
    // by value).
    void keepPlans();

    // Sends the statements that wait, so that work on the driver itself sees them.
    QSqlDatabase& raw();

private:
    friend class Affected;
    friend class RowBatch;
    friend class Session;
    friend class PgSession;
    friend class LiteSession;
    explicit Connection(ConnectionSettings settings);
    Rows run(const QString& sql, const QVariantList& params, int* affected);
    void readPipeline();
    // Forgets the kept statements that a failure showed stale, so that the
    // next run prepares them afresh; answers whether the failure was of that kind.
    bool forgetStale(const DbError& e, const QString& sql);
    void forgetStatement(const QString& sql);
    // Every kept statement; `held` says whether the server still holds them.
    void forgetAllStatements(bool held);
    void releaseForgotten() noexcept;
    bool mayReopen(const DbError& e, int attempt) const;
    void endTransaction();
    void noteFailure();
    void leaveReadOnly();
    void abandonTransaction() noexcept;

    ConnectionSettings settings_;
    QString name_;
    QSqlDatabase db_;
    QString defaultDatabase_ = QStringLiteral("CARDIO");
    StatementCache statements_;
    std::unique_ptr<Session> session_;
    int depth_ = 0;
    // A statement of the open transaction failed, so the server aborted it.
    bool aborted_ = false;
    quint64 serial_ = 0;
    // The depth whose guard made the transaction read-only (0: none).
    int readLevel_ = 0;
    std::optional<QDateTime> pinnedNow_;
    // The server's time read in the open transaction: every statement of one
    // save carries the same moment, as the server's own transaction time does.
    std::optional<QDateTime> transactionNow_;
};

// While it lives, the single-row INSERT … VALUES statements that the save
// on the server writes are held, and go out as one multi-row INSERT per
// statement text, a few dozen rows at a time and before anything else the
// save sends: what a save writes row by row to one table costs the server a
// statement or two. Should one of
// them fail, its rows are tried again one by one in the order written, so
// the failure names the row's own statement as if it had gone alone. On
// SQLite, and outside the save's outermost level, it changes nothing.
class RowBatch {
public:
    explicit RowBatch(Connection& connection);
    ~RowBatch();
    RowBatch(const RowBatch&) = delete;
    RowBatch& operator=(const RowBatch&) = delete;

private:
    Connection& connection_;
};

// Rolls back unless committed; nested guards become savepoints. A guard
// counts as closed only once its commit succeeded.
class Transaction {
public:
    using Mode = Connection::TransactionMode;
    explicit Transaction(Connection& connection, Mode mode = Mode::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    void rollback();

private:
    // False once a failed commit (its own or a nested one) rolled the work back.
    bool live() const;

    Connection& connection_;
    int level_;
    quint64 serial_ = 0;
    bool open_ = true;
};

} // namespace platform::db
