#include "platform/db/pg_session.h"

#include "platform/core/date_text.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <libpq-fe.h>

#include <cctype>

namespace platform::db {
namespace {

// The longest name the server keeps (NAMEDATALEN - 1).
constexpr int kNameLength = 63;

// The answers of a save's writes are read after at most this many: libpq in
// blocking mode could stall on a pipeline whose answers outgrow the socket's buffers.
constexpr size_t kPipelineLimit = 256;

// Held rows go out at most this many to a statement, and within the
// server's limit of values bound to one statement.
constexpr qsizetype kRowsPerStatement = 1000;
constexpr qsizetype kValuesPerStatement = 65535;
// Held rows are sent once this many wait, so that the server writes them
// while the save builds the next ones (sent only at the end, a save's rows
// kept the server idle while it built them, and it took longer).
constexpr size_t kHeldRows = 15;

// The server's type numbers of the values a statement binds and reads.
enum : Oid { kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701, kText = 25, kDate = 1082,
             kTimestamp = 1114, kTimestampTz = 1184 };

// "(…)" holding one row of values, not "(…), (…)".
bool isOneTuple(const QString& values)
{
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QChar c = values[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == '\'' || c == '"')
            quote = c;
        else if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0)
            return values.mid(i + 1).trimmed().isEmpty();
    }
    return false;
}

// "?" placeholders outside quotes become the server's $1, $2 …
QString numberedPlaceholders(const QString& sql, qsizetype* count)
{
    QString out;
    QChar quote;
    *count = 0;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == '\'' || c == '"')
            quote = c;
        else if (c == '?') {
            out += '$' + QString::number(++*count);
            continue;
        }
        out += c;
    }
    return out;
}

// Null as Qt's drivers take it: a null text or an invalid date is NULL too.
bool isNullValue(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return v.toString().isNull();
    case QMetaType::QByteArray:
        return v.toByteArray().isNull();
    case QMetaType::QDateTime:
        return !v.toDateTime().isValid();
    case QMetaType::QDate:
        return !v.toDate().isValid();
    default:
        return v.isNull();
    }
}

// A value as the server's text, and the type it is sent as (0: the server
// infers it, as for a literal). A null is sent as text where a query may ask
// "? IS NULL", and untyped where it goes into a column, as Qt's driver sends it.
std::pair<Oid, QByteArray> serverText(const QVariant& v, Oid nullType)
{
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
        return {kTimestamp, v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8()};
    case QMetaType::QDate:
        return {kDate, v.toDate().toString(Qt::ISODate).toUtf8()};
    case QMetaType::Bool:
        return {kBool, v.toBool() ? "t" : "f"};
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return {kInt8, v.toString().toUtf8()};
    case QMetaType::Double:
        return {kFloat8, v.toString().toUtf8()};
    default:
        return {isNullValue(v) ? nullType : Oid(0), v.toString().toUtf8()};
    }
}

// A statement's values in the form libpq takes them.
struct ServerParams {
    ServerParams(const QVariantList& params, Oid nullType)
    {
        for (const QVariant& v : params) {
            auto [type, value] = serverText(v, nullType);
            types.push_back(type);
            values.push_back(std::move(value));
        }
        for (qsizetype i = 0; i < params.size(); ++i)
            pointers.push_back(isNullValue(params[i]) ? nullptr : values[size_t(i)].constData());
    }
    int size() const { return int(types.size()); }
    // A statement the server prepared is known by its text and its values' types.
    QByteArray statementKey(const QByteArray& text) const
    {
        QByteArray key = text;
        return key.append('\0').append(reinterpret_cast<const char*>(types.data()), qsizetype(types.size() * sizeof(Oid)));
    }
    std::vector<Oid> types;
    std::vector<QByteArray> values;
    std::vector<const char*> pointers;
};

PGconn* serverHandle(QSqlDatabase& db) { return *static_cast<PGconn* const*>(db.driver()->handle().data()); }

