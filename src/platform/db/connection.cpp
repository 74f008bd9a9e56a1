#include "platform/db/connection.h"

#include "platform/core/date_text.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db {
namespace {

// Prepared statements kept per connection; a long session that builds many
// distinct texts starts the cache afresh rather than growing without end.
constexpr int kStatementCacheLimit = 500;

QString errorText(const QSqlError& e)
{
    const QString db = e.databaseText().trimmed();
    return db.isEmpty() ? e.text().trimmed() : db;
}

bool isIdentifier(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

bool isTableName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_]*(\.(dbo)?\.?[A-Za-z_][A-Za-z0-9_]*)?$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

// Files that hold patients' data are readable by their owner only.
void createPrivateFile(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    const int fd = ::open(p.constData(), O_CREAT | O_WRONLY, S_IRUSR | S_IWUSR);
    if (fd < 0)
        throw DbError(QStringLiteral("Cannot create the database file %1.").arg(path));
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
}

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("quellix-%1").arg(counter.fetchAndAddRelaxed(1));
}

std::vector<std::weak_ptr<Connection>>& openConnections()
{
    static std::vector<std::weak_ptr<Connection>> list;
    return list;
}

} // namespace

ConnectionSettings ConnectionSettings::fromConnInfo(const QString& conninfo)
{
    ConnectionSettings s;
    s.backend = Backend::PostgreSQL;
    for (const QString& part : conninfo.split(' ', Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf('=');
        if (eq < 0)
            continue;
        const QString key = part.left(eq).trimmed().toLower();
        const QString value = part.mid(eq + 1).trimmed();
        if (key == QLatin1String("host"))
            s.host = value;
        else if (key == QLatin1String("port"))
            s.port = value.toInt();
        else if (key == QLatin1String("user"))
            s.user = value;
        else if (key == QLatin1String("dbname"))
            s.database = value;
    }
    return s;
}

QString ConnectionSettings::describe() const
{
    if (backend == Backend::SQLite)
        return QStringLiteral("Provider=SQLite;Data Source=%1").arg(folder.isEmpty() ? QStringLiteral(":memory:") : folder);
    return QStringLiteral("host=%1 port=%2 user=%3 dbname=%4").arg(host).arg(port).arg(user, database);
}

Connection::Connection(ConnectionSettings settings) : settings_(std::move(settings)), name_(nextConnectionName()) {}

std::shared_ptr<Connection> Connection::open(const ConnectionSettings& settings)
{
    std::shared_ptr<Connection> c(new Connection(settings));
    if (settings.backend == Backend::SQLite)
        c->openSQLite();
    else
        c->openPostgres();
    auto& list = openConnections();
    std::erase_if(list, [](const std::weak_ptr<Connection>& w) { return w.expired(); });
    list.push_back(c);
    return c;
}

std::shared_ptr<Connection> Connection::findOpen(const QString& connectionString)
{
    for (const auto& w : openConnections())
        if (auto c = w.lock(); c && c->connectionString() == connectionString)
            return c;
    return nullptr;
}

Connection::~Connection()
{
    statements_.clear();
    if (db_.isValid()) {
        if (depth_ > 0)
            db_.rollback();
        db_.close();
    }
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

void Connection::openSQLite()
{
    const bool memory = settings_.folder.isEmpty();
    QString mainFile = QStringLiteral(":memory:");
    if (!memory) {
        QDir dir(settings_.folder);
        if (!dir.exists() && !QDir().mkpath(settings_.folder))
            throw DbError(QStringLiteral("Cannot create the database folder %1.").arg(settings_.folder));
        QFile::setPermissions(settings_.folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const QString& database : hospitalDatabases())
            createPrivateFile(dir.filePath(database + QStringLiteral(".sqlite")));
        mainFile = dir.filePath(kDefaultDatabase + QStringLiteral(".sqlite"));
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(mainFile);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
    if (!db_.open())
        throw DbError(errorText(db_.lastError()));
    // The rollback journal (not WAL) keeps a save that spans several files atomic.
    executeDirect(QStringLiteral("PRAGMA main.journal_mode=DELETE"));
    executeDirect(QStringLiteral("PRAGMA main.synchronous=FULL"));
    for (const QString& database : hospitalDatabases()) {
        if (database == kDefaultDatabase)
            continue;
        const QString file = memory ? QStringLiteral(":memory:") : QDir(settings_.folder).filePath(database + QStringLiteral(".sqlite"));
        execute(QStringLiteral("ATTACH DATABASE ? AS ") + database, {file});
        executeDirect(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(database));
        executeDirect(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(database));
    }
}

void Connection::openPostgres()
{
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    db_.setHostName(settings_.host);
    db_.setPort(settings_.port);
    db_.setUserName(settings_.user);
    db_.setDatabaseName(settings_.database);
    if (!db_.open())
        throw DbError(errorText(db_.lastError()));
    setDefaultDatabase(defaultDatabase_);
}

QString Connection::serverName() const
{
    return settings_.backend == Backend::SQLite ? QStringLiteral("(local)") : settings_.host;
}

QString Connection::userName() const
{
    return settings_.backend == Backend::SQLite ? qEnvironmentVariable("USER") : settings_.user;
}

void Connection::setDefaultDatabase(const QString& database)
{
    const QString lower = database.trimmed().toLower();
    if (!hospitalDatabases().contains(lower))
        throw DbError(QStringLiteral("Database '%1' does not exist.").arg(database));
    defaultDatabase_ = database;
    // On SQLite every name resolves through the attached files; only the server needs telling.
    if (settings_.backend == Backend::PostgreSQL)
        executeDirect(QStringLiteral("SET search_path TO %1, public").arg(lower));
}

QSqlQuery& Connection::prepared(const QString& sql)
{
    if (auto it = statements_.find(sql); it != statements_.end())
        return **it;
    if (statements_.size() >= kStatementCacheLimit)
        statements_.clear();
    auto q = std::make_shared<QSqlQuery>(db_);
    q->setForwardOnly(true);
    q->setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q->prepare(mapNames(sql, settings_.backend)))
        throw DbError(errorText(q->lastError()));
    statements_.insert(sql, q);
    return *q;
}

Rows Connection::run(QSqlQuery& q, const QVariantList& params, int* affected)
{
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params[i]);
    if (!q.exec()) {
        const QString message = errorText(q.lastError());
        q.finish();
        throw DbError(message);
    }
    Rows rows;
    if (q.isSelect()) {
        const QSqlRecord record = q.record();
        QStringList columns;
        for (int i = 0; i < record.count(); ++i)
            columns << record.fieldName(i);
        QVector<QVector<QVariant>> data;
        while (q.next()) {
            QVector<QVariant> row(record.count());
            for (int i = 0; i < record.count(); ++i)
                row[i] = q.value(i);
            data.append(std::move(row));
        }
        rows = Rows(std::move(columns), std::move(data));
    }
    if (affected)
        *affected = q.numRowsAffected();
    q.finish();
    return rows;
}

Rows Connection::query(const QString& sql, const QVariantList& params) { return run(prepared(sql), params, nullptr); }

int Connection::execute(const QString& sql, const QVariantList& params)
{
    int affected = 0;
    run(prepared(sql), params, &affected);
    return affected;
}

void Connection::executeDirect(const QString& sql)
{
    QSqlQuery q(db_);
    if (!q.exec(mapNames(sql, settings_.backend)))
        throw DbError(errorText(q.lastError()));
}

Rows Connection::call(const QString& procedure, const QVariantList& args)
{
    const Procedure* p = findProcedure(procedure);
    if (!p)
        throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(procedure));
    return (*p)(*this, args);
}

