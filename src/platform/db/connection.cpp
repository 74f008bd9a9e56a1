#include "platform/db/connection.h"

#include "platform/core/date_text.h"
#include "platform/db/error.h"
#include "platform/db/pg_session.h"
#include "platform/db/procedures.h"
#include "platform/db/sqlite_session.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <mutex>
#include <vector>

namespace platform::db {
namespace {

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

// Schema changes alter what a prepared statement's result holds.
bool changesSchema(const QString& sql)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*(CREATE|ALTER|DROP)\b)"), QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("quellix-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Connections may be opened on several threads (two workstations in one test
// process), so the list is only reached under its lock.
struct OpenConnections {
    std::mutex lock;
    std::vector<std::weak_ptr<Connection>> list;
};

OpenConnections& openConnections()
{
    static OpenConnections open;
    return open;
}

} // namespace

// No text of PostgreSQL's holds a NUL, and libpq takes every value as a
// string that ends at the first one, so the rest would be dropped without a
// word. A text holding one is refused before anything is sent, on either
// backend, so that the two keep the same texts.
void refuseNul(const QVariantList& params, const QString& sql)
{
    for (qsizetype i = 0; i < params.size(); ++i)
        if (params[i].metaType().id() == QMetaType::QString && params[i].toString().contains(QChar(0)))
            throw DbError(DbError::Kind::NulText,
                          QStringLiteral("Value %1 holds a NUL character (code 0), which no text in the database can hold: remove it and try again.")
                              .arg(i + 1),
                          sql);
}

QString thisWorkstationKey()
{
    static const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return key;
}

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
        c->session_ = std::make_unique<LiteSession>(*c);
    else
        c->session_ = std::make_unique<PgSession>(*c);
    c->session_->open();
    auto& open = openConnections();
    const std::lock_guard guard(open.lock);
    std::erase_if(open.list, [](const std::weak_ptr<Connection>& w) { return w.expired(); });
    open.list.push_back(c);
    return c;
}

std::shared_ptr<Connection> Connection::findOpen(const QString& connectionString)
{
    auto& open = openConnections();
    const std::lock_guard guard(open.lock);
    for (const auto& w : open.list)
        if (auto c = w.lock(); c && c->connectionString() == connectionString)
            return c;
    return nullptr;
}

Affected::operator int() const
{
    if (!slot_->sent && slot_->owner)
        slot_->owner->readPipeline();
    if (!slot_->sent)
        throw DbError(QStringLiteral("The statement was not run: its transaction ended before it was sent."));
    return slot_->count;
}