// The failure of a statement sent through libpq; `result` is null where the sending itself failed.
DbError serverError(PGconn* pg, const PGresult* result, const QString& sql)
{
    const QString message = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(pg)).trimmed();
    if (PQstatus(pg) == CONNECTION_BAD)
        return DbError(DbError::Kind::ConnectionLost, message.isEmpty() ? QStringLiteral("no connection to the server") : message, sql);
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return DbError::fromSql(QSqlError(message, message, QSqlError::StatementError, QString::fromLatin1(state ? state : "")), sql);
}

// Reads up to the batch's end and leaves pipeline mode.
void endPipeline(PGconn* pg) noexcept
{
    // One null ends each answer; two in a row mean nothing more is owed.
    bool ended = false;
    while (PQstatus(pg) == CONNECTION_OK) {
        PGresult* r = PQgetResult(pg);
        if (!r) {
            if (ended)
                break;
            ended = true;
            continue;
        }
        ended = false;
        const bool synced = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (synced)
            break;
    }
    PQexitPipelineMode(pg);
}

QVariant serverValue(Oid type, const char* text, bool null)
{
    const QString t = QString::fromUtf8(text);
    switch (type) {
    case kBool:
        return null ? QVariant(QMetaType::fromType<bool>()) : QVariant(t == QLatin1String("t"));
    case kInt8:
    case kInt2:
    case kInt4:
    case kOid:
        return null ? QVariant(QMetaType::fromType<qlonglong>()) : QVariant(t.toLongLong());
    case kFloat4:
    case kFloat8:
        return null ? QVariant(QMetaType::fromType<double>()) : QVariant(t.toDouble());
    case kDate:
        return null ? QVariant(QMetaType::fromType<QDate>()) : QVariant(QDate::fromString(t, Qt::ISODate));
    case kTimestamp:
    case kTimestampTz:
        return null ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(fromDatabase(t));
    default:
        return null ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
    }
}

} // namespace

void PgSession::open()
{
    QSqlDatabase& db = c_.db_;
    db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), c_.name_);
    db.setHostName(c_.settings_.host);
    db.setPort(c_.settings_.port);
    db.setUserName(c_.settings_.user);
    db.setDatabaseName(c_.settings_.database);
    if (!db.open())
        throw DbError::fromSql(db.lastError());
    startServerSession();
    c_.setDefaultDatabase(c_.defaultDatabase_);
    nameWorkstation();
}

void PgSession::useDatabase(const QString& database) { c_.executeDirect(QStringLiteral("SET search_path TO %1, public").arg(database)); }

void PgSession::startServerSession()
{
    const PGconn* pg = serverHandle(c_.db_);
    statementPrefix_ = "quellix_" + QByteArray::number(PQbackendPID(pg), 16) + '_'
        + QByteArray::number(QRandomGenerator::system()->generate64(), 16) + '_';
}

QByteArray PgSession::newStatementName() { return statementPrefix_ + QByteArray::number(++pipelineNames_); }

// The server's session setting that Cardio..vwThisWorkstation reads; a
// session the server opens again has lost it. The session's application
// name says whose it is, in pg_stat_activity too; the server reports each
// change of it, so a reset of the session shows without asking the server.
void PgSession::nameWorkstation()
{
    // In the few characters the server keeps of an application name unchanged.
    QByteArray name = "Quellix workstation ";
    for (const char ch : c_.settings_.workstationKey.toUtf8())
        if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_' || ch == '.' || ch == ' ')
            name += ch;
    name.truncate(kNameLength);
    marker_.clear();
    c_.query(QStringLiteral("SELECT set_config('quellix.workstation', ?, false), set_config('application_name', ?, false)"),
             {c_.settings_.workstationKey, QString::fromLatin1(name)});
    marker_ = name;
}

