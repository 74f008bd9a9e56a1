/*
 * Builds throwaway databases on SQLite and PostgreSQL, installs the schema and demo steps into
 * them, and checks the result by reading the database's own catalog. The catalog reader turns both
 * backends into one list of columns, which the key test inspects directly and the upgrade tests
 * flatten into text lines, so that two databases are equal when their line lists are. Other tests
 * break an installed database, hold locks against it or start two installs at once, and check what
 * the install answers and what it leaves behind. Tests share no database: each one makes its own.
 * The step list table is the common thread, since the install decides from it what is missing and
 * several tests edit it to pose as another program's database.
 */
#include "platform/core/money.h"
#include "platform/db/error.h"
#include "server/schema.h"
#include "support/test_database.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <functional>
#include <limits>
#include <thread>

namespace {

using platform::db::Backend;
using platform::db::Connection;
using platform::db::DbError;
using support::TestDatabase;

// In SQLite the database a connection was opened on is called main whatever its file is, while
// attached ones go by the name they were attached under. Catalog queries must therefore say
// main.sqlite_master for the default database. With PostgreSQL the name passes through unchanged.
QString schemaOf(const QString& database, Backend backend)
{
    return backend == Backend::SQLite && database == platform::db::kDefaultDatabase ? QStringLiteral("main") : database;
}

struct Column {
    QString table;   // "database.table", lower case
    QString name;
    QString type;
    bool primaryKey = false;
    // True for citext on PostgreSQL and for TEXT COLLATE NOCASE on SQLite, the two types that
    // compare without regard to letter case.
    bool keyText = false;
    QString constraints;   // NOT NULL and the default
};

// Every column of every hospital table, in table and column order.
std::vector<Column> columnsOf(Connection& c)
{
    std::vector<Column> out;
    if (c.backend() == Backend::PostgreSQL) {
        // The join puts quotes and commas between the names, so databases a and b give IN ('a',
        // 'b'). The EXISTS is asked per column, which marks every column of a composite primary
        // key. It compares schema and table beside the constraint name because PostgreSQL lets two
        // tables use the same constraint name. The type is taken from udt_name, as an extension
        // type such as citext shows there by its own name.
        const auto rows = c.query(QStringLiteral(
            "SELECT col.table_schema, col.table_name, col.column_name, col.udt_name, "
            "CASE WHEN col.is_nullable = 'NO' THEN 'not null ' ELSE '' END || COALESCE(col.column_default, ''), "
            "EXISTS (SELECT 1 FROM information_schema.table_constraints t JOIN information_schema.key_column_usage k "
            "ON k.constraint_name = t.constraint_name AND k.table_schema = t.table_schema AND k.table_name = t.table_name "
            "WHERE t.constraint_type = 'PRIMARY KEY' AND t.table_schema = col.table_schema AND t.table_name = col.table_name "
            "AND k.column_name = col.column_name) "
            "FROM information_schema.columns col WHERE col.table_schema IN ('%1') "
            "ORDER BY col.table_schema, col.table_name, col.ordinal_position")
                                      .arg(platform::db::hospitalDatabases().join(QStringLiteral("', '"))));
        for (int i = 0; i < rows.size(); ++i)
            out.push_back({rows[i].text(0) + '.' + rows[i].text(1), rows[i].text(2), rows[i].text(3), rows[i].value(5).toBool(),
                           rows[i].text(3) == QLatin1String("citext"), rows[i].text(4)});
        return out;
    }
    for (const QString& database : platform::db::hospitalDatabases()) {
        const QString schema = schemaOf(database, Backend::SQLite);
        // The NOT LIKE keeps out SQLite's own tables, such as sqlite_sequence, which appears as
        // soon as a table uses AUTOINCREMENT.
        const auto tables = c.query(QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name").arg(schema));
        for (int t = 0; t < tables.size(); ++t) {
            const QString sql = tables[t].text(1);
            const auto info = c.query(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, tables[t].text(0)));
            // A table_info row holds position, name, type, not-null flag, default and primary key
            // place. That last value is 0 outside the key and otherwise counts from 1, so the
            // second column of a composite key has 2; hence the test for more than 0.
            for (int i = 0; i < info.size(); ++i) {
                const QString name = info[i].text(1);
                // table_info does not tell a column's collation, so it is read from the stored
                // CREATE TABLE text. The name must follow an opening parenthesis or a comma:
                // looking for IdNum does not match inside OldIdNum. COLLATE NOCASE has to come
                // straight after TEXT; in "Code TEXT NOT NULL COLLATE NOCASE" it would not be
                // seen. The name goes into the pattern unescaped, which suits names made of
                // letters, digits and underscores.
                const QRegularExpression nocase(QStringLiteral(R"([(,]\s*%1\s+TEXT\s+COLLATE\s+NOCASE\b)").arg(name),
                                                QRegularExpression::CaseInsensitiveOption);
                out.push_back({database + '.' + tables[t].text(0).toLower(), name, info[i].text(2), info[i].value(5).toInt() > 0,
                               nocase.match(sql).hasMatch(),
                               (info[i].value(3).toInt() ? QStringLiteral("not null ") : QString()) + info[i].text(4)});
            }
        }
    }
    return out;
}

// What two databases must share to be the same schema: tables, columns in
// their order with their constraints (and types, when asked), and indexes.
QStringList describe(Connection& c, bool types = true)
{
    // A NOT NULL key column Code of table cardio.t gives "cardio.t.code pk not null  TEXT key" on
    // SQLite. Without types the line stops after the constraints, so a column that only changed
    // its type still gives the same line. Names are lowered here because SQLite keeps the letters
    // of the DDL.
    QStringList out;
    for (const Column& col : columnsOf(c))
        out << QStringLiteral("%1.%2 %3%4 %5").arg(col.table, col.name.toLower(), col.primaryKey ? "pk " : "", col.constraints,
                                                    types ? col.type + (col.keyText ? " key" : "") : QString());
    for (const QString& database : platform::db::hospitalDatabases()) {
        // PostgreSQL writes indexdef out from its catalog, whereas SQLite returns the CREATE INDEX
        // text as it was typed, so there even a change of spacing makes two databases differ.
        // Indexes SQLite makes by itself for a key or UNIQUE have no text, which COALESCE turns
        // into an empty one.
        const auto rows = c.backend() == Backend::PostgreSQL
            ? c.query(QStringLiteral("SELECT indexname, indexdef FROM pg_indexes WHERE schemaname = ? ORDER BY indexname"), {database})
            : c.query(QStringLiteral("SELECT name, COALESCE(sql, '') FROM %1.sqlite_master WHERE type = 'index' ORDER BY name")
                          .arg(schemaOf(database, Backend::SQLite)));
        for (int i = 0; i < rows.size(); ++i)
            out << database + QStringLiteral(" index ") + rows[i].text(0) + ' ' + rows[i].text(1);
    }
    return out;
}

// The order is the database's, and callers compare it with a QStringList sorted in C++. Step names
// have to sort alike in both, or equal sets would be reported as different.
QStringList recordedSteps(Connection& c)
{
    QStringList names;
    const auto rows = c.query(QStringLiteral("SELECT StepName FROM Cardio..tbSchemaSteps ORDER BY StepName"));
    for (int i = 0; i < rows.size(); ++i)
        names << rows[i].text(0);
    return names;
}

TEST(SchemaSteps, NumbersAreUniqueAndGrow)
{
    static const QRegularExpression numbered(QStringLiteral(R"(^(schema|demo)/(\d{4})_\w+(\.sql)?$)"));
    for (const QStringList& steps : {server::schemaSteps(), server::demoSteps()}) {
        ASSERT_FALSE(steps.isEmpty());
        // The count starts again for each list, so a schema step and a demo step may share a
        // number. Within a list 0008 after 0008 fails, since 8 is not greater than 8; gaps are
        // allowed, and 0000 is not.
        int last = 0;
        for (const QString& step : steps) {
            const auto m = numbered.match(step);
            ASSERT_TRUE(m.hasMatch()) << step.toStdString();
            EXPECT_GT(m.captured(2).toInt(), last) << step.toStdString() << " repeats or goes back on a number";
            last = m.captured(2).toInt();
        }
    }
}

TEST(SchemaScripts, SplitAtSemicolonsOutsideLiteralsAndComments)
{
    // A statement comes back without its semicolon, a doubled quote does not end a literal, and
    // comments and empty statements leave nothing behind: the fourth script holds six semicolons
    // and yields one statement.
    const struct {
        const char* script;
        QStringList statements;
    } cases[] = {
        {"CREATE TABLE a (x INT); CREATE TABLE b (y INT)", {"CREATE TABLE a (x INT)", "CREATE TABLE b (y INT)"}},
        {"INSERT INTO t VALUES ('a;b', 'it''s; fine');", {"INSERT INTO t VALUES ('a;b', 'it''s; fine')"}},
        {"SELECT \"odd;name\" FROM t;", {"SELECT \"odd;name\" FROM t"}},
        {"-- one; two\nSELECT 1; -- three;\n;;", {"SELECT 1"}},
        {"SELECT '--not a comment'; SELECT 2", {"SELECT '--not a comment'", "SELECT 2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(server::splitStatements(QString::fromLatin1(c.script)), c.statements) << c.script;
}

TEST(SchemaScripts, TranslateOnlyTheDdlWords)
{
    // Each part is a trap. The apostrophe in the comment must not open a literal, or the words up
    // to the next quote would stay untranslated. FLAG in the comment and both words in the default
    // must survive, and MONEYS only begins like a type. AUTOID brings the primary key with it, and
    // numeric(19, 4) is recognised in lower case and with a space, changing on SQLite alone.
    const QString ddl = QStringLiteral("-- the patient's FLAG\nCREATE TABLE t (Id AUTOID, Code KEYTEXT, Paid MONEY, At DATETIME, IsOn FLAG, "
                                       "MONEYS INT, Qty numeric(19, 4), Note VARCHAR(9) DEFAULT 'FLAG MONEY')");
    EXPECT_EQ(server::translateDdl(ddl, Backend::SQLite),
              "-- the patient's FLAG\nCREATE TABLE t (Id INTEGER PRIMARY KEY AUTOINCREMENT, Code TEXT COLLATE NOCASE, Paid DECIMALTEXT, At TEXT, "
              "IsOn INTEGER, MONEYS INT, Qty DECIMALTEXT, Note VARCHAR(9) DEFAULT 'FLAG MONEY')");
    EXPECT_EQ(server::translateDdl(ddl, Backend::PostgreSQL),
              "-- the patient's FLAG\nCREATE TABLE t (Id BIGSERIAL PRIMARY KEY, Code CITEXT, Paid NUMERIC(19,4), At TIMESTAMP, "
              "IsOn INTEGER, MONEYS INT, Qty numeric(19, 4), Note VARCHAR(9) DEFAULT 'FLAG MONEY')");
}

// Holds no state; it only hands the backend to each test, which passes it to its own TestDatabase.
class SchemaTest : public testing::TestWithParam<Backend> {};

// A key column is a hospital number, admission or visit, request or reference
// number, or an item, exam, revenue, room, doctor, employee or location code:
// a name ending in ID, Num or Code; the employee who did something (a name
// ending in By) and the attending doctor (AttendingDr1), which joins read
// against the employee and doctor files; and every column of a primary key,
// except integer row numbers and the install's own list of steps.
TEST_P(SchemaTest, EveryKeyColumnIsKeyText)
{
    TestDatabase db(GetParam());
    // The match ignores letter case and knows no word boundaries, so a new column called Paid or
    // Standby would count as a key too, by its last two letters. One digit is expected after dr.
    static const QRegularExpression keyName(QStringLiteral("(id|num|code|by|dr\\d)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression integer(QStringLiteral("int"), QRegularExpression::CaseInsensitiveOption);
    int keys = 0;
    bool sawHrtMasterHospNum = false;
    for (const Column& col : columnsOf(*db.connection())) {
        if (col.table.endsWith(QLatin1String(".tbschemasteps")))
            continue;
        // Searching for "int" covers INTEGER on SQLite and int8 on PostgreSQL. Only primary key
        // columns get this exemption: an integer column outside the key whose name looks like a
        // key fails the test.
        if (col.primaryKey && integer.match(col.type).hasMatch())
            continue;
        if (!col.primaryKey && !keyName.match(col.name).hasMatch())
            continue;
        ++keys;
        sawHrtMasterHospNum |= col.table == QLatin1String("cardio.tbhrtmaster") && col.name.compare(QLatin1String("HospNum"), Qt::CaseInsensitive) == 0;
        EXPECT_TRUE(col.keyText) << col.table.toStdString() << '.' << col.name.toStdString() << " is " << col.type.toStdString();
    }
    // Guards against an empty pass: had the catalog reader returned few or no columns, the loop
    // would have found nothing to object to. The one column looked for by name shows that table
    // and column names arrive in the expected form.
    EXPECT_GT(keys, 100);
    EXPECT_TRUE(sawHrtMasterHospNum);
}

// Keys of two tables match whatever their letter case and operand order.
TEST_P(SchemaTest, KeysMatchAcrossTablesInEitherOrder)
{
    TestDatabase db(GetParam());
    auto& c = *db.connection();
    c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName) VALUES ('p000001', 'CRUZ')");
    c.execute("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate) VALUES ('i0000001', 'p000001', ?)", {QDateTime(QDate(2026, 1, 2), QTime(8, 0))});
    c.execute("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, RevenueID, TransDate) VALUES ('R1', 'P000001', 'I0000001', 'HS007', 'HS', ?)",
              {QDateTime(QDate(2026, 1, 2), QTime(9, 0))});
    c.execute("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate, ItemID, RevenueID) VALUES ('I', 'I0000001', ?, 'hs007', 'hs')",
              {QDateTime(QDate(2026, 1, 2), QTime(9, 0))});
    c.execute("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName) VALUES ('NURSE1', 'SANTOS')");
    c.execute("INSERT INTO Cardio..tbHrtDischargeNotice (IdNum, ClearedBy) VALUES ('I0000001', 'nurse1')");
    // The rows above spell the same keys in different letter case, so each query finds its one row
    // only if the comparison ignores case. Both operand orders are tried because SQLite, comparing
    // two columns, takes the collation of the left one: with NOCASE on one side alone, a = b could
    // match where b = a does not.
    for (const char* sql : {
             "SELECT u.LastName FROM Cardio..tbHrtDischargeNotice n JOIN Password..tbPasswordMain u ON u.EmployeeID = n.ClearedBy",
             "SELECT h.RequestNum FROM Cardio..tbHrtMaster h JOIN Patient_Data..tbMaster m ON h.HospNum = m.HospNum",
             "SELECT h.RequestNum FROM Cardio..tbHrtMaster h JOIN Patient_Data..tbMaster m ON m.HospNum = h.HospNum",
             "SELECT h.RequestNum FROM Patient_Data..tbPatient p JOIN Cardio..tbHrtMaster h ON p.IdNum = h.IdNum",
             "SELECT h.RequestNum FROM Cardio..tbHrtMaster h JOIN Patient_Data..tbPatient p ON h.IdNum = p.IdNum",
             "SELECT h.RequestNum FROM Cardio..tbHrtMaster h JOIN Billing..tbBillCharges b ON b.ItemID = h.ItemID AND h.RevenueID = b.RevenueID",
             "SELECT RequestNum FROM Cardio..tbHrtMaster WHERE HospNum = 'p000001' AND 'hs007' = ItemID",
         })
        EXPECT_EQ(c.query(sql).size(), 1) << sql;
}

// How the program before unique step numbers recorded its steps.
const char* const kOldStepNames[] = {
    "schema/0001_foundation.sql", "schema/0003_hospital.sql", "schema/0007_shell.sql", "schema/0008_module_helpers.sql",
    "schema/0008_settings.sql", "schema/0008_ward_notices.sql", "schema/0009_requests.sql", "schema/0010_charge_slip.sql",
    "schema/0010_patient_lists.sql", "schema/0010_pricing.sql", "schema/0010_request_save.sql", "demo/0001_foundation.sql",
    "demo/0003_hospital.sql", "demo/0007_shell.sql", "demo/0008_module_helpers.sql", "demo/0008_settings.sql",
    "demo/0008_ward_notices.sql", "demo/0010_charge_slip.sql", "demo/0010_patient_lists.sql", "demo/0010_pricing.sql",
    "demo/0010_request_save.sql",
};
// The same eleven schema steps under unique numbers: where the old names repeat 0008 and 0010,
// counting on from 0007 gives the last eight 0008 to 0015, with pricing at 0014 and request_save
// at 0015. This limit and the list of old names must describe the same steps, since one decides
// what is built and the other what is recorded.
constexpr int kLastOldStep = 15;

// A database of that program, with its demo rows and rows of its own: typed
// keys of two kinds, dates as SQLite held them, and a deleted row number.
void fillOldDatabase(Connection& c)
{
    // The tables are built by today's steps up to the limit, then the list of steps is emptied and
    // refilled under the old names. The next install thus meets names it does not use itself and
    // has to see that those steps are already in place.
    server::installSchema(c, kLastOldStep);
    server::installDemoData(c, kLastOldStep);
    c.executeDirect("DELETE FROM Cardio..tbSchemaSteps");
    for (const char* name : kOldStepNames)
        c.execute("INSERT INTO Cardio..tbSchemaSteps (StepName, AppliedAt) VALUES (?, '2026-01-01 00:00:00')", {QString::fromLatin1(name)});
    // The times are written into the SQL text instead of being bound as dates, so that SQLite
    // stores these exact spellings: with T and milliseconds, date alone, the usual form, and
    // without seconds.
    const char* const masters[][2] = {
        {"R1", "2026-01-21T10:10:00.361"}, {"R2", "2026-01-21"}, {"R3", "2026-01-21 10:10:00"}, {"R4", "2026-01-21T07:05"}};
    for (const auto& [request, when] : masters)
        c.executeDirect(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, TransDate) "
                                       "VALUES ('%1', 'P000001', 'I0000001', 'HS007', '%2')")
                            .arg(QLatin1String(request), QLatin1String(when)));
    c.executeDirect("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, ProcessDate) "
                    "VALUES ('NR1', 'I0000001', 'HS', 'HS007', '2026-01-21T11:00:00.5'), ('NR2', 'I0000001', 'HS', 'HS001', NULL)");
    for (int i = 0; i < 3; ++i)
        c.executeDirect("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate, ItemID) VALUES ('I', 'I0000001', '2026-01-21 10:10:00', 'HS007')");
    // The highest number is the one deleted on purpose. A table rebuilt from its rows alone would
    // know 1 and 2 and hand out 3 again; the upgrade test expects the next row to get 4.
    c.executeDirect("DELETE FROM Billing..tbBillCharges WHERE LineID = 3");
}

TEST_P(SchemaTest, UpgradedDatabaseEndsLikeANewOneAndKeepsItsRows)
{
    TestDatabase fresh(GetParam(), {.demoData = true});
    TestDatabase old(GetParam(), {.schema = false});
    auto& c = *old.connection();
    fillOldDatabase(c);
    QStringList before = describe(c, false);
    // Indexes a later step replaced on purpose.
    before.removeIf([](const QString& line) {
        // The spaces around the name make it match as a whole within a described index line, and
        // letter case is ignored because PostgreSQL lowers names that SQLite keeps as typed.
        return line.contains(QLatin1String(" index ixhrtcashassesswaiting "), Qt::CaseInsensitive)
            || line.contains(QLatin1String(" index ixhrtmasterstatus "), Qt::CaseInsensitive);
    });

    // False although steps are applied here: the answer tells whether the install began with an
    // empty database, not whether it changed anything.
    EXPECT_FALSE(server::installSchema(c));
    server::installDemoData(c);

    QStringList all = server::schemaSteps() + server::demoSteps();
    all.sort();
    EXPECT_EQ(recordedSteps(c), all);
    EXPECT_EQ(recordedSteps(c), recordedSteps(*fresh.connection()));
    EXPECT_EQ(describe(c), describe(*fresh.connection()));
    // Only types changed of what it had: the same columns in the same order,
    // constraints and indexes, beside what later steps add.
    QStringList kept;
    // Picking the old lines out of the new description keeps the new order. With a, b, c before
    // and a, x, b, c now, the result is a, b, c and equals the old list; a lost or altered line
    // makes it shorter, and a moved one changes the order.
    for (const QString& line : describe(c, false))
        if (before.contains(line))
            kept << line;
    EXPECT_EQ(kept, before);

    // The lower-case search must find all four rows, while the next query shows that the stored
    // letters are unchanged: the key type ignores case when comparing but does not rewrite the
    // value.
    EXPECT_EQ(c.query("SELECT RequestNum FROM Cardio..tbHrtMaster WHERE HospNum = 'p000001' AND ItemID = 'hs007'").size(), 4);
    EXPECT_EQ(c.query("SELECT HospNum FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'").first().text(0), "P000001");
    c.executeDirect("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate) VALUES ('I', 'I0000001', '2026-01-22 00:00:00')");
    EXPECT_EQ(c.query("SELECT MAX(LineID) FROM Billing..tbBillCharges").first().value(0).toInt(), 4);

    // Only SQLite holds these dates as text, so only there can their spelling differ. The upgrade
    // brings them to one form and cuts fractions off instead of rounding: 11:00:00.5 becomes
    // 11:00:00. A NULL date stays NULL.
    if (GetParam() == Backend::SQLite) {
        const char* const canonical[][2] = {{"R1", "2026-01-21 10:10:00"}, {"R2", "2026-01-21 00:00:00"}, {"R3", "2026-01-21 10:10:00"},
                                            {"R4", "2026-01-21 07:05:00"}};
        for (const auto& [request, when] : canonical)
            EXPECT_EQ(c.query("SELECT TransDate FROM Cardio..tbHrtMaster WHERE RequestNum = ?", {QString::fromLatin1(request)}).first().text(0), when)
                << request;
        const auto process = c.query("SELECT ProcessDate FROM Station..tbNurseCommunicationFile WHERE RequestNum IN ('NR1', 'NR2') ORDER BY RequestNum");
        EXPECT_EQ(process[0].text(0), "2026-01-21 11:00:00");
        EXPECT_TRUE(process[1].value(0).isNull());
    }
    // Midnight to midnight holds every row of the day, the one of a date alone too.
    EXPECT_EQ(c.query("SELECT RequestNum FROM Cardio..tbHrtMaster WHERE TransDate >= '2026-01-21 00:00:00' AND TransDate < '2026-01-22 00:00:00'").size(), 4);
}

TEST_P(SchemaTest, AStepThisProgramDoesNotKnowIsRefused)
{
    const struct {
        const char* step;
        std::function<void(Connection&)> install;
    } cases[] = {
        {"schema/0999_future.sql", [](Connection& c) { server::installSchema(c); }},
        {"demo/0999_future.sql", [](Connection& c) { server::installDemoData(c); }},
    };
    for (const auto& k : cases) {
        // A new database for each case, so that the unknown step recorded by the first cannot be
        // the reason the second is refused.
        TestDatabase db(GetParam(), {.demoData = true});
        auto& c = *db.connection();
        c.execute("INSERT INTO Cardio..tbSchemaSteps (StepName, AppliedAt) VALUES (?, '2026-01-01 00:00:00')", {QString::fromLatin1(k.step)});
        try {
            k.install(c);
            ADD_FAILURE() << k.step << " was accepted";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.description().contains(QLatin1String(k.step))) << e.description().toStdString();
        }
    }
}

// With nothing missing the install only reads: another workstation's write
// lock (or the install lock) does not hold it up.
TEST_P(SchemaTest, ACurrentDatabaseIsOnlyRead)
{
    // The database is in files because a second connection has to reach it; an in-memory SQLite
    // database normally belongs to the connection that made it.
    TestDatabase db(GetParam(), {.demoData = true, .files = true});
    auto other = db.openAnother();
    other->beginTrans();
    if (GetParam() == Backend::PostgreSQL) {
        other->query("SELECT pg_advisory_xact_lock(74101)");   // the install's own lock
        // Should the install ask for a lock after all, the wait ends in an error after two seconds
        // and the test fails instead of hanging.
        db.connection()->executeDirect("SET lock_timeout = '2s'");
    }
    // The uncommitted update makes sure that a write lock is held on either backend while the
    // installs below run.
    other->execute("UPDATE Cardio..tbHospitalInfo SET Title = 'X'");
    EXPECT_FALSE(server::installSchema(*db.connection()));
    server::installDemoData(*db.connection());
    other->rollbackTrans();
}

// A database busy past the wait fails the install whole, naming the step it
// could not install; the next start installs everything.
TEST_P(SchemaTest, ABusyDatabaseFailsTheInstallWholeAndTheNextStartInstalls)
{
    TestDatabase db(GetParam(), {.files = true, .schema = false});
    auto& c = *db.connection();
    auto other = db.openAnother();
    other->beginTrans();
    if (GetParam() == Backend::PostgreSQL) {
        other->query("SELECT pg_advisory_xact_lock(74101)");   // the install's own lock
        c.executeDirect("SET lock_timeout = '1s'");
    } else {
        // Nothing else is done on the other connection for SQLite, so this branch relies on
        // beginTrans taking the write lock at once. The wait is cut to 200 milliseconds to keep
        // the test short.
        c.executeDirect("PRAGMA busy_timeout = 200");
    }
    try {
        server::installSchema(c);
        ADD_FAILURE() << "the install went past a busy database";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.description().contains(server::schemaSteps().first())) << e.description().toStdString();
    }
    // The failed install must have ended its own transaction, or the connection could not be used
    // again. The true answer of the second install then shows that the first left nothing behind,
    // as the database still counted as empty.
    EXPECT_EQ(c.transactionDepth(), 0);
    other->rollbackTrans();
    EXPECT_TRUE(server::installSchema(c));
}

TEST_P(SchemaTest, TwoWorkstationsStartingAtOnceApplyEachStepOnce)
{
    TestDatabase db(GetParam(), {.files = true, .schema = false});
    bool answers[2] = {};
    QString failures[2];
    std::vector<std::thread> workstations;
    for (int i = 0; i < 2; ++i)
        workstations.emplace_back([&, i] {
            // An exception leaving a thread would end the whole test program, so it is kept as
            // text and checked after the join. Each thread opens its own connection and writes
            // only its own slot of the two arrays, which is why no lock is needed.
            try {
                auto c = Connection::open(db.settings());
                answers[i] = server::installSchema(*c);
            } catch (const std::exception& e) {
                failures[i] = QString::fromUtf8(e.what());
            }
        });
    for (auto& t : workstations)
        t.join();
    EXPECT_EQ(failures[0] + failures[1], QString());
    EXPECT_NE(answers[0], answers[1]) << "exactly one found the database empty";
    QStringList steps = server::schemaSteps();
    steps.sort();
    // A step recorded twice would show up as a repeated name and make the lists differ.
    EXPECT_EQ(recordedSteps(*db.connection()), steps);
}

// The four-decimal columns, one declared MONEY and one NUMERIC(19,4), both added to a table of an older step.
const QString kKeepAmounts = QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, Amount, Quantity) "
                                            "VALUES (?, 'I0000001', 'HS', 'HS007', ?, ?)");