Connection::~Connection()
{
    if (session_) {
        session_->dropPipeline();
        session_->close();
    }
    statements_.clear();
    if (db_.isValid()) {
        if (depth_ > 0)
            db_.rollback();
        db_.close();
    }
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

QString Connection::serverName() const { return session_->serverName(); }

QString Connection::userName() const { return session_->userName(); }

void Connection::setDefaultDatabase(const QString& database)
{
    const QString lower = database.trimmed().toLower();
    if (!hospitalDatabases().contains(lower))
        throw DbError(QStringLiteral("Database '%1' does not exist.").arg(database));
    defaultDatabase_ = database;
    session_->useDatabase(lower);
}

// A connection the server dropped is opened again for a statement outside a
// transaction, once; inside one, the work is gone and the save fails.
bool Connection::mayReopen(const DbError& e, int attempt) const
{
    return attempt == 1 && depth_ == 0 && e.kind() == DbError::Kind::ConnectionLost && session_->mayReopen();
}

bool Connection::forgetStale(const DbError& e, const QString& sql)
{
    if (e.kind() == DbError::Kind::StatementGone) {
        // What one statement lost, a session loses for all of them (a DEALLOCATE ALL, a pooler's reset).
        forgetAllStatements(false);
        return true;
    }
    if (e.kind() != DbError::Kind::PlanChanged)
        return false;
    forgetStatement(sql);
    return true;
}

void Connection::forgetStatement(const QString& sql)
{
    statements_.forget(sql, depth_ > 0 && session_->retiresInTransaction());
    releaseForgotten();
}

void Connection::forgetAllStatements(bool held)
{
    statements_.forgetAll(depth_ > 0 && session_->retiresInTransaction());
    session_->forgetKept(held);
    releaseForgotten();
}

void Connection::releaseForgotten() noexcept
{
    if (depth_ == 0)
        session_->release();
}

void Connection::readPipeline() { session_->readPipeline(); }

Rows Connection::run(const QString& sql, const QVariantList& params, int* affected)
{
    refuseNul(params, sql);
    readPipeline();
    KeptStatement* statement = nullptr;
    const auto ended = qScopeGuard([this] { session_->runEnded(); });
    for (int attempt = 1;; ++attempt) {
        try {
            if (!db_.isOpen())
                throw DbError(DbError::Kind::ConnectionLost, QStringLiteral("no connection to the server"), sql);
            session_->check();
            statement = &session_->statement(sql);
            for (int i = 0; i < params.size(); ++i)
                statement->query->bindValue(i, session_->bindable(params[i]));
            session_->startStatementClock();
            if (statement->query->exec())
                break;
            const DbError e = DbError::fromSql(statement->query->lastError(), sql);
            statement->query->finish();
            session_->throwIfOverTime(sql);
            throw e;
        } catch (const DbError& e) {
            // Outside a transaction the statement is prepared again and runs
            // once more; inside one the server has aborted the transaction.
            if (forgetStale(e, sql) && attempt == 1 && depth_ == 0)
                continue;
            if (!mayReopen(e, attempt)) {
                noteFailure();
                throw;
            }
        }
        session_->reopen();
    }
    QSqlQuery& q = *statement->query;
    Rows rows;
    if (q.isSelect()) {
        if (!statement->columns) {
            const QSqlRecord record = q.record();
            QStringList columns;
            for (int i = 0; i < record.count(); ++i)
                columns << record.fieldName(i);
            statement->columns = std::make_shared<const ColumnTable>(std::move(columns));
        }
        const int width = int(statement->columns->names.size());
        QVector<QVector<QVariant>> data;
        while (q.next()) {
            QVector<QVariant> row(width);
            for (int i = 0; i < width; ++i)
                row[i] = q.value(i);
            data.append(std::move(row));
        }
        // SQLite reads its rows as they are asked for: a read that failed
        // half way would otherwise pass for a shorter result.
        if (q.lastError().isValid()) {
            const DbError e = DbError::fromSql(q.lastError(), sql);
            q.finish();
            noteFailure();
            session_->throwIfOverTime(sql);
            throw e;
        }
        rows = Rows(statement->columns, std::move(data));
    }
    if (affected)
        *affected = q.numRowsAffected();
    q.finish();
    return rows;
}

Rows Connection::query(const QString& sql, const QVariantList& params) { return run(sql, params, nullptr); }

// On the server, inside the outermost level of a save, the write goes into
// its pipeline (see the header).
Affected Connection::execute(const QString& sql, const QVariantList& params)
{
    auto slot = std::make_shared<Affected::Slot>();
    if (session_->defers()) {
        refuseNul(params, sql);
        session_->send(sql, params, slot);
        return Affected(slot);
    }
    run(sql, params, &slot->count);
    slot->sent = true;
    return Affected(slot);
}

QSqlDatabase& Connection::raw()
{
    readPipeline();
    return db_;
}

Rows Connection::querySingle(const QString& sql, const QVariantList& params) { return session_->querySingle(sql, params); }

void Connection::executeDirect(const QString& sql)
{
    readPipeline();
    // A statement prepared before its table changed would read the old columns
    // (the SQLite driver overruns them; the server refuses to run it).
    if (changesSchema(sql))
        forgetAllStatements(true);
    for (int attempt = 1;; ++attempt) {
        if (db_.isOpen())
            session_->check();
        QSqlQuery q(db_);
        session_->startStatementClock();
        if (db_.isOpen() && q.exec(mapNames(sql, settings_.backend)))
            return;
        const DbError e = db_.isOpen() ? DbError::fromSql(q.lastError(), sql)
                                       : DbError(DbError::Kind::ConnectionLost, QStringLiteral("no connection to the server"), sql);
        if (!mayReopen(e, attempt)) {
            noteFailure();
            throw e;
        }
        session_->reopen();
    }
}

Rows Connection::call(const QString& procedure, const QVariantList& args)
{
    const Procedure* p = findProcedure(procedure);
    if (!p)
        throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(procedure));
    return (*p)(*this, args);
}