// A DISCARD ALL or RESET ALL in the session (a pooler's reset, an
// administrator's) set every setting back, the application name with them,
// and dropped the kept statements: the session's state is set again before
// the statement that found it, as the driver and this connection set it at
// the start.
void PgSession::check()
{
    if (restoring_ || marker_.isEmpty() || !c_.db_.isOpen())
        return;
    PGconn* pg = serverHandle(c_.db_);
    const char* name = PQparameterStatus(pg, "application_name");
    if (PQstatus(pg) != CONNECTION_OK || (name && marker_ == name))
        return;
    restoring_ = true;
    const auto done = qScopeGuard([this] { restoring_ = false; });
    c_.forgetAllStatements(false);
    using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;
    const char* driverSettings = "SET CLIENT_ENCODING TO 'UNICODE'; SET DATESTYLE TO 'ISO'; SET bytea_output TO escape; SET TIME ZONE 'UTC'";
    const Result r(PQexec(pg, driverSettings), PQclear);
    if (!r || PQresultStatus(r.get()) != PGRES_COMMAND_OK)
        throw serverError(pg, r.get(), QString::fromLatin1(driverSettings));
    c_.setDefaultDatabase(c_.defaultDatabase_);
    nameWorkstation();
}

KeptStatement& PgSession::statement(const QString& sql) { return c_.statements_.kept(c_.db_, sql, Backend::PostgreSQL); }

// A connection the server dropped is opened again for a statement outside a
// transaction, once; inside one, the work is gone and the save fails.
void PgSession::reopen()
{
    reopening_ = true;
    const auto done = qScopeGuard([this] { reopening_ = false; });
    // The server session and every statement it held are gone.
    c_.statements_.clear();
    pipelined_.clear();
    toDeallocate_.clear();
    clockName_.clear();
    marker_.clear();
    c_.db_.close();
    if (!c_.db_.open()) {
        const DbError e = DbError::fromSql(c_.db_.lastError());
        throw DbError(DbError::Kind::ConnectionLost, e.description());
    }
    startServerSession();
    c_.setDefaultDatabase(c_.defaultDatabase_);
    nameWorkstation();
}

bool PgSession::forgetStale(const DbError& e, const QByteArray& key)
{
    if (e.kind() == DbError::Kind::StatementGone) {
        // What one statement lost, a session loses for all of them (a DEALLOCATE ALL, a pooler's reset).
        c_.forgetAllStatements(false);
        return true;
    }
    if (e.kind() != DbError::Kind::PlanChanged)
        return false;
    if (!key.isEmpty())
        forgetKept(key);
    return true;
}

void PgSession::forgetKept(const QByteArray& key)
{
    const QByteArray name = pipelined_.take(key);
    if (name.isEmpty())
        return;
    toDeallocate_.push_back(name);
    c_.releaseForgotten();
}

void PgSession::forgetKept(bool held)
{
    if (held) {
        for (const QByteArray& name : std::as_const(pipelined_))
            toDeallocate_.push_back(name);
        if (!clockName_.isEmpty())
            toDeallocate_.push_back(clockName_);
    }
    pipelined_.clear();
    clockName_.clear();
}

void PgSession::release() noexcept
{
    if (piping_)
        return;
    if (!c_.db_.isOpen()) {
        c_.statements_.releaseRetired();
        toDeallocate_.clear();
        return;
    }
    PGconn* pg = serverHandle(c_.db_);
    if (PQstatus(pg) == CONNECTION_OK && PQtransactionStatus(pg) != PQTRANS_IDLE)
        return;
    c_.statements_.releaseRetired();
    if (toDeallocate_.empty() || PQstatus(pg) != CONNECTION_OK) {
        toDeallocate_.clear();
        return;
    }
    QByteArray deallocate;
    for (const QByteArray& name : toDeallocate_)
        deallocate += "DEALLOCATE " + name + ';';
    toDeallocate_.clear();
    PQclear(PQexec(pg, deallocate.constData()));
}

// Only the outermost level of a save waits: a failure there fails the whole
// save wherever it shows, while inside a savepoint a caller may catch a
// statement's own failure and go on.
bool PgSession::defers() const { return c_.depth_ == 1 && c_.readLevel_ == 0 && !c_.aborted_ && !reopening_; }

void PgSession::send(const QString& sql, const QVariantList& params, const std::shared_ptr<Affected::Slot>& slot)
{
    slot->owner = &c_;
    if (hold(sql, params, slot))
        return;
    sendHeld();
    pipe(sql, params, slot);
    if (waiting_.size() >= kPipelineLimit)
        readPipeline();
}

