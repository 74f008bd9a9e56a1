#include "server/schema.h"

#include "platform/core/money.h"
#include "platform/db/error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace server {

using platform::db::Backend;
using platform::db::Connection;
using platform::db::DbError;

namespace {

const QString kStepsTable = QStringLiteral("Cardio..tbSchemaSteps");
constexpr auto kSchema = "schema";
constexpr auto kDemo = "demo";

// The names under which earlier programs recorded these steps, when several
// steps shared a number. A database holding an old name holds that step; the
// install records it under its new name, so an upgraded database and a new
// one hold the same list.
const std::pair<const char*, const char*> kRenamedSteps[] = {
    {"schema/0008_settings.sql", "schema/0009_settings.sql"},
    {"schema/0008_ward_notices.sql", "schema/0010_ward_notices.sql"},
    {"schema/0009_requests.sql", "schema/0011_requests.sql"},
    {"schema/0010_charge_slip.sql", "schema/0012_charge_slip.sql"},
    {"schema/0010_patient_lists.sql", "schema/0013_patient_lists.sql"},
    {"schema/0010_pricing.sql", "schema/0014_pricing.sql"},
    {"schema/0010_request_save.sql", "schema/0015_request_save.sql"},
    {"demo/0008_settings.sql", "demo/0009_settings.sql"},
    {"demo/0008_ward_notices.sql", "demo/0010_ward_notices.sql"},
    {"demo/0010_charge_slip.sql", "demo/0012_charge_slip.sql"},
    {"demo/0010_patient_lists.sql", "demo/0013_patient_lists.sql"},
    {"demo/0010_pricing.sql", "demo/0014_pricing.sql"},
    {"demo/0010_request_save.sql", "demo/0015_request_save.sql"},
};

QString currentName(const QString& recorded)
{
    for (const auto& [before, now] : kRenamedSteps)
        if (recorded == QLatin1String(before))
            return QString::fromLatin1(now);
    return recorded;
}

struct Step {
    QString name;
    std::function<void(Connection&)> apply;
};

// Where the literal or quoted name opening at `start` closes (a doubled quote
// stays inside); the end of the text when it never does.
qsizetype quotedEnd(const QString& text, qsizetype start)
{
    const QChar quote = text[start];
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        if (text[i] != quote)
            continue;
        if (i + 1 < text.size() && text[i + 1] == quote) {
            ++i;
            continue;
        }
        return i;
    }
    return text.size() - 1;
}

// The last character of the comment opening at `start`, before its line's end.
qsizetype commentEnd(const QString& text, qsizetype start)
{
    const qsizetype end = text.indexOf('\n', start);
    return end < 0 ? text.size() - 1 : end - 1;
}

int stepNumber(const QString& name) { return name.section('/', 1).left(4).toInt(); }

QString readResource(const QString& name)
{
    QFile f(QStringLiteral(":/server/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Missing schema step %1.").arg(name));
    return QString::fromUtf8(f.readAll());
}

