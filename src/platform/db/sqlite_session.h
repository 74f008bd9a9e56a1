#pragma once
// An SQLite session: the folder of files attached under the hospital's
// database names, the functions the program adds to it, and its reads of a
// table's layout.
#include "platform/db/session.h"

#include <QDeadlineTimer>
#include <QHash>
#include <vector>

struct sqlite3_stmt;

namespace platform::db {

class LiteSession final : public Session {
public:
    using Session::Session;
    ~LiteSession() override;

    void open() override;
    void close() noexcept override;
    QString serverName() const override { return QStringLiteral("(local)"); }
    QString userName() const override { return qEnvironmentVariable("USER"); }
    // Every name resolves through the attached files.
    void useDatabase(const QString&) override {}
    KeptStatement& statement(const QString& sql) override;
    void runEnded() noexcept override;
    QVariant bindable(const QVariant& value) const override;
    void forgetKept(bool) override { layoutReads_.clear(); }
    void startStatementClock() override;
    void throwIfOverTime(const QString& sql) const override;

    std::optional<QDateTime> begin(bool read) override;
    void enterReadOnly(bool outermost) override;
    void leaveReadOnly() override;
    void commit() override;
    QString clockQuery() const override { return QStringLiteral("SELECT datetime('now', 'localtime')"); }
    void limitStatementTime(int milliseconds) override;
    void liftStatementLimit() noexcept override;
    void levelEnded(int depth) noexcept override;

private:
    void removeStaleMasterJournals();

    // The folder or a file of it is not writable for this user.
    bool readOnlyFolder_ = false;
    // A read of a table's layout ("*"), kept with the files it reads and,
    // for each, the count of its schema's changes when it was prepared.
    struct LayoutRead {
        KeptStatement statement;
        std::vector<std::pair<int, int>> files;
        // A SELECT, which outside a transaction runs in a read of its own.
        bool read = false;
    };
    // The files (by SQLite's index) whose tables a statement reads.
    std::vector<int> filesRead(const QString& sql);
    // The version of the file's schema, which every change of it by any
    // connection moves on.
    int schemaVersion(int file);
    // This connection's copy of the file's schema, reloaded where another
    // connection changed it, so that a statement is prepared of the tables
    // as they are.
    void reloadSchema(int file);
    void step(sqlite3_stmt*& kept, const char* sql);

    // A read of a table's layout runs in a read transaction of its own,
    // under whose lock no other connection can change the layout between
    // the schema's check and the statement's run.
    bool ownRead_ = false;
    QHash<QString, LayoutRead> layoutReads_;
    // Per file, the read of its schema's version: not the count of a
    // statement's preparations, since a flag pragma (query_only, set around
    // every print) expires every statement, and each read of a layout would
    // be prepared again as if its tables had changed.
    std::vector<sqlite3_stmt*> schemaVersions_;
    // Per file, a statement of its schema alone, which SQLite prepares
    // again, reloading that schema, as it runs after another connection
    // changed it.
    std::vector<sqlite3_stmt*> schemaChecks_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    // The time limit of one statement, the level that set it, and when the
    // running statement is due to stop.
    int statementLimitMs_ = 0;
    int statementLimitLevel_ = 0;
    QDeadlineTimer statementDeadline_;
};

} // namespace platform::db