// Inside a RowBatch, a single-row INSERT … VALUES is kept with the other
// rows of its text instead of being sent.
bool PgSession::hold(const QString& sql, const QVariantList& params, const std::shared_ptr<Affected::Slot>& slot)
{
    if (batches_ == 0)
        return false;
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.sql == sql; });
    if (it == held_.end()) {
        static const QRegularExpression insert(QStringLiteral(R"(^\s*(INSERT\s+INTO\s+[\w.]+\s*\([^()]*\)\s*VALUES)\s*(\(.*\))\s*$)"),
                                               QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression more(QStringLiteral(R"(\b(RETURNING|SELECT|CONFLICT)\b|;)"), QRegularExpression::CaseInsensitiveOption);
        const auto m = insert.match(sql);
        qsizetype placeholders = 0;
        numberedPlaceholders(sql, &placeholders);
        if (!m.hasMatch() || more.match(sql).hasMatch() || placeholders != params.size() || params.size() > kValuesPerStatement
            || !isOneTuple(m.captured(2)))
            return false;
        held_.push_back({sql, m.captured(1), m.captured(2), {}, {}});
        it = held_.end() - 1;
    }
    it->params.push_back(params);
    it->counts.push_back(slot);
    if (!heldOrder_)
        heldOrder_ = std::make_shared<HeldRows>();
    heldOrder_->inOrder.push_back({sql, params});
    if (heldOrder_->inOrder.size() >= kHeldRows)
        sendHeld();
    return true;
}

// The held rows go out as one INSERT per text. Several rows go between a
// savepoint and its release, so that a failure can be traced to its row.
void PgSession::sendHeld()
{
    if (held_.empty())
        return;
    std::vector<Held> held;
    held.swap(held_);
    const std::shared_ptr<const HeldRows> order = std::move(heldOrder_);
    heldOrder_.reset();
    const bool several = order->inOrder.size() > 1;
    if (several)
        pipe(QStringLiteral("SAVEPOINT quellix_rows"), {}, nullptr);
    for (Held& h : held) {
        const qsizetype width = qMax<qsizetype>(1, h.params.front().size());
        const size_t perStatement = size_t(qMin(kRowsPerStatement, kValuesPerStatement / width));
        for (size_t first = 0; first < h.params.size(); first += perStatement) {
            const size_t n = qMin(perStatement, h.params.size() - first);
            QString sql = h.sql;
            QVariantList values = h.params[first];
            if (n > 1) {
                sql = h.head + QLatin1Char(' ') + h.tuple;
                for (size_t i = first + 1; i < first + n; ++i) {
                    sql += QStringLiteral(", ") + h.tuple;
                    values += h.params[i];
                }
            }
            pipe(sql, values, nullptr, {h.counts.begin() + qsizetype(first), h.counts.begin() + qsizetype(first + n)},
                 several ? order : nullptr);
        }
    }
    if (several)
        pipe(QStringLiteral("RELEASE SAVEPOINT quellix_rows"), {}, nullptr);
}

// Held rows that failed together: back at the savepoint before them, they
// are written again one at a time, in the order written, until one fails
// as it would have alone.
DbError PgSession::nameFailedRow(const HeldRows& held, const DbError& failure)
{
    using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;
    PGconn* pg = serverHandle(c_.db_);
    const Result back(PQexec(pg, "ROLLBACK TO SAVEPOINT quellix_rows"), PQclear);
    if (!back || PQresultStatus(back.get()) != PGRES_COMMAND_OK)
        return failure;
    for (const auto& [sql, params] : held.inOrder) {
        qsizetype count = 0;
        const QByteArray text = numberedPlaceholders(mapNames(sql, Backend::PostgreSQL), &count).toUtf8();
        const ServerParams values(params, Oid(0));
        const Result r(PQexecParams(pg, text.constData(), values.size(), values.types.data(), values.pointers.data(), nullptr, nullptr, 0),
                       PQclear);
        const ExecStatusType status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            return serverError(pg, r.get(), sql);
    }
    return failure;
}