TEST_P(SchemaTest, EveryAmountOfTheCurrencyIsKeptExactly)
{
    TestDatabase db(GetParam());
    auto& c = *db.connection();
    // Money counts ten-thousandths in 64 bits, so one unit is 0.0001 and the largest amount is
    // 922337203685477.5807. These 19 digits are more than a double can carry, so any passage
    // through binary floating point on the way in or out would show.
    const platform::Money most = platform::Money::fromUnits(std::numeric_limits<std::int64_t>::max());
    const platform::Money least = platform::Money::fromUnits(std::numeric_limits<std::int64_t>::min());
    const platform::Money amounts[] = {platform::Money::fromUnits(1), platform::Money::fromUnits(-1), most, least,
                                       *platform::Money::parse(QStringLiteral("-1250.35")), *platform::Money::parse(QStringLiteral("0.3"))};
    {
        platform::db::Transaction tx(c);
        int n = 0;
        for (const platform::Money& m : amounts)
            c.execute(kKeepAmounts, {QStringLiteral("A%1").arg(++n), m.toText(), m.toText()});
        tx.commit();
    }
    // Counting starts again so that the keys A1 to A6 meet the amounts in the order they were
    // written. Both ways of reading, query and querySingle, must give the same exact value.
    int n = 0;
    for (const platform::Money& m : amounts) {
        const QVariantList key{QStringLiteral("A%1").arg(++n)};
        for (const auto& rows : {c.query(QStringLiteral("SELECT Amount, Quantity FROM Station..tbNurseCommunicationFile WHERE RequestNum = ?"), key),
                                 c.querySingle(QStringLiteral("SELECT Amount, Quantity FROM Station..tbNurseCommunicationFile WHERE RequestNum = ?"), key)}) {
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(rows.first().money(u"Amount"), m) << m.toText().toStdString() << " read " << rows.first().text(u"Amount").toStdString();
            EXPECT_EQ(rows.first().money(u"Quantity"), m) << m.toText().toStdString() << " read " << rows.first().text(u"Quantity").toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaTest, testing::ValuesIn(support::backends()), support::backendName);

// A database an older program made on SQLite kept its four-decimal columns as
// binary fractions: the install keeps them as their exact text, every stored
// fraction back at its four decimals and an extreme at the end of the range;
// a view that reads a table built anew so reads it still.
TEST(SchemaOnSQLite, FourDecimalColumnsOfAnOlderDatabaseBecomeExactUnderTheirViews)
{
    TestDatabase fresh(Backend::SQLite);
    TestDatabase old(Backend::SQLite, {.files = true, .schema = false});
    server::installSchema(*old.connection(), 63);
    for (const QString& database : platform::db::hospitalDatabases()) {
        const QString schema = schemaOf(database, Backend::SQLite);
        // SQLite refuses changes to sqlite_master unless writable_schema is on. The update swaps
        // only the declared type, and with it the column's affinity: a type containing TEXT keeps
        // values as text, while NUMERIC(19,4) turns them into numbers. It has to happen before
        // rows are inserted, because affinity acts when a value is stored.
        old.connection()->executeDirect(QStringLiteral("PRAGMA %1.writable_schema = ON").arg(schema));
        old.connection()->executeDirect(QStringLiteral("UPDATE %1.sqlite_master SET sql = replace(sql, 'DECIMALTEXT', 'NUMERIC(19,4)') WHERE type = 'table'").arg(schema));
        old.connection()->executeDirect(QStringLiteral("PRAGMA %1.writable_schema = OFF").arg(schema));
    }
    // A connection keeps the table definitions it has already parsed, so a new one is opened to
    // work from the edited text.
    auto c = old.openAnother();
    // The view does not disturb the later comparison with the new database, since describe lists
    // tables and indexes only.
    c->executeDirect(QStringLiteral("CREATE VIEW station.vwWardAmounts AS SELECT RequestNum, Amount FROM tbNurseCommunicationFile"));
    // On the left the SQL expression put in, on the right the text expected after the upgrade. 0.1
    // + 0.2 is stored as 0.30000000000000004 and must come back as 0.3. Near the largest amount
    // doubles lie 0.125 apart, so it is stored as 922337203685477.625, beyond the range, and has
    // to be brought back to its end.
    const char* const stored[][2] = {{"0.0001", "0.0001"},
                                     {"1250.35", "1250.35"},
                                     {"0.1 + 0.2", "0.3"},
                                     {"800", "800"},
                                     {"-45.5", "-45.5"},
                                     {"922337203685477.5807", "922337203685477.5807"},
                                     {"-922337203685477.5808", "-922337203685477.5808"},
                                     {"NULL", ""}};
    int n = 0;
    for (const auto& [value, exact] : stored)
        c->executeDirect(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, Amount, Quantity) "
                                           "VALUES ('R%1', 'I0000001', 'HS', 'HS007', %2, %2)")
                             .arg(++n)
                             .arg(QLatin1String(value)));
    // Confirms that the edited declaration took effect. Were the value stored as text already,
    // everything after this would pass without any conversion.
    ASSERT_EQ(c->query(QStringLiteral("SELECT typeof(Amount) FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'R1'")).first().text(0), "real");

    server::installSchema(*c);
    EXPECT_EQ(describe(*c), describe(*fresh.connection()));
    n = 0;
    for (const auto& [value, exact] : stored) {
        const auto row = c->query(QStringLiteral("SELECT Amount, Quantity FROM Station..tbNurseCommunicationFile WHERE RequestNum = ?"),
                                  {QStringLiteral("R%1").arg(++n)});
        EXPECT_EQ(row.first().text(u"Amount"), QLatin1String(exact)) << value;
        EXPECT_EQ(row.first().text(u"Quantity"), QLatin1String(exact)) << value;
        EXPECT_EQ(c->query(QStringLiteral("SELECT Amount FROM Station..vwWardAmounts WHERE RequestNum = ?"), {QStringLiteral("R%1").arg(n)}).first().text(0),
                  QLatin1String(exact))
            << value;
    }
    // What is saved from now on stays as written.
    c->execute(kKeepAmounts, {QStringLiteral("N"), QStringLiteral("0.0001"), QStringLiteral("922337203685477.5807")});
    const auto row = c->query(QStringLiteral("SELECT Amount, Quantity FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N'"));
    EXPECT_EQ(row.first().text(u"Amount"), "0.0001");
    EXPECT_EQ(row.first().text(u"Quantity"), "922337203685477.5807");
}