QStringList resourceFiles(const QString& folder)
{
    QStringList files = QDir(QStringLiteral(":/server/") + folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (QString& f : files)
        f = folder + '/' + f;
    return files;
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

// How a table is built anew on SQLite, which cannot change a column's type
// or add a constraint in place.
struct SqliteRebuild {
    // Columns and their new declared types.
    QList<std::pair<QString, QString>> types;
    // Columns whose rows take a new value: an expression over the old column.
    QHash<QString, QString> values;
    // A table constraint to add ("CONSTRAINT name CHECK (…)").
    QString constraint;
};

// The table is built anew under its own definition with the changes, keeping
// its columns in their order, its rows, its indexes and its next row number.
void rebuildSqliteTable(Connection& c, const QString& schema, const QString& table, const SqliteRebuild& change)
{
    const QString master = schema + QStringLiteral(".sqlite_master");
    const auto found = c.query(QStringLiteral("SELECT name, sql FROM %1 WHERE type = 'table' AND name = ? COLLATE NOCASE").arg(master), {table});
    if (found.size() != 1)
        throw DbError(QStringLiteral("No table %1.%2 to change.").arg(schema, table));
    const QString name = found[0].text(0);
    QString definition = found[0].text(1);
    for (const auto& [column, type] : change.types) {
        const QRegularExpression re(QStringLiteral(R"([(,]\s*"?%1"?\s+(\w+(\s*\([^)]*\))?(\s+COLLATE\s+\w+)?))")
                                        .arg(QRegularExpression::escape(column)),
                                    QRegularExpression::CaseInsensitiveOption);
        const auto m = re.match(definition);
        if (!m.hasMatch())
            throw DbError(QStringLiteral("Table %1.%2 has no column %3.").arg(schema, name, column));
        definition.replace(m.capturedStart(1), m.capturedLength(1), type);
    }
    if (!change.constraint.isEmpty())
        definition.insert(definition.lastIndexOf(')'), QStringLiteral(", ") + change.constraint);
    const QString rebuilt = name + QStringLiteral("_rebuilt");
    static const QRegularExpression header(QStringLiteral(R"(^\s*CREATE\s+TABLE\s+("[^"]+"|\S+?)\s*\()"), QRegularExpression::CaseInsensitiveOption);
    definition.replace(header, QStringLiteral("CREATE TABLE %1.%2 (").arg(schema, rebuilt));

    QStringList indexes;
    const auto indexRows = c.query(QStringLiteral("SELECT sql FROM %1 WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL").arg(master), {name});
    static const QRegularExpression indexHeader(QStringLiteral(R"(^\s*(CREATE\s+(UNIQUE\s+)?INDEX\s+))"), QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < indexRows.size(); ++i)
        indexes << indexRows[i].text(0).replace(indexHeader, QStringLiteral("\\1%1.").arg(schema));
    const bool counted = !c.query(QStringLiteral("SELECT 1 FROM %1 WHERE name = 'sqlite_sequence'").arg(master)).empty();
    const auto sequence = counted ? c.query(QStringLiteral("SELECT seq FROM %1.sqlite_sequence WHERE name = ?").arg(schema), {name})
                                  : platform::db::Rows();
    QStringList values;
    const auto info = c.query(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, name));
    for (int i = 0; i < info.size(); ++i) {
        const QString column = info[i].text(1);
        values << change.values.value(column.toLower(), QLatin1Char('"') + column + QLatin1Char('"'));
    }

    c.executeDirect(definition);
    c.executeDirect(QStringLiteral("INSERT INTO %1.%2 SELECT %4 FROM %1.%3").arg(schema, rebuilt, name, values.join(QStringLiteral(", "))));
    c.executeDirect(QStringLiteral("DROP TABLE %1.%2").arg(schema, name));
    // A view that reads the table names it, not the rebuilt one: the rename
    // must neither rewrite the view nor refuse it for the moment it reads no table.
    c.executeDirect(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    try {
        c.executeDirect(QStringLiteral("ALTER TABLE %1.%2 RENAME TO %3").arg(schema, rebuilt, name));
    } catch (const DbError&) {
        c.executeDirect(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
        throw;
    }
    c.executeDirect(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
    for (const QString& index : indexes)
        c.executeDirect(index);
    if (!sequence.empty())
        c.execute(QStringLiteral("UPDATE %1.sqlite_sequence SET seq = ? WHERE name = ?").arg(schema), {sequence[0].value(0), name});
}

// "ALTER TABLE db.t ALTER COLUMN a TYPE x, ALTER COLUMN b TYPE y" and
// "ALTER TABLE db.t ADD CONSTRAINT n CHECK (…)" on SQLite; False for any
// other statement.
bool rebuildOnSqlite(Connection& c, const QString& statement)
{
    static const QRegularExpression alter(QStringLiteral(R"(^\s*ALTER\s+TABLE\s+(\w+)\.(\w+)\s+((ALTER\s+COLUMN|ADD\s+CONSTRAINT)\s.*)$)"),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = alter.match(statement);
    if (!m.hasMatch())
        return false;
    SqliteRebuild change;
    if (m.captured(4).startsWith(QLatin1String("ADD"), Qt::CaseInsensitive)) {
        change.constraint = m.captured(3).mid(3).trimmed();
    } else {
        static const QRegularExpression action(QStringLiteral(R"(ALTER\s+COLUMN\s+(\w+)\s+TYPE\s+(.+?)\s*(?=,\s*ALTER\s+COLUMN\s|$))"),
                                               QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        for (auto it = action.globalMatch(m.captured(3)); it.hasNext();) {
            const auto a = it.next();
            change.types.append({a.captured(1), a.captured(2).simplified()});
        }
    }
    rebuildSqliteTable(c, m.captured(1), m.captured(2), change);
    return true;
}

void runScript(Connection& c, const QString& script, bool ddl)
{
    for (const QString& statement : splitStatements(ddl ? translateDdl(script, c.backend()) : script)) {
        QString mapped = platform::db::mapNames(statement, c.backend());
        if (c.backend() == Backend::SQLite) {
            if (ddl && rebuildOnSqlite(c, mapped))
                continue;
            mapped = sqliteIndex(mapped);
        }
        c.executeDirect(mapped);
    }
}

constexpr int kCanonicalDatesStep = 17;

// The DATETIME columns that the schema steps before `step` declare, as "db..table" and column.
QList<std::pair<QString, QString>> dateTimeColumns(int step)
{
    QList<std::pair<QString, QString>> out{{kStepsTable, QStringLiteral("AppliedAt")}};
    static const QRegularExpression create(QStringLiteral(R"(^CREATE\s+TABLE\s+(\w+\.\.\w+)\s*\((.*)\)$)"),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression column(QStringLiteral(R"((?:^|[(,])\s*(\w+)\s+DATETIME\b)"));
    static const QRegularExpression added(QStringLiteral(R"(^ALTER\s+TABLE\s+(\w+\.\.\w+)\s+ADD\s+(?:COLUMN\s+)?(\w+)\s+DATETIME\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString& file : resourceFiles(QLatin1String(kSchema))) {
        if (stepNumber(file) >= step)
            continue;
        for (const QString& statement : splitStatements(readResource(file))) {
            if (const auto m = create.match(statement); m.hasMatch()) {
                for (auto it = column.globalMatch(m.captured(2)); it.hasNext();)
                    out.append({m.captured(1), it.next().captured(1)});
            } else if (const auto a = added.match(statement); a.hasMatch()) {
                out.append({a.captured(1), a.captured(2)});
            }
        }
    }
    return out;
}

// Date-times on SQLite are text in one form, "yyyy-MM-dd HH:mm:ss", so that
// text order is time order; rows written before ("T" between date and time,
// fractions of a second, a date alone) are brought to it. PostgreSQL's
// columns are typed, and hold no text to rewrite.
void canonicalDates(Connection& c)
{
    if (c.backend() != Backend::SQLite)
        return;
    for (const auto& [table, column] : dateTimeColumns(kCanonicalDatesStep)) {
        const QString canonical = QStringLiteral("strftime('%Y-%m-%d %H:%M:%S', substr(replace(%1, 'T', ' '), 1, 19))").arg(column);
        c.executeDirect(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %3 IS NOT NULL AND %2 <> %3").arg(table, column, canonical));
    }
}

constexpr int kExactDecimalsStep = 64;

// SQLite gives NUMERIC(19,4) columns numeric affinity, which keeps a decimal
// as a binary fraction: 0.0001 is no longer itself, and the currency's
// extremes read back out of its range. The four-decimal type is kept as its
// text there, exactly as written (DECIMALTEXT has text affinity); the
// columns made before are rebuilt so, each stored fraction brought back to
// its four decimals, and an extreme to the end of the range it stood for.
// PostgreSQL's NUMERIC is exact already.
void exactDecimals(Connection& c)
{
    if (c.backend() != Backend::SQLite)
        return;
    static const QRegularExpression binary(QStringLiteral(R"(^NUMERIC\s*\(\s*19\s*,\s*4\s*\)$)"), QRegularExpression::CaseInsensitiveOption);
    const QString most = platform::Money::fromUnits(std::numeric_limits<std::int64_t>::max()).toText();
    const QString least = platform::Money::fromUnits(std::numeric_limits<std::int64_t>::min()).toText();
    for (const QString& database : platform::db::hospitalDatabases()) {
        const QString schema = database == platform::db::kDefaultDatabase ? QStringLiteral("main") : database;
        const auto tables = c.query(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'").arg(schema));
        for (int t = 0; t < tables.size(); ++t) {
            SqliteRebuild change;
            const auto info = c.query(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, tables[t].text(0)));
            for (int i = 0; i < info.size(); ++i) {
                if (!binary.match(info[i].text(2).trimmed()).hasMatch())
                    continue;
                const QString column = info[i].text(1);
                change.types.append({column, QStringLiteral("DECIMALTEXT")});
                change.values.insert(column.toLower(), QStringLiteral("CASE WHEN typeof(\"%1\") <> 'real' THEN \"%1\" "
                                                                       "WHEN \"%1\" = %2 THEN '%2' WHEN \"%1\" = %3 THEN '%3' "
                                                                       "ELSE rtrim(rtrim(printf('%.4f', \"%1\"), '0'), '.') END")
                                                           .arg(column, most, least));
            }
            if (!change.types.isEmpty())
                rebuildSqliteTable(c, schema, tables[t].text(0), change);
        }
    }
}

// The steps of a folder in the order they apply: the scripts of the
// folder, and the steps that only code can take.
std::vector<Step> knownSteps(const QString& folder)
{
    const bool ddl = folder == QLatin1String(kSchema);
    std::vector<Step> steps;
    for (const QString& file : resourceFiles(folder))
        steps.push_back({file, [file, ddl](Connection& c) { runScript(c, readResource(file), ddl); }});
    if (ddl) {
        steps.push_back({QStringLiteral("schema/%1_canonical_dates").arg(kCanonicalDatesStep, 4, 10, QChar('0')), canonicalDates});
        steps.push_back({QStringLiteral("schema/%1_exact_decimals").arg(kExactDecimalsStep, 4, 10, QChar('0')), exactDecimals});
    }
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return stepNumber(a.name) < stepNumber(b.name); });
    return steps;
}

bool stepsTableExists(Connection& c)
{
    if (c.backend() == Backend::PostgreSQL)
        return c.query(QStringLiteral("SELECT to_regclass('cardio.tbschemasteps') IS NOT NULL")).first().value(0).toBool();
    return !c.query(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = 'tbSchemaSteps' COLLATE NOCASE")).empty();
}

// The step names the database records, as they were recorded.
QStringList recordedSteps(Connection& c)
{
    QStringList steps;
    if (!stepsTableExists(c))
        return steps;
    const auto rows = c.query(QStringLiteral("SELECT StepName FROM ") + kStepsTable);
    for (int i = 0; i < rows.size(); ++i)
        steps << rows[i].text(0);
    return steps;
}

// The steps of a folder the database holds, under their current names;
// `renamed` gets those recorded under an old name. A step this program does
// not know means a newer program set the database up: it is refused.
QStringList heldSteps(Connection& c, const QString& folder, const std::vector<Step>& steps, QStringList& renamed)
{
    QStringList held;
    for (const QString& name : recordedSteps(c)) {
        if (!name.startsWith(folder + '/'))
            continue;
        const QString now = currentName(name);
        if (std::none_of(steps.begin(), steps.end(), [&](const Step& s) { return s.name == now; }))
            throw DbError(QStringLiteral("The database holds step %1, which this program does not know: a newer program set it up. "
                                         "Use that program or a newer one.")
                              .arg(name));
        if (now != name)
            renamed << name;
        held << now;
    }
    return held;
}

void lockSteps(Connection& c)
{
    // SQLite's immediate transaction already holds the write lock.
    if (c.backend() == Backend::PostgreSQL)
        c.query(QStringLiteral("SELECT pg_advisory_xact_lock(74101)"));
}

// Applies the missing steps of a folder numbered up to lastStep; answers
// True when the database recorded no step of the folder before. Reading
// what is missing takes no lock and creates nothing, so a login without the
// right to create tables opens a current database.
bool install(Connection& c, const QString& folder, int lastStep)
{
    const std::vector<Step> steps = knownSteps(folder);
    QStringList renamed;
    const QStringList held = heldSteps(c, folder, steps, renamed);
    QStringList missing;
    for (const Step& s : steps)
        if (stepNumber(s.name) <= lastStep && !held.contains(s.name))
            missing << s.name;
    if (missing.isEmpty() && renamed.isEmpty())
        return false;

    bool empty = false;
    try {
        platform::db::Transaction tx(c);
        lockSteps(c);
        if (c.backend() == Backend::PostgreSQL) {
            c.executeDirect(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext SCHEMA public"));
            for (const QString& database : platform::db::hospitalDatabases())
                c.executeDirect(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + database);
        }
        c.executeDirect(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + kStepsTable + QStringLiteral(" (StepName VARCHAR(200) PRIMARY KEY, AppliedAt ")
                        + translateDdl(QStringLiteral("DATETIME"), c.backend()) + QStringLiteral(")"));
        // Read again under the lock: another workstation may have installed them meanwhile.
        renamed.clear();
        const QStringList done = heldSteps(c, folder, steps, renamed);
        empty = done.isEmpty();
        for (const QString& name : renamed)
            c.execute(QStringLiteral("UPDATE ") + kStepsTable + QStringLiteral(" SET StepName = ? WHERE StepName = ?"), {currentName(name), name});
        for (const Step& s : steps) {
            if (stepNumber(s.name) > lastStep || done.contains(s.name))
                continue;
            s.apply(c);
            c.execute(QStringLiteral("INSERT INTO ") + kStepsTable + QStringLiteral(" (StepName, AppliedAt) VALUES (?, ?)"), {s.name, c.serverNow()});
        }
        tx.commit();
    } catch (const DbError& e) {
        if (missing.isEmpty())
            throw;
        throw DbError(QStringLiteral("The database lacks step %1, and this login could not install it (%2). An administrator must "
                                     "start the program once to install it.")
                          .arg(missing.first(), e.description()));
    }
    return empty;
}

QStringList namesOf(const std::vector<Step>& steps)
{
    QStringList names;
    for (const Step& s : steps)
        names << s.name;
    return names;
}

} // namespace

QStringList schemaSteps() { return namesOf(knownSteps(QLatin1String(kSchema))); }

QStringList demoSteps() { return namesOf(knownSteps(QLatin1String(kDemo))); }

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
        {"MONEY", "DECIMALTEXT", "NUMERIC(19,4)"},
        {"DATETIME", "TEXT", "TIMESTAMP"},
        {"FLAG", "INTEGER", "INTEGER"},
        {"AUTOID", "INTEGER PRIMARY KEY AUTOINCREMENT", "BIGSERIAL PRIMARY KEY"},
        // The reading connection's workstation key (see Connection's workstationKey).
        {"THISWORKSTATION", "quellix_workstation()", "current_setting('quellix.workstation', true)"},
    };
    // The four-decimal type declared by its own name is exact only as text on SQLite (see exactDecimals).
    static const QRegularExpression decimal(QStringLiteral(R"(\bNUMERIC\s*\(\s*19\s*,\s*4\s*\))"), QRegularExpression::CaseInsensitiveOption);
    const auto translated = [&](QString part) {
        if (lite)
            part.replace(decimal, QStringLiteral("DECIMALTEXT"));
        for (const Token& t : tokens) {
            const QRegularExpression re(QStringLiteral("\\b%1\\b").arg(QLatin1String(t.word)));
            part.replace(re, QLatin1String(lite ? t.sqlite : t.postgres));
        }
        return part;
    };
    // The words of quoted literals and names, and of comments, are no tokens.
    QString out;
    qsizetype plain = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        qsizetype end = 0;
        if (sql[i] == '\'' || sql[i] == '"')
            end = quotedEnd(sql, i);
        else if (sql[i] == '-' && i + 1 < sql.size() && sql[i + 1] == '-')
            end = commentEnd(sql, i);
        else
            continue;
        out += translated(sql.mid(plain, i - plain)) + sql.mid(i, end - i + 1);
        i = end;
        plain = end + 1;
    }
    return out + translated(sql.mid(plain));
}

QStringList splitStatements(const QString& script)
{
    QStringList out;
    QString current;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (c == '\'' || c == '"') {
            const qsizetype end = quotedEnd(script, i);
            current += script.mid(i, end - i + 1);
            i = end;
            continue;
        }
        if (c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            i = commentEnd(script, i);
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

bool installSchema(Connection& c) { return install(c, QLatin1String(kSchema), std::numeric_limits<int>::max()); }

bool installSchema(Connection& c, int lastStep) { return install(c, QLatin1String(kSchema), lastStep); }

void installDemoData(Connection& c) { install(c, QLatin1String(kDemo), std::numeric_limits<int>::max()); }

void installDemoData(Connection& c, int lastStep) { install(c, QLatin1String(kDemo), lastStep); }

} // namespace server