// The statement goes to the server at once, so that the server works on it
// while the save prepares the next; its answer is read with the others.
void PgSession::pipe(const QString& sql, const QVariantList& params, std::shared_ptr<Affected::Slot> slot,
                      std::vector<std::shared_ptr<Affected::Slot>> rows, std::shared_ptr<const HeldRows> held)
{
    // Only what was sent is answered: a statement not sent is failed with its batch.
    auto unsent = qScopeGuard([&] {
        if (slot)
            unsent_.push_back(slot);
        unsent_.insert(unsent_.end(), rows.begin(), rows.end());
    });
    if (pipeFailure_)
        return; // the server would skip whatever follows a failure until the batch ends
    if (!c_.db_.isOpen()) {
        pipeFailure_ = DbError(DbError::Kind::ConnectionLost, QStringLiteral("no connection to the server"), sql);
        return;
    }
    PGconn* pg = serverHandle(c_.db_);
    if (!piping_) {
        // The driver leaves the end of its last answer unread; PQexec would discard it too.
        while (PGresult* r = PQgetResult(pg))
            PQclear(r);
        if (PQenterPipelineMode(pg) != 1) {
            pipeFailure_ = serverError(pg, nullptr, sql);
            return;
        }
        piping_ = true;
    }
    qsizetype count = 0;
    const QByteArray text = numberedPlaceholders(mapNames(sql, Backend::PostgreSQL), &count).toUtf8();
    const ServerParams values(params, Oid(0));
    const QByteArray key = values.statementKey(text);
    // The same save writes the same few texts many times: the server parses each once.
    QByteArray name = pipelined_.value(key);
    if (name.isEmpty() && pipelined_.size() < kStatementCacheLimit) {
        name = newStatementName();
        if (PQsendPrepare(pg, name.constData(), text.constData(), values.size(), values.types.data()) != 1) {
            pipeFailure_ = serverError(pg, nullptr, sql);
            return;
        }
        pipelined_.insert(key, name);
        waiting_.push_back({sql, nullptr, key, {}, {}, nullptr});
    }
    const int sent = name.isEmpty()
        ? PQsendQueryParams(pg, text.constData(), values.size(), values.types.data(), values.pointers.data(), nullptr, nullptr, 0)
        : PQsendQueryPrepared(pg, name.constData(), values.size(), values.pointers.data(), nullptr, nullptr, 0);
    if (sent != 1) {
        pipeFailure_ = serverError(pg, nullptr, sql);
        return;
    }
    unsent.dismiss();
    waiting_.push_back({sql, std::move(slot), {}, name.isEmpty() ? QByteArray() : key, std::move(rows), std::move(held)});
    if (PQflush(pg) != 0)
        pipeFailure_ = serverError(pg, nullptr, sql);
}

void PgSession::readPipeline()
{
    sendHeld();
    if (!piping_ && !pipeFailure_)
        return;
    std::vector<Waiting> answers;
    answers.swap(waiting_);
    std::optional<DbError> failure;
    failure.swap(pipeFailure_);
    const auto forget = qScopeGuard([&] {
        for (const Waiting& w : answers) {
            if (w.slot)
                w.slot->owner = nullptr;
            for (const auto& row : w.rows)
                row->owner = nullptr;
        }
        forgetUnsent();
    });
    std::shared_ptr<const HeldRows> failedHeld;
    QByteArray failedRuns;
    if (piping_) {
        piping_ = false;
        PGconn* pg = serverHandle(c_.db_);
        if (PQpipelineSync(pg) != 1 && !failure)
            failure = serverError(pg, nullptr, answers.empty() ? QString() : answers.front().sql);
        // Every answer up to the sync is read, so that the driver finds the connection idle again.
        for (const Waiting& w : answers) {
            if (PQstatus(pg) != CONNECTION_OK)
                break;
            bool done = false;
            while (PGresult* r = PQgetResult(pg)) {
                const ExecStatusType status = PQresultStatus(r);
                done = done || status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
                if (done && w.slot) {
                    w.slot->count = QByteArray(PQcmdTuples(r)).toInt();
                    w.slot->sent = true;
                } else if (status != PGRES_PIPELINE_ABORTED && !done && !failure) {
                    failure = serverError(pg, r, w.sql);
                    failedHeld = w.held;
                    failedRuns = w.runs;
                }
                for (const auto& row : done ? w.rows : std::vector<std::shared_ptr<Affected::Slot>>{}) {
                    row->count = 1;
                    row->sent = true;
                }
                PQclear(r);
            }
            if (!done && !w.prepared.isEmpty())
                pipelined_.remove(w.prepared);
        }
        endPipeline(pg);
        if (PQstatus(pg) != CONNECTION_OK && !failure)
            failure = serverError(pg, nullptr, answers.empty() ? QString() : answers.front().sql);
        else if (failure && failedHeld)
            failure = nameFailedRow(*failedHeld, *failure);
    }
    if (failure) {
        c_.noteFailure();
        forgetStale(*failure, failedRuns);
        throw *failure;
    }
}