int Connection::updateRow(const QString& table, const QVariantMap& key, const QVariantMap& fields)
{
    if (!isTableName(table))
        throw DbError(QStringLiteral("Invalid object name '%1'.").arg(table));
    if (key.isEmpty() || fields.isEmpty())
        throw DbError(QStringLiteral("An update of %1 needs a key and a field.").arg(table));
    QStringList sets;
    QStringList where;
    QVariantList params;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (!isIdentifier(it.key()))
            throw DbError(QStringLiteral("Invalid column name '%1'.").arg(it.key()));
        sets << it.key() + QStringLiteral(" = ?");
        params << it.value();
    }
    for (auto it = key.begin(); it != key.end(); ++it) {
        if (!isIdentifier(it.key()))
            throw DbError(QStringLiteral("Invalid column name '%1'.").arg(it.key()));
        where << it.key() + QStringLiteral(" = ?");
        params << it.value();
    }
    return execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), where.join(QStringLiteral(" AND "))),
                   params);
}

int Connection::updateRow(const Rows& rows, int row, const QVariantMap& fields)
{
    if (rows.sourceTable().isEmpty() || rows.keyColumns().isEmpty())
        throw DbError(QStringLiteral("The rows cannot be updated: they name no table."));
    QVariantMap key;
    for (const QString& column : rows.keyColumns())
        key.insert(column, rows[row].value(column));
    return updateRow(rows.sourceTable(), key, fields);
}

