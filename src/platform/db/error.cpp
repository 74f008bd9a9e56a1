#include "platform/db/error.h"

#include <QRegularExpression>
#include <QSqlError>

namespace platform::db {
namespace {

using Kind = DbError::Kind;

// SQLite's primary result codes (the low byte of an extended one).
Kind sqliteKind(int code)
{
    if (code == 1811) // SQLITE_CONSTRAINT_TRIGGER: a trigger's RAISE, not a key or rule of a column
        return Kind::Refused;
    switch (code & 0xff) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return Kind::Busy;
    case 19: // SQLITE_CONSTRAINT
        return Kind::Constraint;
    case 13: // SQLITE_FULL
        return Kind::DiskFull;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return Kind::Damaged;
    case 8: // SQLITE_READONLY
        return Kind::ReadOnly;
    default:
        return Kind::Other;
    }
}

Kind serverKind(const QString& state, const QString& text)
{
    if (state == QLatin1String("40001") || state == QLatin1String("40P01") || state == QLatin1String("55P03")
        || state == QLatin1String("55006"))
        return Kind::Busy;
    if (state == QLatin1String("22001"))
        return Kind::TooLong;
    if (state.startsWith(QLatin1String("23")))
        return Kind::Constraint;
    if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P0")))
        return Kind::ConnectionLost;
    if (state.startsWith(QLatin1String("53")))
        return Kind::DiskFull;
    if (state == QLatin1String("XX001") || state == QLatin1String("XX002"))
        return Kind::Damaged;
    if (state == QLatin1String("25006"))
        return Kind::ReadOnly;
    if (state == QLatin1String("P0001"))
        return Kind::Refused;
    if (state == QLatin1String("26000"))
        return Kind::StatementGone;
    // 0A000 is any feature not supported; only this one is cured by preparing again.
    if (state == QLatin1String("0A000") && text.contains(QLatin1String("cached plan must not change result type")))
        return Kind::PlanChanged;
    // libpq reports a dropped connection with no SQLSTATE, only in words.
    static const char* const lost[] = {"server closed the connection", "no connection to the server", "terminating connection",
                                       "connection to server", "could not send data to server", "could not receive data"};
    for (const char* words : lost)
        if (text.contains(QLatin1String(words), Qt::CaseInsensitive))
            return Kind::ConnectionLost;
    return Kind::Other;
}

// A write refused because its table lacks a column it names: the column was
// dropped under it, since the program writes only columns its schema made.
bool writesMissingColumn(const QString& statement, const QString& code, const QString& text, bool sqlite)
{
    static const QRegularExpression write(QStringLiteral(R"(^\s*(INSERT|UPDATE)\b)"), QRegularExpression::CaseInsensitiveOption);
    if (!write.match(statement).hasMatch())
        return false;
    if (!sqlite)
        return code == QLatin1String("42703");
    return text.contains(QLatin1String("has no column named")) || text.contains(QLatin1String("no such column"));
}

} // namespace

DbError DbError::fromSql(const QSqlError& error, const QString& statement)
{
    const QString db = error.databaseText().trimmed();
    const QString description = db.isEmpty() ? error.text().trimmed() : db;
    const QString code = error.nativeErrorCode().trimmed();
    bool numeric = false;
    const int n = code.toInt(&numeric);
    // SQLite answers its (extended) result code, at most four digits; the server a five-character SQLSTATE.
    const bool sqlite = numeric && code.size() < 5;
    Kind kind = sqlite ? sqliteKind(n) : serverKind(code, description + ' ' + error.driverText());
    if (kind == Kind::Other && writesMissingColumn(statement, code, description, sqlite))
        kind = Kind::WriteStale;
    return DbError(kind, description, statement);
}

QString DbError::reason() const
{
    switch (kind_) {
    case Kind::Busy:
        return QStringLiteral("The database is busy on another workstation; try again.");
    case Kind::Constraint:
        return QStringLiteral("The entry conflicts with a record already on file.");
    case Kind::ConnectionLost:
        return QStringLiteral("The connection to the database server was lost; try again.");
    case Kind::DiskFull:
        return QStringLiteral("The disk is full.");
    case Kind::Damaged:
        return QStringLiteral("The database file is damaged; call the system administrator.");
    case Kind::ReadOnly:
        return QStringLiteral("The database is open for reading only; saves are refused.");
    case Kind::TooLong: {
        // The server names the type, not the column; our own width checks
        // already speak a clerk's words.
        static const QRegularExpression server(QStringLiteral(R"(value too long for type [\w ]+\((\d+)\))"));
        if (const auto m = server.match(description_); m.hasMatch())
            return QStringLiteral("The text is longer than its column keeps (at most %1 characters).").arg(m.captured(1));
        return description_;
    }
    case Kind::NulText:
        return QStringLiteral("A text holds a NUL character (code 0), which the database cannot keep; remove it and try again.");
    case Kind::Refused:
        return QStringLiteral("The database refused the change: %1").arg(messageLine());
    case Kind::PlanChanged:
        return QStringLiteral("A table it reads was changed on the server meanwhile; try again.");
    case Kind::StatementGone:
        return QStringLiteral("The server no longer held this workstation's statements; try again.");
    case Kind::WriteStale:
        // The server's own line tells the administrator which column went.
        return QStringLiteral("A table it writes was changed on the server meanwhile; try again.\n") + messageLine();
    case Kind::Other:
        break;
    }
    const QString line = messageLine();
    return line.isEmpty() ? QStringLiteral("The database gave no reason for the failure.") : line;
}

QString DbError::messageLine() const
{
    static const QRegularExpression severity(QStringLiteral(R"(^(ERROR|FATAL|PANIC):\s*)"));
    // Qt's server driver appends the SQLSTATE in brackets.
    static const QRegularExpression state(QStringLiteral(R"(\s*\([0-9A-Z]{5}\)$)"));
    for (QString line : description_.split(u'\n')) {
        line = line.trimmed().remove(severity).remove(state);
        if (!line.isEmpty())
            return line;
    }
    return {};
}

} // namespace platform::db