void PgSession::forgetUnsent() noexcept
{
    for (const auto& slot : unsent_)
        slot->owner = nullptr;
    unsent_.clear();
}

// What was sent is undone by the rollback that follows; its answers are read and dropped.
void PgSession::dropPipeline() noexcept
{
    for (const Waiting& w : waiting_) {
        if (w.slot)
            w.slot->owner = nullptr;
        for (const auto& row : w.rows)
            row->owner = nullptr;
    }
    waiting_.clear();
    for (const Held& h : held_)
        for (const auto& slot : h.counts)
            slot->owner = nullptr;
    held_.clear();
    heldOrder_.reset();
    forgetUnsent();
    pipeFailure_.reset();
    if (piping_) {
        piping_ = false;
        PGconn* pg = serverHandle(c_.db_);
        if (PQpipelineSync(pg) == 1)
            endPipeline(pg);
        else
            PQexitPipelineMode(pg);
    }
}

Rows PgSession::querySingle(const QString& sql, const QVariantList& params)
{
    // The server's extended protocol takes a single command; the Qt driver
    // would send the text as a simple query, which runs every command in it.
    refuseNul(params, sql);
    if (!c_.db_.isOpen())
        throw DbError(DbError::Kind::ConnectionLost, QStringLiteral("no connection to the server"), sql);
    readPipeline();
    check();
    PGconn* pg = serverHandle(c_.db_);
    qsizetype count = 0;
    const QByteArray text = numberedPlaceholders(mapNames(sql, Backend::PostgreSQL), &count).toUtf8();
    if (count != params.size())
        throw DbError(DbError::Kind::Other, QStringLiteral("The statement has %1 placeholders for %2 values.").arg(count).arg(params.size()), sql);
    const ServerParams values(params, kText);
    const QByteArray key = values.statementKey(text);
    std::unique_ptr<PGresult, void (*)(PGresult*)> result(nullptr, PQclear);
    for (int attempt = 1;; ++attempt) {
        // A report reads the same texts every time it prints: the server
        // parses each once, and keeps its plan where the read asks it to.
        QByteArray name = pipelined_.value(key);
        if (name.isEmpty() && pipelined_.size() < kStatementCacheLimit) {
            name = newStatementName();
            std::unique_ptr<PGresult, void (*)(PGresult*)> prepared(
                PQprepare(pg, name.constData(), text.constData(), values.size(), values.types.data()), PQclear);
            if (!prepared || PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
                c_.noteFailure();
                throw serverError(pg, prepared.get(), sql);
            }
            pipelined_.insert(key, name);
        }
        result.reset(name.isEmpty()
                         ? PQexecParams(pg, text.constData(), values.size(), values.types.data(), values.pointers.data(), nullptr, nullptr, 0)
                         : PQexecPrepared(pg, name.constData(), values.size(), values.pointers.data(), nullptr, nullptr, 0));
        const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK)
            break;
        const DbError e = serverError(pg, result.get(), sql);
        // Outside a transaction it runs again at once; inside one the server
        // aborted the transaction, which its owner may begin again.
        if (forgetStale(e, key) && attempt == 1 && c_.depth_ == 0)
            continue;
        c_.noteFailure();
        throw e;
    }
    QStringList columns;
    const int width = PQnfields(result.get());
    for (int c = 0; c < width; ++c)
        columns << QString::fromUtf8(PQfname(result.get(), c));
    QVector<QVector<QVariant>> data;
    for (int r = 0; r < PQntuples(result.get()); ++r) {
        QVector<QVariant> row(width);
        for (int c = 0; c < width; ++c)
            row[c] = serverValue(PQftype(result.get(), c), PQgetvalue(result.get(), r, c), PQgetisnull(result.get(), r, c));
        data.append(std::move(row));
    }
    return Rows(std::move(columns), std::move(data));
}

