#include "platform/db/sqlite_session.h"

#include "platform/core/money.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db {
namespace {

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

// A text whose columns are those its tables have at the time ("*", "t.*").
// SQLite prepares a statement on its copy of the schema and again by itself
// as it runs, once it finds that another connection changed a table; its
// driver then reads the new columns into room made for the old ones. Such a
// statement runs only where its files' schemas are those it was prepared on.
bool followsTableLayout(const QString& sql)
{
    static const QRegularExpression star(QStringLiteral(R"((\bSELECT\s+(DISTINCT\s+|ALL\s+)?|,\s*|\.)\*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return star.match(sql).hasMatch();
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

} // namespace

void LiteSession::open()
{
    const bool memory = c_.settings_.folder.isEmpty();
    QString mainFile = QStringLiteral(":memory:");
    bool created = false;
    bool stamp = false;
    if (!memory) {
        // Journals and master journals are the program's files too: owner-only.
        ::umask(::umask(0) | S_IRWXG | S_IRWXO);
        QDir dir(c_.settings_.folder);
        if (!dir.exists() && !QDir().mkpath(c_.settings_.folder))
            throw DbError(QStringLiteral("Cannot create the database folder %1.").arg(c_.settings_.folder));
        QFile::setPermissions(c_.settings_.folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
                              .arg(c_.settings_.folder, why.join(QStringLiteral("; "))));
        }
        mainFile = fileOf(dir, kDefaultDatabase);
        // A folder this user may only read (a backup, a share) still opens, for reading.
        readOnlyFolder_ = ::access(QFile::encodeName(c_.settings_.folder).constData(), W_OK) != 0;
        for (const QString& database : hospitalDatabases())
            readOnlyFolder_ = readOnlyFolder_ || ::access(QFile::encodeName(fileOf(dir, database)).constData(), W_OK) != 0;
    }
    c_.db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c_.name_);
    c_.db_.setDatabaseName(mainFile);
    c_.db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1%2")
                              .arg(c_.settings_.busyTimeoutMs)
                              .arg(readOnlyFolder_ ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
    if (!c_.db_.open())
        throw DbError::fromSql(c_.db_.lastError());
    requireLinkedSqlite(c_.db_);
    addDecimalFunctions(liteHandle(c_.db_));
    addWorkstationFunction(liteHandle(c_.db_), c_.settings_.workstationKey);
    for (const QString& database : hospitalDatabases()) {
        const QString file = memory ? QStringLiteral(":memory:") : fileOf(QDir(c_.settings_.folder), database);
        try {
            if (database != kDefaultDatabase)
                c_.execute(QStringLiteral("ATTACH DATABASE ? AS ") + database, {file});
            const QString schema = database == kDefaultDatabase ? QStringLiteral("main") : database;
            // The rollback journal (not WAL) keeps a save that spans several files atomic.
            c_.executeDirect(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(schema));
            c_.executeDirect(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(schema));
            if (!created && !memory) {
                const Rows check = c_.query(QStringLiteral("PRAGMA %1.quick_check(1)").arg(schema));
                if (check.empty() || check.first().text(0) != QLatin1String("ok"))
                    throw DbError(DbError::Kind::Damaged, check.empty() ? QString() : check.first().text(0));
            }
            if (stamp && !readOnlyFolder_)
                c_.executeDirect(QStringLiteral("PRAGMA %1.application_id=%2").arg(schema).arg(kApplicationId));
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
void LiteSession::removeStaleMasterJournals()
{
    const QDir dir(c_.settings_.folder);
    const QStringList stale = dir.entryList({kDefaultDatabase + QStringLiteral(".sqlite-mj*")}, QDir::Files);
    if (stale.isEmpty())
        return;
    try {
        c_.executeDirect(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const DbError&) {
        return; // another workstation is writing; a later start tidies up
    }
    for (const QString& name : dir.entryList({kDefaultDatabase + QStringLiteral(".sqlite-mj*")}, QDir::Files))
        QFile::remove(dir.filePath(name));
    c_.executeDirect(QStringLiteral("ROLLBACK"));
}


// SQLite keeps date-times as text in the one form of its own datetime(); a date is its midnight.
QVariant LiteSession::bindable(const QVariant& value) const
{
    if (value.isNull())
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

KeptStatement& LiteSession::statement(const QString& sql)
{
    // A text seen before is found by its text alone: most runs are of texts the session keeps.
    if (KeptStatement* kept = c_.statements_.find(sql))
        return *kept;
    auto it = layoutReads_.find(sql);
    if (it == layoutReads_.end() && !followsTableLayout(sql))
        return c_.statements_.kept(c_.db_, sql, Backend::SQLite);
    static const QRegularExpression select(QStringLiteral(R"(^\s*SELECT\b)"), QRegularExpression::CaseInsensitiveOption);
    const bool read = it != layoutReads_.end() ? it->read : select.match(sql).hasMatch();
    if (!ownRead_ && read && sqlite3_get_autocommit(liteHandle(c_.db_))) {
        step(begin_, "BEGIN DEFERRED");
        ownRead_ = true;
    }
    if (it != layoutReads_.end()) {
        bool current = true;
        for (const auto& [file, version] : it->files)
            current = schemaVersion(file) == version && current;
        if (current)
            return it->statement;
    }
    if (layoutReads_.size() >= kStatementCacheLimit)
        layoutReads_.clear();
    for (int file = 0; sqlite3_db_name(liteHandle(c_.db_), file); ++file)
        reloadSchema(file);
    LayoutRead fresh;
    fresh.read = read;
    for (const int file : filesRead(mapNames(sql, Backend::SQLite)))
        fresh.files.emplace_back(file, schemaVersion(file));
    fresh.statement = StatementCache::prepare(c_.db_, sql, Backend::SQLite);
    return layoutReads_.insert(sql, std::move(fresh))->statement;
}

// The files whose transactions the statement's program opens, as SQLite's
// own EXPLAIN lists them; a text it cannot prepare reads none, and fails
// with its own error as the driver prepares it.
std::vector<int> LiteSession::filesRead(const QString& sql)
{
    sqlite3_stmt* explain = nullptr;
    const QByteArray text = "EXPLAIN " + sql.toUtf8();
    std::vector<int> files;
    if (sqlite3_prepare_v2(liteHandle(c_.db_), text.constData(), int(text.size()), &explain, nullptr) == SQLITE_OK) {
        while (sqlite3_step(explain) == SQLITE_ROW)
            if (qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(explain, 1)), "Transaction") == 0)
                if (const int file = sqlite3_column_int(explain, 2); std::find(files.begin(), files.end(), file) == files.end())
                    files.push_back(file);
    }
    sqlite3_finalize(explain);
    return files;
}

int LiteSession::schemaVersion(int file)
{
    sqlite3* handle = liteHandle(c_.db_);
    if (size_t(file) >= schemaVersions_.size())
        schemaVersions_.resize(size_t(file) + 1, nullptr);
    sqlite3_stmt*& read = schemaVersions_[size_t(file)];
    if (!read) {
        const QByteArray sql = "PRAGMA \"" + QByteArray(sqlite3_db_name(handle, file)) + "\".schema_version";
        if (sqlite3_prepare_v3(handle, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &read, nullptr) != SQLITE_OK) {
            read = nullptr;
            throw DbError(QStringLiteral("Cannot check the schema of %1: %2.").arg(QString::fromUtf8(sqlite3_db_name(handle, file)),
                                                                                    QString::fromUtf8(sqlite3_errmsg(handle))));
        }
    }
    const int rc = sqlite3_step(read);
    const int version = rc == SQLITE_ROW ? sqlite3_column_int(read, 0) : 0;
    sqlite3_reset(read);
    if (rc != SQLITE_ROW) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
        throw DbError::fromSql(QSqlError(message, message, QSqlError::StatementError, QString::number(rc)));
    }
    return version;
}

void LiteSession::reloadSchema(int file)
{
    if (size_t(file) >= schemaChecks_.size())
        schemaChecks_.resize(size_t(file) + 1, nullptr);
    const QByteArray sql = "SELECT 1 FROM \"" + QByteArray(sqlite3_db_name(liteHandle(c_.db_), file)) + "\".sqlite_master WHERE 0 = 1";
    step(schemaChecks_[size_t(file)], sql.constData());
}

void LiteSession::step(sqlite3_stmt*& kept, const char* sql)
{
    sqlite3* handle = liteHandle(c_.db_);
    if (!kept && sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &kept, nullptr) != SQLITE_OK) {
        kept = nullptr;
        throw DbError(QStringLiteral("Cannot prepare %1: %2.").arg(QLatin1String(sql), QString::fromUtf8(sqlite3_errmsg(handle))));
    }
    const int rc = sqlite3_step(kept);
    sqlite3_reset(kept);
    if (rc != SQLITE_DONE) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
        throw DbError::fromSql(QSqlError(message, message, QSqlError::StatementError, QString::number(rc)), QLatin1String(sql));
    }
}

void LiteSession::runEnded() noexcept
{
    if (!ownRead_)
        return;
    ownRead_ = false;
    try {
        step(commit_, "COMMIT");
    } catch (const DbError&) {
        // A read wrote nothing: rolled back, it ends all the same, and its lock with it.
        sqlite3_exec(liteHandle(c_.db_), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

LiteSession::~LiteSession() { close(); }

// Before the driver closes the connection, which it refuses while a statement of its own is left.
void LiteSession::close() noexcept
{
    layoutReads_.clear();
    for (auto* kept : {&schemaVersions_, &schemaChecks_})
        for (sqlite3_stmt*& s : *kept)
            sqlite3_finalize(std::exchange(s, nullptr));
    sqlite3_finalize(std::exchange(begin_, nullptr));
    sqlite3_finalize(std::exchange(commit_, nullptr));
}

std::optional<QDateTime> LiteSession::begin(bool read)
{
    if (readOnlyFolder_ && !read)
        throw DbError(DbError::Kind::ReadOnly,
                      QStringLiteral("The database folder %1 can only be read by this user: saves are refused.").arg(c_.settings_.folder));
    retryBusy([&] { c_.executeDirect(read ? QStringLiteral("BEGIN DEFERRED") : QStringLiteral("BEGIN IMMEDIATE")); });
    return std::nullopt;
}

void LiteSession::enterReadOnly(bool) { c_.executeDirect(QStringLiteral("PRAGMA query_only = 1")); }

void LiteSession::leaveReadOnly() { c_.executeDirect(QStringLiteral("PRAGMA query_only = 0")); }

void LiteSession::commit()
{
    retryBusy([this] { c_.executeDirect(QStringLiteral("COMMIT")); });
}

void LiteSession::limitStatementTime(int milliseconds)
{
    if (milliseconds <= 0) {
        liftStatementLimit();
        return;
    }
    statementLimitMs_ = milliseconds;
    statementLimitLevel_ = c_.depth_;
    sqlite3_progress_handler(
        liteHandle(c_.db_), kStepsBetweenClockLooks,
        [](void* self) { return static_cast<LiteSession*>(self)->statementDeadline_.hasExpired() ? 1 : 0; }, this);
}

void LiteSession::startStatementClock()
{
    if (statementLimitMs_ > 0)
        statementDeadline_.setRemainingTime(statementLimitMs_);
}

void LiteSession::throwIfOverTime(const QString& sql) const
{
    if (statementLimitMs_ > 0 && statementDeadline_.hasExpired())
        throw DbError(DbError::Kind::Other,
                      QStringLiteral("The statement ran longer than %1 ms and was stopped.").arg(statementLimitMs_), sql);
}

void LiteSession::liftStatementLimit() noexcept
{
    if (statementLimitMs_ == 0)
        return;
    statementLimitMs_ = 0;
    statementLimitLevel_ = 0;
    if (c_.db_.isOpen())
        sqlite3_progress_handler(liteHandle(c_.db_), 0, nullptr, nullptr);
}

void LiteSession::levelEnded(int depth) noexcept
{
    if (statementLimitLevel_ > depth)
        liftStatementLimit();
}

} // namespace platform::db