// A login with every data right but none to create: it opens a current
// database, and is told what is missing and who can install it.
TEST(SchemaOnServer, ALoginThatCannotCreateUsesACurrentDatabaseAndIsToldWhatIsMissing)
{
    if (!support::serverNamed())
        GTEST_SKIP() << support::kNoServer;
    TestDatabase db(Backend::PostgreSQL, {.demoData = true});
    auto& admin = *db.connection();
    // Roles belong to the whole PostgreSQL server and not to one database, so the process number
    // keeps two test runs at the same time from colliding.
    const QString role = QStringLiteral("quellix_clerk_%1").arg(QCoreApplication::applicationPid());
    admin.executeDirect(QStringLiteral("CREATE ROLE %1 LOGIN").arg(role));
    admin.executeDirect(QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(db.settings().database, role));
    for (const QString& schema : platform::db::hospitalDatabases()) {
        admin.executeDirect(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(schema, role));
        admin.executeDirect(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %1 TO %2").arg(schema, role));
        // Inserting into a BIGSERIAL column draws from a sequence, which needs a right of its own
        // beside INSERT on the table.
        admin.executeDirect(QStringLiteral("GRANT USAGE ON ALL SEQUENCES IN SCHEMA %1 TO %2").arg(schema, role));
    }
    {
        auto settings = db.settings();
        settings.user = role;
        auto clerk = Connection::open(settings);
        EXPECT_FALSE(server::installSchema(*clerk));
        server::installDemoData(*clerk);

        // A step of new tables, as a program with one more step would find it missing.
        const QString step = QStringLiteral("schema/0014_pricing.sql");
        // Both the record and a table go, so the step is missing in fact and not only in the list.
        admin.execute("DELETE FROM Cardio..tbSchemaSteps WHERE StepName = ?", {step});
        admin.executeDirect("DROP TABLE Build_File..tbCoAccountClass");
        try {
            server::installSchema(*clerk);
            ADD_FAILURE() << "a login without CREATE installed a step";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.description().contains(step)) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QLatin1String("An administrator must start the program once"))) << e.description().toStdString();
        }
        // After an error PostgreSQL rejects every further statement until the transaction is
        // rolled back. The depth of 0 and the query that follows show that the clerk can go on
        // working after the refusal.
        EXPECT_EQ(clerk->transactionDepth(), 0);
        EXPECT_FALSE(clerk->query("SELECT HsExamID FROM Build_File..tbCoHsExam").empty());
    }
    EXPECT_FALSE(server::installSchema(admin));
    // PostgreSQL will not drop a role that still holds rights on something. DROP OWNED takes back
    // the grants made above, so it has to come first.
    admin.executeDirect(QStringLiteral("DROP OWNED BY %1").arg(role));
    admin.executeDirect(QStringLiteral("DROP ROLE %1").arg(role));
}

} // namespace
