#pragma once
// What one backend does for a connection: open it, begin and end its
// transactions, and keep whatever state its session holds. The connection
// runs the statements; each backend's session is in a file of its own.
#include "platform/db/connection.h"

namespace platform::db {

// A text holding a NUL is refused before anything is sent, on either backend.
void refuseNul(const QVariantList& params, const QString& sql);

class Session {
public:
    explicit Session(Connection& connection) : c_(connection) {}
    virtual ~Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    virtual void open() = 0;
    // Before the driver closes the connection.
    virtual void close() noexcept {}
    virtual QString serverName() const = 0;
    virtual QString userName() const = 0;
    // Makes `database` (lower case) the one unqualified names mean.
    virtual void useDatabase(const QString& database) = 0;

    // Before any statement runs: the session is as the connection left it.
    virtual void check() {}
    // The statement that runs `sql` now; runEnded() follows once its answer is read.
    virtual KeptStatement& statement(const QString& sql) = 0;
    virtual void runEnded() noexcept {}
    virtual QVariant bindable(const QVariant& value) const { return value; }
    virtual void startStatementClock() {}
    // Throws the failure of a statement that the time limit stopped.
    virtual void throwIfOverTime(const QString&) const {}
    virtual Rows querySingle(const QString& sql, const QVariantList& params) { return c_.query(sql, params); }

    // Whether a write is sent without waiting for its answer (see Connection::execute), by send().
    virtual bool defers() const { return false; }
    virtual void send(const QString&, const QVariantList&, const std::shared_ptr<Affected::Slot>&) {}
    virtual void readPipeline() {}
    virtual void dropPipeline() noexcept {}
    virtual void openBatch() {}
    virtual void closeBatch() {}

    // Forgets what the session keeps beside the driver's statements;
    // `held`: the server still holds them.
    virtual void forgetKept(bool) {}
    // Whether the driver's statements forgotten in a transaction must live until it ends.
    virtual bool retiresInTransaction() const { return false; }
    // Outside a transaction: releases what was forgotten inside one.
    virtual void release() noexcept { c_.statements_.releaseRetired(); }

    virtual bool mayReopen() const { return false; }
    virtual void reopen() {}
    // A failed statement aborts the open transaction.
    virtual bool failureAbortsTransaction() const { return false; }

    // Begins the outermost transaction; answers the server's time where it read it.
    virtual std::optional<QDateTime> begin(bool read) = 0;
    // Read-only mode, for the outermost transaction or a savepoint.
    virtual void enterReadOnly(bool outermost) = 0;
    virtual void leaveReadOnly() {}
    virtual void commit() = 0;
    virtual QString clockQuery() const = 0;
    virtual void keepPlans() {}
    virtual void limitStatementTime(int milliseconds) = 0;
    virtual void liftStatementLimit() noexcept {}
    // A savepoint ended; the transaction is `depth` levels deep again.
    virtual void levelEnded(int) noexcept {}

protected:
    Connection& c_;
};

} // namespace platform::db
