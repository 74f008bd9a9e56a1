#include "server/schema.h"

#include "platform/db/error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace server {

using platform::db::Backend;
using platform::db::Connection;

namespace {

const QString kStepsTable = QStringLiteral("Cardio..tbSchemaSteps");

QStringList resourceFiles(const QString& folder)
{
    QStringList files = QDir(QStringLiteral(":/server/") + folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (QString& f : files)
        f = folder + '/' + f;
    return files;
}

QString readResource(const QString& name)
{
    QFile f(QStringLiteral(":/server/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw platform::db::DbError(QStringLiteral("Missing schema step %1.").arg(name));
    return QString::fromUtf8(f.readAll());
}

// SQLite names an index's schema on the index, PostgreSQL on the table.
QString sqliteIndex(const QString& statement)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*CREATE\s+(UNIQUE\s+)?INDEX\s+(\w+)\s+ON\s+(\w+)\.(\w+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString s = statement;
    const auto m = re.match(s);
    if (m.hasMatch())
        s.replace(m.capturedStart(), m.capturedLength(),
                  QStringLiteral("CREATE %1INDEX %2.%3 ON %4").arg(m.captured(1), m.captured(3), m.captured(2), m.captured(4)));
    return s;
}

void runScript(Connection& c, const QString& script, bool ddl)
{
    for (const QString& statement : splitStatements(ddl ? translateDdl(script, c.backend()) : script)) {
        QString mapped = platform::db::mapNames(statement, c.backend());
        if (c.backend() == Backend::SQLite)
            mapped = sqliteIndex(mapped);
        c.executeDirect(mapped);
    }
}

QStringList appliedSteps(Connection& c)
{
    QStringList steps;
    const auto rows = c.query(QStringLiteral("SELECT StepName FROM ") + kStepsTable);
    for (int i = 0; i < rows.size(); ++i)
        steps << rows[i].text(0);
    return steps;
}

void applySteps(Connection& c, const QStringList& files, bool ddl)
{
    const QStringList done = appliedSteps(c);
    for (const QString& file : files) {
        if (done.contains(file))
            continue;
        runScript(c, readResource(file), ddl);
        c.execute(QStringLiteral("INSERT INTO ") + kStepsTable + QStringLiteral(" (StepName, AppliedAt) VALUES (?, ?)"),
                  {file, c.serverNow()});
    }
}

void lockSteps(Connection& c)
{
    // SQLite's immediate transaction already holds the write lock.
    if (c.backend() == Backend::PostgreSQL)
        c.query(QStringLiteral("SELECT pg_advisory_xact_lock(74101)"));
}

} // namespace

QString translateDdl(const QString& sql, Backend backend)
{
    const bool lite = backend == Backend::SQLite;
    struct Token {
        const char* word;
        const char* sqlite;
        const char* postgres;
    };
    static const Token tokens[] = {
        {"KEYTEXT", "TEXT COLLATE NOCASE", "CITEXT"},
        {"MONEY", "NUMERIC(19,4)", "NUMERIC(19,4)"},
        {"DATETIME", "TEXT", "TIMESTAMP"},
        {"FLAG", "INTEGER", "INTEGER"},
        {"AUTOID", "INTEGER PRIMARY KEY AUTOINCREMENT", "BIGSERIAL PRIMARY KEY"},
    };
    QString out = sql;
    for (const Token& t : tokens) {
        const QRegularExpression re(QStringLiteral("\\b%1\\b").arg(QLatin1String(t.word)));
        out.replace(re, QLatin1String(lite ? t.sqlite : t.postgres));
    }
    return out;
}

QStringList splitStatements(const QString& script)
{
    QStringList out;
    QString current;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (c == '\'' || c == '"') {
            const qsizetype start = i;
            for (++i; i < script.size(); ++i) {
                if (script[i] == c) {
                    if (i + 1 < script.size() && script[i + 1] == c) {
                        ++i;
                        continue;
                    }
                    break;
                }
            }
            current += script.mid(start, i - start + 1);
            continue;
        }
        if (c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            const qsizetype end = script.indexOf('\n', i);
            i = end < 0 ? script.size() : end;
            current += '\n';
            continue;
        }
        if (c == ';') {
            if (!current.trimmed().isEmpty())
                out << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

bool installSchema(Connection& c)
{
    platform::db::Transaction tx(c);
    lockSteps(c);
    if (c.backend() == Backend::PostgreSQL) {
        c.executeDirect(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext SCHEMA public"));
        for (const QString& database : platform::db::hospitalDatabases())
            c.executeDirect(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + database);
    }
    c.executeDirect(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + kStepsTable
                    + QStringLiteral(" (StepName VARCHAR(200) PRIMARY KEY, AppliedAt ") + translateDdl(QStringLiteral("DATETIME"), c.backend())
                    + QStringLiteral(")"));
    const bool empty = appliedSteps(c).isEmpty();
    applySteps(c, resourceFiles(QStringLiteral("schema")), true);
    tx.commit();
    return empty;
}

void installDemoData(Connection& c)
{
    platform::db::Transaction tx(c);
    lockSteps(c);
    applySteps(c, resourceFiles(QStringLiteral("demo")), false);
    tx.commit();
}

} // namespace server