Affected Connection::updateRow(const QString& table, const QVariantMap& key, const QVariantMap& fields)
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

Affected Connection::updateRow(const Rows& rows, int row, const QVariantMap& fields)
{
    if (rows.sourceTable().isEmpty() || rows.keyColumns().isEmpty())
        throw DbError(QStringLiteral("The rows cannot be updated: they name no table."));
    QVariantMap key;
    for (const QString& column : rows.keyColumns())
        key.insert(column, rows[row].value(column));
    return updateRow(rows.sourceTable(), key, fields);
}

qint64 Connection::nextCounter(const QString& name, int count)
{
    if (count < 1)
        throw DbError(QStringLiteral("The counter %1 cannot draw %2 values.").arg(name).arg(count));
    static const QString draw = QStringLiteral(
        "UPDATE Cardio..tbCounters SET CounterValue = CounterValue + ? WHERE CounterName = ? RETURNING CounterValue");
    Rows r = query(draw, {count, name});
    if (r.empty()) {
        execute(QStringLiteral("INSERT INTO Cardio..tbCounters (CounterName, CounterValue) VALUES (?, 0) "
                               "ON CONFLICT (CounterName) DO NOTHING"),
                {name});
        r = query(draw, {count, name});
    }
    if (r.empty())
        throw DbError(QStringLiteral("The counter %1 could not be drawn.").arg(name));
    return r.first().integer(u"CounterValue") - count + 1;
}

QDateTime Connection::serverNow()
{
    if (pinnedNow_)
        return *pinnedNow_;
    if (transactionNow_)
        return *transactionNow_;
    const Rows r = query(session_->clockQuery());
    const QDateTime now = fromDatabase(r.first().value(0));
    if (depth_ > 0)
        transactionNow_ = now;
    return now;
}

void Connection::beginTrans(TransactionMode mode)
{
    const bool read = mode == TransactionMode::Read;
    if (depth_ > 0) {
        executeDirect(QStringLiteral("SAVEPOINT quellix_%1").arg(depth_));
        ++depth_;
        if (read && readLevel_ == 0) {
            readLevel_ = depth_;
            try {
                session_->enterReadOnly(false);
            } catch (const DbError&) {
                rollbackTrans();
                throw;
            }
        }
        return;
    }
    const std::optional<QDateTime> beganAt = session_->begin(read);
    depth_ = 1;
    ++serial_;
    transactionNow_ = beganAt;
    if (read) {
        readLevel_ = 1;
        try {
            session_->enterReadOnly(true);
        } catch (const DbError&) {
            abandonTransaction();
            throw;
        }
    }
}

void Connection::leaveReadOnly()
{
    readLevel_ = 0;
    session_->leaveReadOnly();
}

// The server aborts a transaction at its first failed statement and then
// answers its COMMIT with a silent ROLLBACK; a caller that went on after the
// failure must not be told its work was saved.
void Connection::noteFailure()
{
    if (depth_ > 0 && session_->failureAbortsTransaction())
        aborted_ = true;
}

