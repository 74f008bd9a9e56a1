#pragma once
// An SQLite session: the folder of files attached under the hospital's
// database names, the functions the program adds to it, and its reads of a
// table's layout.
#include "platform/db/session.h"

#include <QDeadlineTimer>
#include <QHash>

namespace platform::db {

class LiteSession final : public Session {
public:
    using Session::Session;

    void open() override;
    QString serverName() const override { return QStringLiteral("(local)"); }
    QString userName() const override { return qEnvironmentVariable("USER"); }
    // Every name resolves through the attached files.
    void useDatabase(const QString&) override {}
    KeptStatement& statement(const QString& sql) override;
    void runEnded() noexcept override;
    std::shared_ptr<const ColumnTable> columnsOf(const QString& sql, QStringList names) override;
    QVariant bindable(const QVariant& value) const override;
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
    // A read of a table's layout runs in a read transaction of its own,
    // under whose lock no other connection can change the layout between
    // the schema's check and its prepared statement.
    bool ownRead_ = false;
    // Running the schema's check, itself a statement of the connection.
    bool checking_ = false;
    // The statement prepared for the run of such a read alone.
    KeptStatement once_;
    // The columns last read by each text that is prepared for every run.
    QHash<QString, std::shared_ptr<const ColumnTable>> layouts_;
    // The time limit of one statement, the level that set it, and when the
    // running statement is due to stop.
    int statementLimitMs_ = 0;
    int statementLimitLevel_ = 0;
    QDeadlineTimer statementDeadline_;
};

} // namespace platform::db
