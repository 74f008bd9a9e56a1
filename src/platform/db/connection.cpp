#include "platform/db/connection.h"

#include "platform/core/date_text.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db {
namespace {

// Prepared statements kept per connection; a long session that builds many
// distinct texts starts the cache afresh rather than growing without end.
constexpr int kStatementCacheLimit = 500;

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

// A busy BEGIN or COMMIT is tried this many times, each after the busy time-out.
constexpr int kBeginAttempts = 3;

// Another workstation's save holds SQLite's lock for a moment: a BEGIN, or a
// COMMIT waiting for readers to finish, waits it out a few times. A COMMIT
// refused as busy leaves the transaction open, so trying it again is sound.
template <class Step>
void retryBusy(Step step)
{
    for (int attempt = 1;; ++attempt) {
        try {
            step();
            return;
        } catch (const DbError& e) {
            if (e.kind() != DbError::Kind::Busy || attempt == kBeginAttempts)
                throw;
        }
    }
}

QString dateTimeText(const QDateTime& moment) { return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// SQLite keeps date-times as text in the one form of its own datetime(); a date is its midnight.
QVariant bindable(const QVariant& value, Backend backend)
{
    if (backend != Backend::SQLite || value.isNull())
        return value;
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return dateTimeText(value.toDateTime());
    case QMetaType::QDate:
        return dateTimeText(QDateTime(value.toDate(), QTime(0, 0)));
    default:
        return value;
    }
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

sqlite3* liteHandle(QSqlDatabase& db) { return *static_cast<sqlite3* const*>(db.driver()->handle().data()); }

// The program calls into the driver's handle itself (the statement time
// limit, the exact decimal functions), which is sound only when the driver
// runs on the SQLite library the program is linked with: a second copy in
// the process keeps state of its own. A driver of another kind or version is
// refused by name; a bundled copy of the very same version cannot be told apart.
void requireLinkedSqlite(QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw DbError(QStringLiteral("The Qt SQLite driver hands out a \"%1\" handle where SQLite's own \"sqlite3*\" was expected: "
                                     "install the driver built on the system's SQLite library.")
                          .arg(QString::fromLatin1(handle.typeName())));
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT sqlite_version()")) || !q.next())
        throw DbError::fromSql(q.lastError());
    const QString driver = q.value(0).toString();
    const QString linked = QString::fromLatin1(sqlite3_libversion());
    if (driver != linked)
        throw DbError(QStringLiteral("The Qt SQLite driver runs SQLite %1, but this program is linked with SQLite %2: "
                                     "install the driver built on the system's SQLite library.")
                          .arg(driver, linked));
}

// PostgreSQL's own names for the exact +, - and unary - of its NUMERIC.
// SQLite's arithmetic on the text the four-decimal columns hold there is
// binary floating point; these compute as the money type does, so a
// statement that writes an amount it computes keeps every digit on both
// backends. NULL gives NULL; a value that is no amount, or a result out of
// the money type's range, fails the statement.
struct DecimalFunction {
    const char* name;
    int arguments;
    Money (*compute)(Money, Money);
};

const DecimalFunction kDecimalFunctions[] = {
    {"numeric_add", 2, [](Money a, Money b) { return a + b; }},
    {"numeric_sub", 2, [](Money a, Money b) { return a - b; }},
    {"numeric_uminus", 1, [](Money a, Money) { return -a; }},
};

void exactDecimal(sqlite3_context* context, int count, sqlite3_value** values)
{
    Money operands[2];
    for (int i = 0; i < count && i < 2; ++i) {
        if (sqlite3_value_type(values[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
        const auto amount = Money::parse(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(values[i]))));
        if (!amount) {
            sqlite3_result_error(context, "The value is no amount of at most four decimals.", -1);
            return;
        }
        operands[i] = *amount;
    }
    try {
        const auto* function = static_cast<const DecimalFunction*>(sqlite3_user_data(context));
        // In its shortest exact form, as the install left the stored fractions.
        QByteArray text = function->compute(operands[0], operands[1]).toText().toUtf8();
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
        sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    } catch (const MoneyRangeError& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

void addDecimalFunctions(sqlite3* handle)
{
    for (const DecimalFunction& f : kDecimalFunctions)
        if (sqlite3_create_function_v2(handle, f.name, f.arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC, const_cast<DecimalFunction*>(&f),
                                       exactDecimal, nullptr, nullptr, nullptr)
            != SQLITE_OK)
            throw DbError(QStringLiteral("Cannot add the function %1: %2.").arg(QLatin1String(f.name), QString::fromUtf8(sqlite3_errmsg(handle))));
}

// SQLite has no session settings: each connection answers its workstation's
// key through a function of its own, which Cardio..vwThisWorkstation calls.
void addWorkstationFunction(sqlite3* handle, const QString& key)
{
    auto* text = new QByteArray(key.toUtf8());
    const auto answer = [](sqlite3_context* context, int, sqlite3_value**) {
        const auto* k = static_cast<const QByteArray*>(sqlite3_user_data(context));
        sqlite3_result_text(context, k->constData(), int(k->size()), SQLITE_TRANSIENT);
    };
    const auto release = [](void* k) { delete static_cast<QByteArray*>(k); };
    // On failure SQLite has already released the key through `release`.
    if (sqlite3_create_function_v2(handle, "quellix_workstation", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, text, answer, nullptr, nullptr, release)
        != SQLITE_OK)
        throw DbError(QStringLiteral("Cannot add the function quellix_workstation: %1.").arg(QString::fromUtf8(sqlite3_errmsg(handle))));
}

// How many of SQLite's virtual machine steps a time-limited statement runs
// between two looks at the clock: often enough to stop it within a moment,
// seldom enough to cost nothing.
constexpr int kStepsBetweenClockLooks = 1000;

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

// Schema changes alter what a prepared statement's result holds.
bool changesSchema(const QString& sql)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*(CREATE|ALTER|DROP)\b)"), QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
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

// A text whose columns are those its tables have at the time ("*", "t.*").
// SQLite prepares a statement on its copy of the schema and again by itself
// as it runs, once it finds that another connection changed a table; its
// driver then reads the new columns into room made for the old ones.
bool followsTableLayout(const QString& sql)
{
    static const QRegularExpression star(QStringLiteral(R"((\bSELECT\s+(DISTINCT\s+|ALL\s+)?|,\s*|\.)\*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return star.match(sql).hasMatch();
}

// A read of every file's schema: SQLite checks each file's schema cookie as
// the read begins, and reloads the connection's copy of a schema that changed.
const QString& schemaCheck()
{
    static const QString check = [] {
        QStringList schemas;
        for (const QString& database : hospitalDatabases())
            schemas << (database == kDefaultDatabase ? QStringLiteral("main") : database) + QStringLiteral(".sqlite_master AS ") + database;
        return QStringLiteral("SELECT 1 FROM ") + schemas.join(QStringLiteral(", ")) + QStringLiteral(" WHERE 0 = 1");
    }();
    return check;
}

// Files that hold patients' data are readable by their owner only.
void createPrivateFile(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    const int fd = ::open(p.constData(), O_CREAT | O_WRONLY, S_IRUSR | S_IWUSR);
    if (fd < 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Cannot create the database file %1: %2.").arg(path, QString::fromLocal8Bit(strerror(errno))));
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
}

QString fileOf(const QDir& dir, const QString& database) { return dir.filePath(database + QStringLiteral(".sqlite")); }

// Every file of a set is stamped when it is made, so an empty one among them was lost, not new.
constexpr int kApplicationId = 0x51434431;

// Whether the main file carries the stamp (SQLite's header keeps it at byte 68, big-endian).
bool stamped(const QString& mainFile)
{
    QFile f(mainFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = f.read(72);
    if (header.size() < 72)
        return false;
    const auto* b = reinterpret_cast<const uchar*>(header.constData() + 68);
    return ((int(b[0]) << 24) | (int(b[1]) << 16) | (int(b[2]) << 8) | int(b[3])) == kApplicationId;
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
        c->openSQLite();
    else
        c->openPostgres();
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
    dropPipeline();
    statements_.clear();
    retired_.clear();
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
    bool created = false;
    bool stamp = false;
    if (!memory) {
        // Journals and master journals are the program's files too: owner-only.
        ::umask(::umask(0) | S_IRWXG | S_IRWXO);
        QDir dir(settings_.folder);
        if (!dir.exists() && !QDir().mkpath(settings_.folder))
            throw DbError(QStringLiteral("Cannot create the database folder %1.").arg(settings_.folder));
        QFile::setPermissions(settings_.folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QStringList missing;
        QStringList empty;
        for (const QString& database : hospitalDatabases()) {
            const QFileInfo info(fileOf(dir, database));
            if (!info.exists())
                missing << info.filePath();
            else if (info.size() == 0)
                empty << info.filePath();
        }
        created = missing.size() + empty.size() == hospitalDatabases().size();
        // A folder made before files were stamped has empty files for databases with no tables yet.
        const bool legacy = !created && empty.size() < hospitalDatabases().size() && !stamped(fileOf(dir, kDefaultDatabase));
        if (legacy)
            empty.clear();
        stamp = created || legacy;
        if (created) {
            for (const QString& database : hospitalDatabases())
                createPrivateFile(fileOf(dir, database));
        } else if (!missing.isEmpty() || !empty.isEmpty()) {
            // Recreating a lost file empty would hide the loss of its records.
            QStringList why;
            if (!missing.isEmpty())
                why << QStringLiteral("missing: %1").arg(missing.join(QStringLiteral(", ")));
            if (!empty.isEmpty())
                why << QStringLiteral("empty: %1").arg(empty.join(QStringLiteral(", ")));
            throw DbError(DbError::Kind::Damaged,
                          QStringLiteral("The database files in %1 are incomplete (%2); restore them from the last backup.")
                              .arg(settings_.folder, why.join(QStringLiteral("; "))));
        }
        mainFile = fileOf(dir, kDefaultDatabase);
        // A folder this user may only read (a backup, a share) still opens, for reading.
        readOnlyFolder_ = ::access(QFile::encodeName(settings_.folder).constData(), W_OK) != 0;
        for (const QString& database : hospitalDatabases())
            readOnlyFolder_ = readOnlyFolder_ || ::access(QFile::encodeName(fileOf(dir, database)).constData(), W_OK) != 0;
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(mainFile);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1%2")
                              .arg(settings_.busyTimeoutMs)
                              .arg(readOnlyFolder_ ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
    if (!db_.open())
        throw DbError::fromSql(db_.lastError());
    requireLinkedSqlite(db_);
    addDecimalFunctions(liteHandle(db_));
    addWorkstationFunction(liteHandle(db_), settings_.workstationKey);
    for (const QString& database : hospitalDatabases()) {
        const QString file = memory ? QStringLiteral(":memory:") : fileOf(QDir(settings_.folder), database);
        try {
            if (database != kDefaultDatabase)
                execute(QStringLiteral("ATTACH DATABASE ? AS ") + database, {file});
            const QString schema = database == kDefaultDatabase ? QStringLiteral("main") : database;
            // The rollback journal (not WAL) keeps a save that spans several files atomic.
            executeDirect(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(schema));
            executeDirect(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(schema));
            if (!created && !memory) {
                const Rows check = query(QStringLiteral("PRAGMA %1.quick_check(1)").arg(schema));
                if (check.empty() || check.first().text(0) != QLatin1String("ok"))
                    throw DbError(DbError::Kind::Damaged, check.empty() ? QString() : check.first().text(0));
            }
            if (stamp && !readOnlyFolder_)
                executeDirect(QStringLiteral("PRAGMA %1.application_id=%2").arg(schema).arg(kApplicationId));
        } catch (const DbError& e) {
            if (e.kind() != DbError::Kind::Damaged)
                throw;
            throw DbError(DbError::Kind::Damaged,
                          QStringLiteral("The database file %1 is damaged (%2); restore it from the last backup.").arg(file, e.description()));
        }
    }
    if (!memory && !readOnlyFolder_)
        removeStaleMasterJournals();
}

// A workstation killed while committing across files can leave a master
// journal that no file's journal names; once every file's own hot journal has
// been played back (the write lock below), any master journal left is stale.
void Connection::removeStaleMasterJournals()
{
    const QDir dir(settings_.folder);
    const QStringList stale = dir.entryList({kDefaultDatabase + QStringLiteral(".sqlite-mj*")}, QDir::Files);
    if (stale.isEmpty())
        return;
    try {
        executeDirect(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const DbError&) {
        return; // another workstation is writing; a later start tidies up
    }
    for (const QString& name : dir.entryList({kDefaultDatabase + QStringLiteral(".sqlite-mj*")}, QDir::Files))
        QFile::remove(dir.filePath(name));
    executeDirect(QStringLiteral("ROLLBACK"));
}

void Connection::openPostgres()
{
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    db_.setHostName(settings_.host);
    db_.setPort(settings_.port);
    db_.setUserName(settings_.user);
    db_.setDatabaseName(settings_.database);
    if (!db_.open())
        throw DbError::fromSql(db_.lastError());
    startServerSession();
    setDefaultDatabase(defaultDatabase_);
    nameWorkstation();
}

void Connection::startServerSession()
{
    const PGconn* pg = serverHandle(db_);
    statementPrefix_ = "quellix_" + QByteArray::number(PQbackendPID(pg), 16) + '_'
        + QByteArray::number(QRandomGenerator::system()->generate64(), 16) + '_';
}

QByteArray Connection::newStatementName() { return statementPrefix_ + QByteArray::number(++pipelineNames_); }

// The server's session setting that Cardio..vwThisWorkstation reads; a
// session the server opens again has lost it.
void Connection::nameWorkstation()
{
    query(QStringLiteral("SELECT set_config('quellix.workstation', ?, false)"), {settings_.workstationKey});
}

// A connection the server dropped is opened again for a statement outside a
// transaction, once; inside one, the work is gone and the save fails.
bool Connection::mayReopen(const DbError& e, int attempt) const
{
    return attempt == 1 && depth_ == 0 && !reopening_ && e.kind() == DbError::Kind::ConnectionLost
        && settings_.backend == Backend::PostgreSQL;
}

void Connection::reopen()
{
    reopening_ = true;
    const auto done = qScopeGuard([this] { reopening_ = false; });
    // The server session and every statement it held are gone.
    statements_.clear();
    retired_.clear();
    pipelined_.clear();
    toDeallocate_.clear();
    clockName_.clear();
    db_.close();
    if (!db_.open()) {
        const DbError e = DbError::fromSql(db_.lastError());
        throw DbError(DbError::Kind::ConnectionLost, e.description());
    }
    if (settings_.backend == Backend::PostgreSQL)
        startServerSession();
    setDefaultDatabase(defaultDatabase_);
    if (settings_.backend == Backend::PostgreSQL)
        nameWorkstation();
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

Connection::Statement& Connection::prepared(const QString& sql)
{
    if (auto it = statements_.find(sql); it != statements_.end())
        return *it;
    if (statements_.size() >= kStatementCacheLimit)
        statements_.clear();
    return *statements_.insert(sql, newStatement(sql));
}

Connection::Statement Connection::newStatement(const QString& sql)
{
    auto q = std::make_shared<QSqlQuery>(db_);
    q->setForwardOnly(true);
    q->setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q->prepare(mapNames(sql, settings_.backend)))
        throw DbError::fromSql(q->lastError(), sql);
    return Statement{std::move(q), nullptr};
}

bool Connection::forgetStale(const DbError& e, const QString& sql, const QByteArray& key)
{
    if (e.kind() == DbError::Kind::StatementGone) {
        // What one statement lost, a session loses for all of them (a DEALLOCATE ALL, a pooler's reset).
        forgetAllStatements(false);
        return true;
    }
    if (e.kind() != DbError::Kind::PlanChanged)
        return false;
    if (!sql.isEmpty())
        forgetStatement(sql);
    if (!key.isEmpty())
        forgetKept(key);
    return true;
}

void Connection::forgetStatement(const QString& sql)
{
    const auto it = statements_.find(sql);
    if (it == statements_.end())
        return;
    // The driver deallocates its statement as it is destroyed.
    if (depth_ > 0 && settings_.backend == Backend::PostgreSQL)
        retired_.push_back(it->query);
    statements_.erase(it);
    releaseForgotten();
}

void Connection::forgetKept(const QByteArray& key)
{
    const QByteArray name = pipelined_.take(key);
    if (name.isEmpty())
        return;
    toDeallocate_.push_back(name);
    releaseForgotten();
}

void Connection::forgetAllStatements(bool held)
{
    if (depth_ > 0 && settings_.backend == Backend::PostgreSQL)
        for (const Statement& s : std::as_const(statements_))
            retired_.push_back(s.query);
    statements_.clear();
    if (held) {
        for (const QByteArray& name : std::as_const(pipelined_))
            toDeallocate_.push_back(name);
        if (!clockName_.isEmpty())
            toDeallocate_.push_back(clockName_);
    }
    pipelined_.clear();
    clockName_.clear();
    releaseForgotten();
}

void Connection::releaseForgotten() noexcept
{
    if (depth_ > 0 || piping_)
        return;
    if (settings_.backend != Backend::PostgreSQL || !db_.isOpen()) {
        retired_.clear();
        toDeallocate_.clear();
        return;
    }
    PGconn* pg = serverHandle(db_);
    if (PQstatus(pg) == CONNECTION_OK && PQtransactionStatus(pg) != PQTRANS_IDLE)
        return;
    retired_.clear();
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

Rows Connection::run(const QString& sql, const QVariantList& params, int* affected)
{
    refuseNul(params, sql);
    readPipeline();
    Statement* statement = nullptr;
    // SQLite: a read of a table's layout runs in a read transaction of its
    // own, under whose lock no other connection can change the layout between
    // the schema's check and its prepared statement.
    bool ownRead = false;
    const auto endOwnRead = qScopeGuard([&] {
        if (ownRead)
            sqlite3_exec(liteHandle(db_), "COMMIT", nullptr, nullptr, nullptr);
    });
    Statement once; // prepared for this run alone
    for (int attempt = 1;; ++attempt) {
        try {
            if (!db_.isOpen())
                throw DbError(DbError::Kind::ConnectionLost, QStringLiteral("no connection to the server"), sql);
            if (settings_.backend == Backend::SQLite && followsTableLayout(sql)) {
                static const QRegularExpression read(QStringLiteral(R"(^\s*SELECT\b)"), QRegularExpression::CaseInsensitiveOption);
                if (!ownRead && sqlite3_get_autocommit(liteHandle(db_)) && read.match(sql).hasMatch())
                    ownRead = sqlite3_exec(liteHandle(db_), "BEGIN DEFERRED", nullptr, nullptr, nullptr) == SQLITE_OK;
                query(schemaCheck());
                once = newStatement(sql);
                statement = &once;
            } else
                statement = &prepared(sql);
            for (int i = 0; i < params.size(); ++i)
                statement->query->bindValue(i, bindable(params[i], settings_.backend));
            startStatementClock();
            if (statement->query->exec())
                break;
            const DbError e = DbError::fromSql(statement->query->lastError(), sql);
            statement->query->finish();
            throwIfOverTime(sql);
            throw e;
        } catch (const DbError& e) {
            // Outside a transaction the statement is prepared again and runs
            // once more; inside one the server has aborted the transaction.
            if (forgetStale(e, sql, {}) && attempt == 1 && depth_ == 0)
                continue;
            if (!mayReopen(e, attempt)) {
                noteFailure();
                throw;
            }
        }
        reopen();
    }
    QSqlQuery& q = *statement->query;
    Rows rows;
    if (q.isSelect()) {
        if (!statement->columns) {
            const QSqlRecord record = q.record();
            QStringList columns;
            for (int i = 0; i < record.count(); ++i)
                columns << record.fieldName(i);
            if (statement == &once) {
                // Rows share the connection's table of a text's columns, as a kept statement's rows share its own.
                if (layouts_.size() >= kStatementCacheLimit)
                    layouts_.clear();
                auto& kept = layouts_[sql];
                if (!kept || kept->names != columns)
                    kept = std::make_shared<const ColumnTable>(std::move(columns));
                statement->columns = kept;
            } else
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
            throwIfOverTime(sql);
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

Affected Connection::execute(const QString& sql, const QVariantList& params)
{
    auto slot = std::make_shared<Affected::Slot>();
    if (defers()) {
        refuseNul(params, sql);
        slot->owner = this;
        if (hold(sql, params, slot))
            return Affected(slot);
        sendHeld();
        pipe(sql, params, slot);
        if (waiting_.size() >= kPipelineLimit)
            readPipeline();
        return Affected(slot);
    }
    run(sql, params, &slot->count);
    slot->sent = true;
    return Affected(slot);
}

// Only the outermost level of a save waits: a failure there fails the whole
// save wherever it shows, while inside a savepoint a caller may catch a
// statement's own failure and go on.
bool Connection::defers() const
{
    return settings_.backend == Backend::PostgreSQL && depth_ == 1 && readLevel_ == 0 && !aborted_ && !reopening_;
}

QSqlDatabase& Connection::raw()
{
    readPipeline();
    return db_;
}

// Inside a RowBatch, a single-row INSERT … VALUES is kept with the other
// rows of its text instead of being sent.
bool Connection::hold(const QString& sql, const QVariantList& params, const std::shared_ptr<Affected::Slot>& slot)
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
void Connection::sendHeld()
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
DbError Connection::nameFailedRow(const HeldRows& held, const DbError& failure)
{
    using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;
    PGconn* pg = serverHandle(db_);
    const Result back(PQexec(pg, "ROLLBACK TO SAVEPOINT quellix_rows"), PQclear);
    if (!back || PQresultStatus(back.get()) != PGRES_COMMAND_OK)
        return failure;
    for (const auto& [sql, params] : held.inOrder) {
        qsizetype count = 0;
        const QByteArray text = numberedPlaceholders(mapNames(sql, settings_.backend), &count).toUtf8();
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
void Connection::pipe(const QString& sql, const QVariantList& params, std::shared_ptr<Affected::Slot> slot,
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
    if (!db_.isOpen()) {
        pipeFailure_ = DbError(DbError::Kind::ConnectionLost, QStringLiteral("no connection to the server"), sql);
        return;
    }
    PGconn* pg = serverHandle(db_);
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
    const QByteArray text = numberedPlaceholders(mapNames(sql, settings_.backend), &count).toUtf8();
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

void Connection::readPipeline()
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
        PGconn* pg = serverHandle(db_);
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
        noteFailure();
        forgetStale(*failure, {}, failedRuns);
        throw *failure;
    }
}

void Connection::forgetUnsent() noexcept
{
    for (const auto& slot : unsent_)
        slot->owner = nullptr;
    unsent_.clear();
}

// What was sent is undone by the rollback that follows; its answers are read and dropped.
void Connection::dropPipeline() noexcept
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
        PGconn* pg = serverHandle(db_);
        if (PQpipelineSync(pg) == 1)
            endPipeline(pg);
        else
            PQexitPipelineMode(pg);
    }
}

Rows Connection::querySingle(const QString& sql, const QVariantList& params)
{
    // SQLite's driver compiles one statement and refuses text left after it.
    if (settings_.backend == Backend::SQLite)
        return query(sql, params);
    // The server's extended protocol takes a single command; the Qt driver
    // would send the text as a simple query, which runs every command in it.
    refuseNul(params, sql);
    if (!db_.isOpen())
        throw DbError(DbError::Kind::ConnectionLost, QStringLiteral("no connection to the server"), sql);
    readPipeline();
    PGconn* pg = serverHandle(db_);
    qsizetype count = 0;
    const QByteArray text = numberedPlaceholders(mapNames(sql, settings_.backend), &count).toUtf8();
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
                noteFailure();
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
        if (forgetStale(e, {}, key) && attempt == 1 && depth_ == 0)
            continue;
        noteFailure();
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

void Connection::executeDirect(const QString& sql)
{
    readPipeline();
    // A statement prepared before its table changed would read the old columns
    // (the SQLite driver overruns them; the server refuses to run it).
    if (changesSchema(sql))
        forgetAllStatements(true);
    for (int attempt = 1;; ++attempt) {
        QSqlQuery q(db_);
        startStatementClock();
        if (db_.isOpen() && q.exec(mapNames(sql, settings_.backend)))
            return;
        const DbError e = db_.isOpen() ? DbError::fromSql(q.lastError(), sql)
                                       : DbError(DbError::Kind::ConnectionLost, QStringLiteral("no connection to the server"), sql);
        if (!mayReopen(e, attempt)) {
            noteFailure();
            throw e;
        }
        reopen();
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
    const Rows r = query(settings_.backend == Backend::SQLite
                             ? QStringLiteral("SELECT datetime('now', 'localtime')")
                             : QStringLiteral("SELECT LOCALTIMESTAMP"));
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
                enterReadOnly();
            } catch (const DbError&) {
                rollbackTrans();
                throw;
            }
        }
        return;
    }
    std::optional<QDateTime> beganAt;
    if (settings_.backend == Backend::PostgreSQL) {
        if (read)
            executeDirect(QStringLiteral("BEGIN READ ONLY"));
        else
            beganAt = beginOnServer();
    } else {
        if (readOnlyFolder_ && !read)
            throw DbError(DbError::Kind::ReadOnly,
                          QStringLiteral("The database folder %1 can only be read by this user: saves are refused.").arg(settings_.folder));
        retryBusy([&] { executeDirect(read ? QStringLiteral("BEGIN DEFERRED") : QStringLiteral("BEGIN IMMEDIATE")); });
    }
    depth_ = 1;
    ++serial_;
    transactionNow_ = beganAt;
    if (read) {
        readLevel_ = 1;
        if (settings_.backend == Backend::SQLite) {
            try {
                enterReadOnly();
            } catch (const DbError&) {
                abandonTransaction();
                throw;
            }
        }
    }
}

// A save begins by reading the server's time: one round trip does both.
QDateTime Connection::beginOnServer()
{
    static const QString begin = QStringLiteral("BEGIN");
    using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;
    bool statementsLost = false;
    for (int attempt = 1;;) {
        std::optional<DbError> e;
        if (!db_.isOpen())
            e = DbError(DbError::Kind::ConnectionLost, QStringLiteral("no connection to the server"), begin);
        else {
            PGconn* pg = serverHandle(db_);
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
            forgetAllStatements(false);
            continue;
        }
        if (!mayReopen(*e, attempt))
            throw *e;
        reopen();
        ++attempt;
    }
}

void Connection::enterReadOnly()
{
    executeDirect(settings_.backend == Backend::SQLite ? QStringLiteral("PRAGMA query_only = 1")
                                                       : QStringLiteral("SET TRANSACTION READ ONLY"));
}

// On the server the read-only mode of a savepoint ends with its rollback.
void Connection::leaveReadOnly()
{
    readLevel_ = 0;
    if (settings_.backend == Backend::SQLite)
        executeDirect(QStringLiteral("PRAGMA query_only = 0"));
}

// The server aborts a transaction at its first failed statement and then
// answers its COMMIT with a silent ROLLBACK; a caller that went on after the
// failure must not be told its work was saved.
void Connection::noteFailure()
{
    if (depth_ > 0 && settings_.backend == Backend::PostgreSQL)
        aborted_ = true;
}

// What ends the outermost transaction, whether it committed or not.
void Connection::endTransaction()
{
    dropPipeline();
    depth_ = 0;
    aborted_ = false;
    transactionNow_.reset();
    if (readLevel_ > 0)
        leaveReadOnly();
    liftStatementLimit();
    releaseForgotten();
}

void Connection::abandonTransaction() noexcept
{
    dropPipeline();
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
        else if (settings_.backend == Backend::SQLite)
            retryBusy([this] { executeDirect(QStringLiteral("COMMIT")); });
        else {
            sendHeld();
            if (piping_ || pipeFailure_) // the server aborts a transaction whose COMMIT failed: only SQLite's may be tried again
                commitPiped();
            else
                executeDirect(QStringLiteral("COMMIT"));
        }
    } catch (const DbError&) {
        // Left open, the transaction would swallow every later save and hold its locks.
        abandonTransaction();
        throw;
    }
    if (--depth_ == 0)
        endTransaction();
    else if (statementLimitLevel_ > depth_)
        liftStatementLimit();
}

// The commit follows the save's writes in their pipeline, so one round trip ends the save.
void Connection::commitPiped()
{
    const QString commit = QStringLiteral("COMMIT");
    if (piping_ && !pipeFailure_) {
        PGconn* pg = serverHandle(db_);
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

void Connection::rollbackTrans()
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    if (depth_ == 1) {
        // What waits to be sent is undone anyway; sending it could only fail the rollback.
        dropPipeline();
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
        if (statementLimitLevel_ > depth_)
            liftStatementLimit();
    } catch (const DbError&) {
        abandonTransaction();
        throw;
    }
}

void Connection::keepPlans()
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("Keeping plans needs an open transaction."));
    if (settings_.backend == Backend::PostgreSQL)
        executeDirect(QStringLiteral("SET LOCAL plan_cache_mode = force_generic_plan"));
}

void Connection::limitStatementTime(int milliseconds)
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("A statement time limit needs an open transaction."));
    if (settings_.backend == Backend::PostgreSQL) {
        executeDirect(QStringLiteral("SET LOCAL statement_timeout = %1").arg(std::max(milliseconds, 0)));
        return;
    }
    if (milliseconds <= 0) {
        liftStatementLimit();
        return;
    }
    statementLimitMs_ = milliseconds;
    statementLimitLevel_ = depth_;
    sqlite3_progress_handler(
        liteHandle(db_), kStepsBetweenClockLooks,
        [](void* self) { return static_cast<Connection*>(self)->statementDeadline_.hasExpired() ? 1 : 0; }, this);
}

void Connection::startStatementClock()
{
    if (statementLimitMs_ > 0)
        statementDeadline_.setRemainingTime(statementLimitMs_);
}

void Connection::throwIfOverTime(const QString& sql) const
{
    if (statementLimitMs_ > 0 && statementDeadline_.hasExpired())
        throw DbError(DbError::Kind::Other,
                      QStringLiteral("The statement ran longer than %1 ms and was stopped.").arg(statementLimitMs_), sql);
}

void Connection::liftStatementLimit() noexcept
{
    if (statementLimitMs_ == 0)
        return;
    statementLimitMs_ = 0;
    statementLimitLevel_ = 0;
    if (db_.isOpen())
        sqlite3_progress_handler(liteHandle(db_), 0, nullptr, nullptr);
}

RowBatch::RowBatch(Connection& connection) : connection_(connection) { ++connection_.batches_; }

// What it holds goes with the next statement the save sends, or its commit.
RowBatch::~RowBatch() { --connection_.batches_; }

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