qint64 Connection::nextCounter(const QString& name)
{
    static const QString draw = QStringLiteral(
        "UPDATE Cardio..tbCounters SET CounterValue = CounterValue + 1 WHERE CounterName = ? RETURNING CounterValue");
    Rows r = query(draw, {name});
    if (r.empty()) {
        execute(QStringLiteral("INSERT INTO Cardio..tbCounters (CounterName, CounterValue) VALUES (?, 0) "
                               "ON CONFLICT (CounterName) DO NOTHING"),
                {name});
        r = query(draw, {name});
    }
    if (r.empty())
        throw DbError(QStringLiteral("The counter %1 could not be drawn.").arg(name));
    return r.first().integer(u"CounterValue");
}

QDateTime Connection::serverNow()
{
    if (pinnedNow_)
        return *pinnedNow_;
    if (transactionNow_)
        return *transactionNow_;
    const Rows r = query(settings_.backend == Backend::SQLite
                             ? QStringLiteral("SELECT strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')")
                             : QStringLiteral("SELECT LOCALTIMESTAMP"));
    const QDateTime now = fromDatabase(r.first().value(0));
    if (depth_ > 0)
        transactionNow_ = now;
    return now;
}

void Connection::beginTrans()
{
    if (depth_ == 0)
        executeDirect(settings_.backend == Backend::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    else
        executeDirect(QStringLiteral("SAVEPOINT quellix_%1").arg(depth_));
    ++depth_;
}

void Connection::commitTrans()
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    if (depth_ == 1) {
        executeDirect(QStringLiteral("COMMIT"));
        transactionNow_.reset();
    } else
        executeDirect(QStringLiteral("RELEASE SAVEPOINT quellix_%1").arg(depth_ - 1));
    --depth_;
}

void Connection::rollbackTrans()
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    --depth_;
    if (depth_ == 0) {
        transactionNow_.reset();
        executeDirect(QStringLiteral("ROLLBACK"));
    } else {
        executeDirect(QStringLiteral("ROLLBACK TO SAVEPOINT quellix_%1").arg(depth_));
        executeDirect(QStringLiteral("RELEASE SAVEPOINT quellix_%1").arg(depth_));
    }
}

Transaction::~Transaction()
{
    if (open_) {
        try {
            connection_.rollbackTrans();
        } catch (const DbError&) {
            // The connection is gone; the server has rolled the work back itself.
        }
    }
}

void Transaction::commit()
{
    open_ = false;
    connection_.commitTrans();
}

void Transaction::rollback()
{
    open_ = false;
    connection_.rollbackTrans();
}

} // namespace platform::db