// A save begins by reading the server's time: one round trip does both.
QDateTime PgSession::beginOnServer()
{
    static const QString begin = QStringLiteral("BEGIN");
    using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;
    bool statementsLost = false;
    check();
    for (int attempt = 1;;) {
        std::optional<DbError> e;
        if (!c_.db_.isOpen())
            e = DbError(DbError::Kind::ConnectionLost, QStringLiteral("no connection to the server"), begin);
        else {
            PGconn* pg = serverHandle(c_.db_);
            if (clockName_.isEmpty()) {
                const QByteArray name = newStatementName();
                const Result prepared(PQprepare(pg, name.constData(), "SELECT LOCALTIMESTAMP", 0, nullptr), PQclear);
                if (prepared && PQresultStatus(prepared.get()) == PGRES_COMMAND_OK)
                    clockName_ = name;
                else
                    e = serverError(pg, prepared.get(), begin);
            }
            if (!e) {
                const Result r(PQexec(pg, ("BEGIN; EXECUTE " + clockName_).constData()), PQclear);
                if (r && PQresultStatus(r.get()) == PGRES_TUPLES_OK && PQntuples(r.get()) == 1)
                    return fromDatabase(QString::fromUtf8(PQgetvalue(r.get(), 0, 0)));
                e = serverError(pg, r.get(), begin);
                if (PQtransactionStatus(pg) != PQTRANS_IDLE)
                    PQclear(PQexec(pg, "ROLLBACK"));
            }
        }
        // The session lost its kept statements: they are prepared afresh as
        // the save needs them, where a failure of one half way would fail it.
        if (e->kind() == DbError::Kind::StatementGone && !statementsLost) {
            statementsLost = true;
            c_.forgetAllStatements(false);
            continue;
        }
        if (!c_.mayReopen(*e, attempt))
            throw *e;
        reopen();
        ++attempt;
    }
}

// The commit follows the save's writes in their pipeline, so one round trip ends the save.
void PgSession::commitPiped()
{
    const QString commit = QStringLiteral("COMMIT");
    if (piping_ && !pipeFailure_) {
        PGconn* pg = serverHandle(c_.db_);
        if (PQsendQueryParams(pg, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0) != 1)
            pipeFailure_ = serverError(pg, nullptr, commit);
        else {
            waiting_.push_back({commit, nullptr, {}, {}, {}, nullptr});
            if (PQflush(pg) != 0)
                pipeFailure_ = serverError(pg, nullptr, commit);
        }
    }
    readPipeline();
}

void PgSession::keepPlans() { c_.executeDirect(QStringLiteral("SET LOCAL plan_cache_mode = force_generic_plan")); }

void PgSession::limitStatementTime(int milliseconds)
{
    c_.executeDirect(QStringLiteral("SET LOCAL statement_timeout = %1").arg(std::max(milliseconds, 0)));
}

std::optional<QDateTime> PgSession::begin(bool read)
{
    if (!read)
        return beginOnServer();
    c_.executeDirect(QStringLiteral("BEGIN READ ONLY"));
    return std::nullopt;
}

// The outermost read began read-only; a savepoint's read-only mode ends with its rollback.
void PgSession::enterReadOnly(bool outermost)
{
    if (!outermost)
        c_.executeDirect(QStringLiteral("SET TRANSACTION READ ONLY"));
}

// The server aborts a transaction whose COMMIT failed: unlike SQLite's, it is not tried again.
void PgSession::commit()
{
    sendHeld();
    if (piping_ || pipeFailure_)
        commitPiped();
    else
        c_.executeDirect(QStringLiteral("COMMIT"));
}

} // namespace platform::db
