#pragma once
// A PostgreSQL server session: its search path and workstation key, the
// statements it keeps under names of its own, and the pipeline a save's
// writes stream into.
#include "platform/db/session.h"

#include <QByteArray>
#include <QHash>

namespace platform::db {

class PgSession final : public Session {
public:
    using Session::Session;

    void open() override;
    QString serverName() const override { return c_.settings_.host; }
    QString userName() const override { return c_.settings_.user; }
    void useDatabase(const QString& database) override;
    void check() override;
    KeptStatement& statement(const QString& sql) override;
    Rows querySingle(const QString& sql, const QVariantList& params) override;

    bool defers() const override;
    void send(const QString& sql, const QVariantList& params, const std::shared_ptr<Affected::Slot>& slot) override;
    void readPipeline() override;
    void dropPipeline() noexcept override;
    void openBatch() override { ++batches_; }
    void closeBatch() override { --batches_; }

    void forgetKept(bool held) override;
    bool retiresInTransaction() const override { return true; }
    void release() noexcept override;
    bool mayReopen() const override { return !reopening_; }
    void reopen() override;
    bool failureAbortsTransaction() const override { return true; }

    std::optional<QDateTime> begin(bool read) override;
    void enterReadOnly(bool outermost) override;
    void commit() override;
    QString clockQuery() const override { return QStringLiteral("SELECT LOCALTIMESTAMP"); }
    void keepPlans() override;
    void limitStatementTime(int milliseconds) override;

private:
    // Rows held by a RowBatch and sent together, in the order they were written.
    struct HeldRows {
        std::vector<std::pair<QString, QVariantList>> inOrder;
    };
    // An answer the server owes the pipeline: a statement's (with the slot
    // of its count) or the preparing of a text first seen (its key). A
    // statement of held rows also carries each row's slot and its whole send.
    struct Waiting {
        QString sql;
        std::shared_ptr<Affected::Slot> slot;
        QByteArray prepared;
        // The key of the kept statement it runs, if it runs one.
        QByteArray runs;
        std::vector<std::shared_ptr<Affected::Slot>> rows;
        std::shared_ptr<const HeldRows> held;
    };
    // The rows of one INSERT text held by a RowBatch.
    struct Held {
        QString sql;
        QString head;  // INSERT INTO … (…) VALUES
        QString tuple; // (?, ?, …)
        std::vector<QVariantList> params;
        std::vector<std::shared_ptr<Affected::Slot>> counts;
    };

    void startServerSession();
    void nameWorkstation();
    // A name for a kept statement that no other server session and no
    // earlier client of this one has used.
    QByteArray newStatementName();
    // Forgets what a failure showed stale (see Connection::forgetStale): the
    // kept statement of `key`, or all of them. Those the server still holds
    // are deallocated, once no transaction is open.
    bool forgetStale(const DbError& e, const QByteArray& key);
    void forgetKept(const QByteArray& key);
    bool hold(const QString& sql, const QVariantList& params, const std::shared_ptr<Affected::Slot>& slot);
    void sendHeld();
    DbError nameFailedRow(const HeldRows& held, const DbError& failure);
    void pipe(const QString& sql, const QVariantList& params, std::shared_ptr<Affected::Slot> slot,
              std::vector<std::shared_ptr<Affected::Slot>> rows = {}, std::shared_ptr<const HeldRows> held = nullptr);
    void forgetUnsent() noexcept;
    void commitPiped();
    QDateTime beginOnServer();

    // The writes of the open save sent in one pipeline, whose answers wait to be read.
    std::vector<Waiting> waiting_;
    bool piping_ = false;
    // The writes not sent, because sending one before them failed.
    std::vector<std::shared_ptr<Affected::Slot>> unsent_;
    // The first failure met while sending them, thrown when they are read.
    std::optional<DbError> pipeFailure_;
    // The server's names of the statements the pipeline and single reads
    // prepared, by text and value types; they live as long as the server's session.
    QHash<QByteArray, QByteArray> pipelined_;
    quint64 pipelineNames_ = 0;
    // Unique to the server session: its process id and a random key.
    QByteArray statementPrefix_;
    // The kept statement a save's BEGIN runs to read the server's clock; it
    // fails where the session lost its kept statements, before the save has
    // written anything.
    QByteArray clockName_;
    // Forgotten inside a transaction: the names to deallocate, once it ends
    // (the server refuses a DEALLOCATE in an aborted transaction).
    std::vector<QByteArray> toDeallocate_;
    // The open RowBatch scopes, and the rows they hold, by text in the order first written.
    int batches_ = 0;
    std::vector<Held> held_;
    std::shared_ptr<HeldRows> heldOrder_;
    bool reopening_ = false;
    // The application name this session set, as the server reported it back.
    QByteArray marker_;
    bool restoring_ = false;
};

} // namespace platform::db