// What ends the outermost transaction, whether it committed or not.
// What ends the outermost transaction, whether it committed or not.
void Connection::endTransaction()
{
    session_->dropPipeline();
    depth_ = 0;
    aborted_ = false;
    transactionNow_.reset();
    if (readLevel_ > 0)
        leaveReadOnly();
    session_->liftStatementLimit();
    releaseForgotten();
}

void Connection::abandonTransaction() noexcept
{
    session_->dropPipeline();
    try {
        if (db_.isOpen())
            QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
        endTransaction();
    } catch (const DbError&) {
        // The connection is gone; the server rolled the work back itself.
    }
}

void Connection::commitTrans()
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    // A read-only savepoint wrote nothing; rolling it back ends its read-only mode.
    if (depth_ > 1 && depth_ == readLevel_) {
        rollbackTrans();
        return;
    }
    if (depth_ == 1 && aborted_) {
        abandonTransaction();
        throw DbError(DbError::Kind::Other, QStringLiteral("The transaction was rolled back: a statement in it had failed."),
                      QStringLiteral("COMMIT"));
    }
    try {
        if (depth_ > 1)
            executeDirect(QStringLiteral("RELEASE SAVEPOINT quellix_%1").arg(depth_ - 1));
        else
            session_->commit();
    } catch (const DbError&) {
        // Left open, the transaction would swallow every later save and hold its locks.
        abandonTransaction();
        throw;
    }
    if (--depth_ == 0)
        endTransaction();
    else
        session_->levelEnded(depth_);
}

void Connection::rollbackTrans()
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    if (depth_ == 1) {
        // What waits to be sent is undone anyway; sending it could only fail the rollback.
        session_->dropPipeline();
        try {
            executeDirect(QStringLiteral("ROLLBACK"));
        } catch (const DbError&) {
            endTransaction();
            throw;
        }
        endTransaction();
        return;
    }
    const bool leavesReadOnly = depth_ == readLevel_;
    --depth_;
    try {
        executeDirect(QStringLiteral("ROLLBACK TO SAVEPOINT quellix_%1").arg(depth_));
        executeDirect(QStringLiteral("RELEASE SAVEPOINT quellix_%1").arg(depth_));
        // Rolling back to the savepoint undid the failure with the rest of its work.
        aborted_ = false;
        if (leavesReadOnly)
            leaveReadOnly();
        session_->levelEnded(depth_);
    } catch (const DbError&) {
        abandonTransaction();
        throw;
    }
}

void Connection::keepPlans()
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("Keeping plans needs an open transaction."));
    session_->keepPlans();
}

void Connection::limitStatementTime(int milliseconds)
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("A statement time limit needs an open transaction."));
    session_->limitStatementTime(milliseconds);
}

RowBatch::RowBatch(Connection& connection) : connection_(connection) { connection_.session_->openBatch(); }

// What it holds goes with the next statement the save sends, or its commit.
RowBatch::~RowBatch() { connection_.session_->closeBatch(); }

Transaction::Transaction(Connection& connection, Mode mode) : connection_(connection), level_(connection.transactionDepth())
{
    connection_.beginTrans(mode);
    serial_ = connection_.transactionSerial();
}

bool Transaction::live() const { return connection_.transactionSerial() == serial_ && connection_.transactionDepth() > level_; }

Transaction::~Transaction()
{
    if (open_ && live()) {
        try {
            connection_.rollbackTrans();
        } catch (const DbError&) {
            // The connection is gone; the server has rolled the work back itself.
        }
    }
}

void Transaction::commit()
{
    if (!open_ || !live()) {
        open_ = false;
        throw DbError(QStringLiteral("The transaction was rolled back before its commit."));
    }
    connection_.commitTrans();
    open_ = false;
}

void Transaction::rollback()
{
    const bool mine = open_ && live();
    open_ = false;
    if (mine)
        connection_.rollbackTrans();
}

} // namespace platform::db
