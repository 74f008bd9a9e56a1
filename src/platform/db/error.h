#pragma once
#include <QString>
#include <stdexcept>

class QSqlError;

namespace platform::db {

// A statement, procedure or connection failed; description() is the server's text.
class DbError : public std::runtime_error {
public:
    enum class Kind {
        Busy,           // another session holds the lock (busy, locked, a deadlock, a serialisation failure)
        Constraint,     // a key, foreign key, check or not-null rule refused the change
        ConnectionLost, // the server went away or the connection was closed
        DiskFull,
        Damaged,        // the database file is not a database or is corrupt
        ReadOnly,       // the files or the transaction accept no writes
        TooLong,        // a text longer than its column keeps; the description names the column
        NulText,        // a text holding a NUL character, which no column keeps
        Refused,        // a rule of the database (a trigger) refused the change in its own words
        PlanChanged,    // a kept statement's table changed its columns since it was prepared
        StatementGone,  // the server session no longer holds a kept statement
        WriteStale,     // a write names a column its table no longer has (another session dropped it)
        Other,
    };

    explicit DbError(const QString& description) : DbError(Kind::Other, description) {}
    DbError(Kind kind, const QString& description, const QString& statement = {})
        : std::runtime_error(description.toStdString()), kind_(kind), description_(description), statement_(statement)
    {
    }
    // The kind and the server's text of a failed call, and the statement it ran.
    static DbError fromSql(const QSqlError& error, const QString& statement = {});

    Kind kind() const { return kind_; }
    const QString& description() const { return description_; }
    // The SQL text that failed, for the developer; empty where none ran.
    const QString& statement() const { return statement_; }
    // Why, in words a clerk understands; for a failure of no known kind, the
    // server's own message line.
    QString reason() const;
    // The description's first line without the server's severity word.
    QString messageLine() const;

private:
    Kind kind_;
    QString description_;
    QString statement_;
};

} // namespace platform::db
