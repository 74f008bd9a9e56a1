/*
 * Runs the database layer against real databases, with most tests repeated for each backend that
 * support::backends() offers. A test builds its own TestDatabase, works through one connection,
 * and opens a second session where it matters what others see or change. Transaction guards wrap
 * the saves: commit() keeps the work, and leaving the scope without it rolls back. Many tests
 * reuse the same statement text on purpose, since the connection keeps prepared statements and
 * must notice when a table, a session or a failed save makes them stale. Two tests start a
 * separate worker program, to compete for numbers and to be killed in the middle of a save.
 */
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "support/test_database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>
#include <functional>
#include <set>
#include <sqlite3.h>
#include <gtest/gtest.h>

#include <signal.h>

using platform::db::Backend;
using platform::db::DbError;
using platform::db::Rows;
using platform::db::Transaction;
using support::TestDatabase;

namespace {

// Collects the first column of the rows, which turns the result of echo back into the argument
// list it was given.
QVariantList argsOf(const Rows& rows)
{
    QVariantList out;
    for (int i = 0; i < rows.size(); ++i)
        out << rows[i].value(0);
    return out;
}

// A procedure that returns one row for each argument, in order, so a test can see what reached it
// through Connection::call().
Rows echo(platform::db::Connection&, const QVariantList& args)
{
    Rows r({QStringLiteral("Value")}, {});
    for (const QVariant& a : args)
        r.append({a});
    return r;
}
// Registered at namespace scope, so the name can be called from any test here without setup.
QUELLIX_PROCEDURE("Cardio..spTest_Echo", echo);

// The path is fixed when this is compiled, so the worker has to be built in that directory before
// the tests that start it can run.
QString workerPath() { return QStringLiteral(QUELLIX_BINARY_DIR "/tests/quellix_db_worker"); }

} // namespace

// The parameter is the backend. Tests pass it to TestDatabase and branch on it where SQLite and
// the server differ.
class ConnectionTest : public testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(Backends, ConnectionTest, testing::ValuesIn(support::backends()), support::backendName);

TEST_P(ConnectionTest, BoundValuesRoundTripUnchanged)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    // Quotes and statement text would break out of a value pasted into SQL, the long text would
    // meet a length limit, and the last two lose characters under a wrong encoding or a filter on
    // control characters.
    const QStringList values{QStringLiteral("O'Brien"), QStringLiteral("say \"hi\""), QStringLiteral("'; DROP TABLE x; --"),
                             QString(10000, 'x'), QStringLiteral("tab\tline\nnul-free\x01\x1f"),
                             QStringLiteral("Ñandú 心電図 Кардио")};
    c->executeDirect(QStringLiteral("CREATE TABLE Station..tbRoundTrip (Id VARCHAR(10), Value TEXT)"));
    int n = 0;
    for (const QString& v : values) {
        const QString id = QStringLiteral("E%1").arg(++n);
        c->execute(QStringLiteral("INSERT INTO Station..tbRoundTrip (Id, Value) VALUES (?, ?)"), {id, v});
        // The table was created in mixed case and is read in capitals, and the column is asked for
        // as "value": neither spelling may matter.
        const Rows r = c->query(QStringLiteral("SELECT Value FROM STATION..TBROUNDTRIP WHERE Id = ?"), {id});
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r.first().text(u"value"), v);
    }
    // The hostile text was stored, not run.
    EXPECT_EQ(c->query(QStringLiteral("SELECT COUNT(*) AS n FROM Station.dbo.tbRoundTrip")).first().integer(u"n"), n);
}

// Outside a save, inside one (whose writes the server takes in a pipeline)
// and through a report's query, a text arrives whole or not at all.
TEST_P(ConnectionTest, ATextIsKeptWholeOrRefusedWithItsReason)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    c->executeDirect(QStringLiteral("CREATE TABLE Station..tbTexts (Id VARCHAR(10), Body TEXT)"));
    const QString insert = QStringLiteral("INSERT INTO Station..tbTexts (Id, Body) VALUES (?, ?)");
    // A missing row reads as "(none)", so it cannot be mistaken for a row whose text was stored
    // empty.
    const auto body = [&](const QString& id) {
        const Rows r = c->querySingle(QStringLiteral("SELECT Body FROM Station..tbTexts WHERE Id = ?"), {id});
        return r.empty() ? QStringLiteral("(none)") : r.first().text(0);
    };
    QString controls;
    // Starts at 1 because code 0 is the one character that is refused, which the second half of
    // the test covers.
    for (int code = 1; code < 32; ++code)
        controls += QChar(code);
    controls += QChar(0x7f);
    QString large;
    // The size counted is in UTF-16 units; the accented and Chinese characters take two and three
    // bytes in UTF-8, so the text sent is longer still. The line numbers make a lost or repeated
    // piece visible.
    for (int i = 0; large.size() < 100 * 1024; ++i)
        large += QStringLiteral("line %1 \u00e9\u5fc3\n").arg(i);
    const QString kept[] = {controls, QStringLiteral("before\tafter\r\n"), large};
    int n = 0;
    for (const QString& v : kept) {
        // The first declarator raises n before the second reads it, so both keys carry the same
        // number, such as K1 and S1.
        const QString plain = QStringLiteral("K%1").arg(++n), saved = QStringLiteral("S%1").arg(n);
        c->execute(insert, {plain, v});
        Transaction tx(*c);
        c->execute(insert, {saved, v});
        tx.commit();
        EXPECT_EQ(body(plain), v) << n;
        EXPECT_EQ(body(saved), v) << n;
    }

    // In the middle, alone and at the end. A QString knows its length, so the NUL is part of the
    // value, where code that stops at the first zero would quietly store "before".
    const QString refused[] = {QStringLiteral("before") + QChar(0) + QStringLiteral("after"), QString(QChar(0)), QStringLiteral("end") + QChar(0)};
    n = 0;
    for (const QString& v : refused) {
        const QString id = QStringLiteral("N%1").arg(++n);
        // Runs the work and requires a DbError whose description mentions NUL and whose reason is
        // the sentence meant for the user. Work that gets through counts as a failure.
        const auto refusedWithReason = [&](const std::function<void()>& work) {
            try {
                work();
                ADD_FAILURE() << "a text holding NUL was taken, value " << n;
            } catch (const DbError& e) {
                EXPECT_TRUE(e.description().contains(QLatin1String("NUL"))) << e.description().toStdString();
                EXPECT_EQ(e.reason(), "A text holds a NUL character (code 0), which the database cannot keep; remove it and try again.");
            }
        };
        refusedWithReason([&] { c->execute(insert, {id, v}); });
        // Whether the refusal comes from execute() or from commit(), it leaves this function as an
        // exception and the guard rolls back the good row written first. The check after the loop
        // looks for that row.
        refusedWithReason([&] {
            Transaction tx(*c);
            c->execute(insert, {QStringLiteral("first"), QStringLiteral("kept only with the rest")});
            c->execute(insert, {id, v});
            tx.commit();
        });
        // A bound value in a read is held to the same rule on both query paths, so a search cannot
        // silently match on a shortened text.
        refusedWithReason([&] { c->query(QStringLiteral("SELECT Body FROM Station..tbTexts WHERE Body = ?"), {v}); });
        refusedWithReason([&] { c->querySingle(QStringLiteral("SELECT Body FROM Station..tbTexts WHERE Body = ?"), {v}); });
        EXPECT_EQ(body(id), QStringLiteral("(none)"));
    }
    // The save that held a refused text left nothing, and the session goes on.
    EXPECT_EQ(body(QStringLiteral("first")), QStringLiteral("(none)"));
    c->execute(insert, {QStringLiteral("after"), QStringLiteral("ok")});
    EXPECT_EQ(body(QStringLiteral("after")), QStringLiteral("ok"));
}

// A report's reads, parsed once and planned once for any key: each key still
// reads its own row, a table changed since reads as it is now, and a read the
// server refuses leaves the next one working.
TEST_P(ConnectionTest, AReportsReadKeepsItsPlanButReadsEachKeyAndTheTableAsItIs)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    c->executeDirect(QStringLiteral("CREATE TABLE Station..tbShape (Id VARCHAR(10), Body VARCHAR(20))"));
    c->execute(QStringLiteral("INSERT INTO Station..tbShape (Id, Body) VALUES ('A', 'first'), ('B', 'second')"));
    // The trimming is done in the statement, so the key " A " has to reach the server as it is and
    // still find row A.
    const QString read = QStringLiteral("SELECT * FROM Station..tbShape WHERE Id = TRIM(?)");
    {
        // No commit follows: the transaction reads and has nothing to keep, so rolling back at the
        // end of the scope loses nothing.
        Transaction tx(*c, Transaction::Mode::Read);
        c->keepPlans();
        // The two keys alternate over eight rounds, so a plan or a row held from the previous key
        // would give the wrong body.
        for (int round = 0; round < 8; ++round)
            for (const auto& [key, body] : {std::pair{" A ", "first"}, std::pair{"B", "second"}}) {
                const Rows r = c->querySingle(read, {QString::fromLatin1(key)});
                ASSERT_EQ(r.size(), 1);
                EXPECT_EQ(r.first().text(u"body"), QLatin1String(body));
            }
    }
    // A refused read placed between good ones shows that the error is used up here and does not
    // spoil the statement that follows.
    EXPECT_THROW(c->querySingle(QStringLiteral("SELECT Missing FROM Station..tbShape WHERE Id = ?"), {QStringLiteral("A")}), DbError);
    c->executeDirect(QStringLiteral("ALTER TABLE Station..tbShape ADD Extra VARCHAR(5)"));
    c->execute(QStringLiteral("UPDATE Station..tbShape SET Extra = 'x' WHERE Id = 'A'"));
    // The same text as before the ALTER TABLE. A kept statement that still described two columns
    // would have no "extra" to return.
    const Rows after = c->querySingle(read, {QStringLiteral("A")});
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after.first().text(u"extra"), QStringLiteral("x"));
    EXPECT_THROW(c->keepPlans(), DbError) << "outside a transaction";
}

TEST_P(ConnectionTest, TheServerRefusesALongerTextThanItsColumnAsTooLong)
{
    if (GetParam() == Backend::SQLite)
        GTEST_SKIP() << "SQLite keeps any length; its writers check the width themselves";
    TestDatabase db(GetParam());
    auto c = db.connection();
    c->executeDirect(QStringLiteral("CREATE TABLE Station..tbShort (Code VARCHAR(4))"));
    try {
        // Five characters for a column of four. The server's own refusal must come back as the
        // kind TooLong with the width, 4, in the reason.
        c->execute(QStringLiteral("INSERT INTO Station..tbShort (Code) VALUES (?)"), {QStringLiteral("ABCDE")});
        ADD_FAILURE() << "a text past the width was taken";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::TooLong) << e.description().toStdString();
        EXPECT_EQ(e.reason(), QStringLiteral("The text is longer than its column keeps (at most 4 characters)."));
    }
}

TEST_P(ConnectionTest, KeysCompareIgnoringCase)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    // Stored in lower case and looked up in capitals: an employee may type the ID either way.
    c->execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName) VALUES (?, ?)"),
               {QStringLiteral("abc12"), QStringLiteral("CRUZ")});
    EXPECT_EQ(c->query(QStringLiteral("SELECT LastName FROM Password..tbPasswordMain WHERE EmployeeID = ?"), {QStringLiteral("ABC12")}).size(), 1);
}

TEST_P(ConnectionTest, FailedSaveRollsBackAcrossDatabases)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    // The exception destroys the guard before the handler runs, so by the time the tables are
    // checked the rollback is done. The first insert goes to another database than the failing
    // one, so undoing just the database that failed would leave a row behind.
    try {
        Transaction tx(*c);
        c->execute(QStringLiteral("INSERT INTO Cardio..tbHospitalInfo (Company) VALUES (?)"), {QStringLiteral("A")});
        c->execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID) VALUES (?)"), {QStringLiteral("E1")});
        c->execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID) VALUES (?)"), {QStringLiteral("E1")});
        tx.commit();
        FAIL() << "the duplicate key was accepted";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.description().isEmpty());
    }
    // A depth left above zero would make the next Transaction a nested one, whose commit saves
    // nothing by itself.
    EXPECT_EQ(c->transactionDepth(), 0);
    EXPECT_TRUE(c->query(QStringLiteral("SELECT * FROM Cardio..tbHospitalInfo")).empty());
    EXPECT_TRUE(c->query(QStringLiteral("SELECT * FROM Password..tbPasswordMain")).empty());
    // The connection goes on working after the failure.
    c->execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID) VALUES (?)"), {QStringLiteral("E2")});
    EXPECT_EQ(c->query(QStringLiteral("SELECT * FROM Password..tbPasswordMain")).size(), 1);
}

TEST_P(ConnectionTest, NestedGuardRollsBackOnlyItsOwnWork)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    Transaction outer(*c);
    c->execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID) VALUES ('E1')"));
    {
        // A Transaction opened inside another covers just its own part. It ends here without
        // commit, which takes back E2 but leaves E1 to the outer guard.
        Transaction inner(*c);
        c->execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID) VALUES ('E2')"));
        // The failure has to surface at this call and be contained by the inner guard, so that the
        // outer commit can still succeed.
        EXPECT_THROW(c->execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID) VALUES ('E2')")), DbError);
    }
    outer.commit();
    const Rows r = c->query(QStringLiteral("SELECT EmployeeID FROM Password..tbPasswordMain"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.first().text(0), QStringLiteral("E1"));
}

// A save's writes may wait to be sent together; whenever they go, a failure
// names its own statement and leaves nothing of the save.
TEST_P(ConnectionTest, AFailedWriteInASaveNamesItsStatementAndLeavesNothing)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    // Three different texts, so that statement() can tell which write failed.
    const QString add = QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID) VALUES (?)");
    const QString duplicate = QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName) VALUES (?, 'DUP')");
    const QString later = QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName) VALUES (?, 'LATER')");
    try {
        Transaction tx(*c);
        c->execute(QStringLiteral("INSERT INTO Cardio..tbHospitalInfo (Company) VALUES (?)"), {QStringLiteral("A")});
        c->execute(add, {QStringLiteral("E1")});
        // Two good writes follow the bad one. If writes wait and go out together, the error may
        // surface at a later call or at commit, yet it must still carry this text.
        c->execute(duplicate, {QStringLiteral("E1")});
        c->execute(add, {QStringLiteral("E2")});
        c->execute(later, {QStringLiteral("E3")});
        tx.commit();
        FAIL() << "the duplicate key was accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Constraint) << e.description().toStdString();
        EXPECT_EQ(e.statement(), duplicate);
    }
    EXPECT_EQ(c->transactionDepth(), 0);
    EXPECT_TRUE(c->query(QStringLiteral("SELECT * FROM Cardio..tbHospitalInfo")).empty());
    EXPECT_TRUE(c->query(QStringLiteral("SELECT * FROM Password..tbPasswordMain")).empty());
    // The same texts serve the next save, the one never reached as well.
    Transaction tx(*c);
    // E1 is free again because the failed save was rolled back. The text in later may have been
    // prepared without ever having run, and must work now.
    c->execute(add, {QStringLiteral("E1")});
    c->execute(later, {QStringLiteral("E3")});
    tx.commit();
    EXPECT_EQ(c->query(QStringLiteral("SELECT COUNT(*) AS n FROM Password..tbPasswordMain")).first().integer(u"n"), 2);
}

// Saves longer than one batch of waiting writes, failing late or given up
// part way: nothing of them stays and the same session saves on at once.
TEST_P(ConnectionTest, ALongSaveThatFailsOrIsGivenUpLeavesNothingAndTheSessionGoesOn)
{
    TestDatabase db(GetParam(), {.files = true});
    auto c = db.connection();
    const QString add = QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID) VALUES (?)");
    const QString count = QStringLiteral("SELECT COUNT(*) AS n FROM Password..tbPasswordMain");
    struct Case {
        const char* name;
        int writes;
        int duplicateAt; // -1: none
        // False leaves the guard to roll back at the end of the scope.
        bool commit;
    };
    // The first case repeats the key W0 at write 300 of 400. In the second the error may or may
    // not surface before the save is dropped, and in the third nothing fails, so the handler is
    // not required to run; what must hold each time is the empty table afterwards.
    for (const Case& k : {Case{"fails in the second batch", 400, 300, true}, Case{"fails, then is given up", 40, 20, false},
                          Case{"given up unsent", 400, -1, false}}) {
        SCOPED_TRACE(k.name);
        try {
            Transaction tx(*c);
            for (int i = 0; i < k.writes; ++i)
                c->execute(add, {i == k.duplicateAt ? QStringLiteral("W0") : QStringLiteral("W%1").arg(i)});
            if (k.commit)
                tx.commit();
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Constraint) << e.description().toStdString();
            EXPECT_EQ(e.statement(), add);
        }
        EXPECT_EQ(c->transactionDepth(), 0);
        // Asked on the same session, which proves both that nothing stayed and that the session
        // can still run statements.
        EXPECT_EQ(c->query(count).first().integer(u"n"), 0);
    }
    Transaction tx(*c);
    for (int i = 0; i < 300; ++i)
        c->execute(add, {QStringLiteral("S%1").arg(i)});
    tx.commit();
    // Counted from a second session, which sees the 300 rows only if they were really committed.
    EXPECT_EQ(db.openAnother()->query(count).first().integer(u"n"), 300);
}

// Rows a save writes one by one and sends together: its reads see them, each
// count reads 1, a write of another kind keeps its place after them, and a
// row that fails is named as if it had been sent alone, in the order written,
// however the rows were grouped.
TEST_P(ConnectionTest, RowsOfABatchAreSavedInOrderAndAFailureNamesItsOwnRow)
{
    TestDatabase db(GetParam(), {.files = true});
    auto c = db.connection();
    const QString add = QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID) VALUES (?)");
    const QString named = QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName) VALUES (?, 'N')");
    const QString count = QStringLiteral("SELECT COUNT(*) AS n FROM Password..tbPasswordMain");
    {
        Transaction tx(*c);
        // Declared after the transaction and so destroyed before it: when a write throws, the
        // batch ends first and the guard rolls back after it.
        const platform::db::RowBatch batch(*c);
        // The results are kept unread until after the commit, since turning one into a number asks
        // for the count. Each must then read 1, although the rows were sent together.
        std::vector<platform::db::Affected> counts;
        for (int i = 0; i < 20; ++i) {
            // Two texts take turns, so rows of the same text are never next to each other and
            // grouping them has to look past the ones between.
            counts.push_back(c->execute(add, {QStringLiteral("A%1").arg(i)}));
            counts.push_back(c->execute(named, {QStringLiteral("B%1").arg(i)}));
        }
        // A read inside the save must see what was written before it, so the waiting rows have to
        // go out first: 20 of each text make 40.
        EXPECT_EQ(c->query(count).first().integer(u"n"), 40);
        c->execute(add, {QStringLiteral("C1")});
        // This update depends on C1 being there already. Sent ahead of the waiting insert it would
        // change no row, and the check for 'U' below would fail.
        c->execute(QStringLiteral("UPDATE Password..tbPasswordMain SET LastName = 'U' WHERE EmployeeID = ?"), {QStringLiteral("C1")});
        c->execute(named, {QStringLiteral("C2")});
        tx.commit();
        for (const auto& a : counts)
            EXPECT_EQ(int(a), 1);
    }
    EXPECT_EQ(c->query(QStringLiteral("SELECT LastName FROM Password..tbPasswordMain WHERE EmployeeID = 'C1'")).first().text(0), "U");
    EXPECT_EQ(c->query(count).first().integer(u"n"), 42);

    // Grouped by text, the duplicate D2 would first show among the named rows; written one by one, it is the add.
    try {
        Transaction tx(*c);
        const platform::db::RowBatch batch(*c);
        c->execute(add, {QStringLiteral("D1")});
        c->execute(named, {QStringLiteral("D2")});
        // In the order written, D2 is taken by the named row just above, so this is the write that
        // fails. Were the two add rows sent first, the named row would be blamed instead.
        c->execute(add, {QStringLiteral("D2")});
        c->execute(named, {QStringLiteral("D3")});
        tx.commit();
        FAIL() << "the duplicate key was accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Constraint) << e.description().toStdString();
        EXPECT_EQ(e.statement(), add);
    }
    EXPECT_EQ(c->transactionDepth(), 0);
    EXPECT_EQ(c->query(count).first().integer(u"n"), 42);

    Transaction tx(*c);
    const platform::db::RowBatch batch(*c);
    // D1 and D2 can be used again, since the failed save left neither. Together with the 42 rows
    // from before they make 44.
    c->execute(add, {QStringLiteral("D1")});
    c->execute(named, {QStringLiteral("D2")});
    tx.commit();
    EXPECT_EQ(db.openAnother()->query(count).first().integer(u"n"), 44);
}

TEST_P(ConnectionTest, WritesOfASaveAreSeenByItsReadsAndSavedByItsCommit)
{
    TestDatabase db(GetParam(), {.files = true});
    auto c = db.connection();
    // Opened before the save begins, so its count at the end shows that an existing session sees
    // the committed rows.
    auto other = db.openAnother();
    const QString add = QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID) VALUES (?)");
    const QString count = QStringLiteral("SELECT COUNT(*) AS n FROM Password..tbPasswordMain");
    Transaction tx(*c);
    c->execute(add, {QStringLiteral("E1")});
    c->execute(add, {QStringLiteral("E2")});
    EXPECT_EQ(c->query(count).first().integer(u"n"), 2);
    c->execute(add, {QStringLiteral("E3")});
    // A count that is read is the statement's own, whether it waited or not.
    const int changed = c->execute(QStringLiteral("UPDATE Password..tbPasswordMain SET LastName = 'X' WHERE EmployeeID <> ?"),
                                   {QStringLiteral("E1")});
    // E2 and E3 match and E1 is excluded. The insert of E3 just before has to be counted too, so
    // it must have run ahead of the update.
    EXPECT_EQ(changed, 2);
    c->execute(add, {QStringLiteral("E4")});
    tx.commit();
    EXPECT_EQ(other->query(count).first().integer(u"n"), 4);
}

TEST_P(ConnectionTest, ANullOfAnyKindGoesIntoATypedColumnOfASave)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    c->executeDirect(QStringLiteral("CREATE TABLE Station..tbTyped (Id VARCHAR(10), Amount NUMERIC(19,4), Seen TIMESTAMP)"));
    Transaction tx(*c);
    // A null QString is a null, not an empty text. Sent as '' it would be refused by a server's
    // numeric or timestamp column.
    c->execute(QStringLiteral("INSERT INTO Station..tbTyped (Id, Amount, Seen) VALUES (?, ?, ?)"), {QStringLiteral("A"), QString(), QString()});
    // The same columns get a null without any type and an invalid date, and both rows must be
    // counted below.
    c->execute(QStringLiteral("INSERT INTO Station..tbTyped (Id, Amount, Seen) VALUES (?, ?, ?)"), {QStringLiteral("B"), QVariant(), QDateTime()});
    tx.commit();
    EXPECT_EQ(c->query(QStringLiteral("SELECT COUNT(*) AS n FROM Station..tbTyped WHERE Amount IS NULL AND Seen IS NULL")).first().integer(u"n"), 2);
}

TEST_P(ConnectionTest, AResultFollowsAChangeOfItsTable)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    const QString all = QStringLiteral("SELECT * FROM Station..tbShape");
    c->executeDirect(QStringLiteral("CREATE TABLE Station..tbShape (Id VARCHAR(10))"));
    c->execute(QStringLiteral("INSERT INTO Station..tbShape (Id) VALUES ('A')"));
    // This first read lets the connection keep the statement and its one column. The same text
    // after the change must describe two.
    ASSERT_EQ(c->query(all).columns().size(), 1);
    c->executeDirect(QStringLiteral("ALTER TABLE Station..tbShape ADD COLUMN Note VARCHAR(10)"));
    const Rows r = c->query(all);
    // Asking a row for a column it lacks throws, so its presence is asserted before the value is
    // read.
    ASSERT_TRUE(r.first().has(u"Note"));
    EXPECT_TRUE(r.first().isNull(u"Note"));
}

// Another workstation adds a column to a table read with "*" and widens
// another (the server only), after this one kept its reads of it.
// A print reads in a read-only transaction, whose mode SQLite sets by a
// pragma that expires every statement: a read of a table's layout is still
// the one kept before it, not prepared again as if its table had changed.
TEST(SQLiteKeptReads, AReadOfATablesLayoutStaysKeptThroughAReadOnlyTransaction)
{
    TestDatabase db(Backend::SQLite, {.files = true});
    auto c = db.connection();
    c->executeDirect(QStringLiteral("CREATE TABLE Station..tbShape (Id VARCHAR(10), Body VARCHAR(5))"));
    c->execute(QStringLiteral("INSERT INTO Station..tbShape (Id, Body) VALUES ('A', 'short')"));
    const QString all = QStringLiteral("SELECT * FROM Station..tbShape WHERE Id = ?");
    // The driver hands its handle over inside a QVariant whose data is the sqlite3 pointer itself,
    // hence the cast to a pointer to that pointer. The handle belongs to the connection and must
    // not be closed here.
    sqlite3* handle = *static_cast<sqlite3* const*>(c->raw().driver()->handle().data());
    // Walks the statements SQLite holds prepared on this connection and picks out those reading
    // the table. The set holds their addresses, so equal sets mean the same statements are still
    // in place.
    const auto readsOfAll = [&] {
        std::set<sqlite3_stmt*> found;
        for (sqlite3_stmt* s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s))
            if (QByteArray(sqlite3_sql(s)).startsWith("SELECT * FROM") && QByteArray(sqlite3_sql(s)).contains("tbShape"))
                found.insert(s);
        return found;
    };
    c->query(all, {"A"});
    const auto kept = readsOfAll();
    ASSERT_EQ(kept.size(), 1u);
    // Twice, because the second print starts from the state in which the first one's return to
    // normal mode left the statements.
    for (int print = 0; print < 2; ++print) {
        Transaction read(*c, Transaction::Mode::Read);
        EXPECT_EQ(c->query(all, {"A"}).size(), 1);
        read.commit();
    }
    EXPECT_EQ(c->query(all, {"A"}).first().text(u"Body"), QStringLiteral("short"));
    EXPECT_EQ(readsOfAll(), kept);
}

TEST_P(ConnectionTest, KeptReadsFollowAnotherSessionsChangeOfTheirTable)
{
    const bool server = GetParam() == Backend::PostgreSQL;
    TestDatabase db(GetParam(), {.files = true});
    auto c = db.connection();
    auto other = db.openAnother();
    c->executeDirect(QStringLiteral("CREATE TABLE Station..tbShape (Id VARCHAR(10), Body VARCHAR(5))"));
    c->execute(QStringLiteral("INSERT INTO Station..tbShape (Id, Body) VALUES ('A', 'short')"));
    const QString all = QStringLiteral("SELECT * FROM Station..tbShape WHERE Id = ?");
    // The two query paths may each keep a statement of their own, so both are warmed up before the
    // change and both are checked after it.
    const auto read = [&](const char* how) { return QLatin1String(how) == QLatin1String("single") ? c->querySingle(all, {"A"}) : c->query(all, {"A"}); };
    for (const char* how : {"query", "single"})
        ASSERT_EQ(read(how).columns().size(), 2);

    // Done by the other session, so c gets no sign of the change from its own work and has to find
    // out when it next reads.
    other->executeDirect(QStringLiteral("ALTER TABLE Station..tbShape ADD Extra VARCHAR(5)"));
    // SQLite has no statement to change a column's type, so the widening is tried on the server
    // alone.
    if (server)
        other->executeDirect(QStringLiteral("ALTER TABLE Station..tbShape ALTER COLUMN Body TYPE VARCHAR(40)"));
    // Forty characters fill the widened column and would not fit the old five, so a result still
    // described by the old layout would show.
    const QString body = server ? QString(40, 'b') : QStringLiteral("b");
    other->execute(QStringLiteral("UPDATE Station..tbShape SET Body = ?, Extra = 'x'"), {body});
    for (const char* how : {"query", "single"}) {
        SCOPED_TRACE(how);
        // Outside a transaction a stale statement costs nothing but a second attempt, so the
        // caller must get the new row and no error.
        const Rows r = read(how);
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r.first().text(u"Body"), body);
        EXPECT_EQ(r.first().text(u"Extra"), QStringLiteral("x"));
    }

    // Inside a save the server has aborted the transaction at the stale read:
    // the save fails saying why, and the next one reads the table as it is.
    other->executeDirect(QStringLiteral("ALTER TABLE Station..tbShape ADD Later VARCHAR(5)"));
    if (server) {
        try {
            // A repeat behind the scenes is no help here: an aborted transaction has lost whatever
            // the save did before. The caller is told by the kind PlanChanged and can start the
            // whole save over.
            Transaction save(*c);
            c->query(all, {"A"});
            ADD_FAILURE() << "the stale read ran";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::PlanChanged);
            EXPECT_EQ(e.reason(), QStringLiteral("A table it reads was changed on the server meanwhile; try again."));
        }
    }
    Transaction save(*c);
    EXPECT_TRUE(c->query(all, {"A"}).first().has(u"Later"));
    c->execute(QStringLiteral("UPDATE Station..tbShape SET Later = 'y'"));
    save.commit();
    EXPECT_EQ(other->query(all, {"A"}).first().text(u"Later"), QStringLiteral("y"));
    if (!server)
        return;

    // A write of a save whose answer has the table's columns, sent in the save's pipeline.
    const QString touch = QStringLiteral("UPDATE Station..tbShape SET Later = ? WHERE Id = 'A' RETURNING *");
    const auto writeTouch = [&](const char* value) {
        Transaction piped(*c);
        c->execute(touch, {QString::fromLatin1(value)});
        piped.commit();
    };
    // The first call gets the statement kept, the second meets the changed table and fails, and
    // the third has to work without further help. The value 3 at the end shows that the failed 2
    // did not remain.
    writeTouch("1");
    other->executeDirect(QStringLiteral("ALTER TABLE Station..tbShape ADD Last VARCHAR(5)"));
    try {
        writeTouch("2");
        ADD_FAILURE() << "the stale write ran";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::PlanChanged);
    }
    writeTouch("3");
    EXPECT_EQ(other->query(all, {"A"}).first().text(u"Later"), QStringLiteral("3"));
}

// What the session keeps on the server: as the server lists them.
QStringList keptNames(platform::db::Connection& c)
{
    QStringList names;
    // The view lists the statements of the session that asks, so each connection has to be asked
    // for its own. The prefix leaves out statements prepared by others, and the order makes two
    // lists comparable.
    const Rows r = c.query(QStringLiteral("SELECT name FROM pg_prepared_statements WHERE name LIKE 'quellix%' ORDER BY name"));
    for (int i = 0; i < r.size(); ++i)
        names << r[i].text(0);
    return names;
}

TEST_P(ConnectionTest, ASessionThatLostItsStatementsPreparesThemAgainAndNoTwoSessionsShareAName)
{
    if (GetParam() == Backend::SQLite)
        GTEST_SKIP() << "SQLite keeps no statements on a server";
    TestDatabase db(GetParam());
    auto c = db.connection();
    auto other = db.openAnother();
    c->executeDirect(QStringLiteral("CREATE TABLE Station..tbShape (Id VARCHAR(10), Body VARCHAR(20))"));
    const QString all = QStringLiteral("SELECT * FROM Station..tbShape WHERE Id = ?");
    int saved = 0;
    // Uses a write and a read inside a save, then both query paths outside one, so that each way
    // of keeping a statement is exercised. The counter is shared by both sessions and serves as
    // key and as expected row count.
    const auto work = [&](platform::db::Connection& on) {
        {
            Transaction save(on);
            on.execute(QStringLiteral("INSERT INTO Station..tbShape (Id, Body) VALUES (?, 'x')"), {QString::number(++saved)});
            EXPECT_EQ(on.query(QStringLiteral("SELECT COUNT(*) AS n FROM Station..tbShape")).first().integer(u"n"), saved);
            save.commit();
        }
        EXPECT_EQ(on.query(all, {"1"}).size(), 1);
        EXPECT_EQ(on.querySingle(all, {"1"}).size(), 1);
    };
    work(*c);
    work(*other);
    const QStringList mine = keptNames(*c);
    const QStringList theirs = keptNames(*other);
    EXPECT_FALSE(mine.isEmpty());
    EXPECT_FALSE(theirs.isEmpty());
    // Where a pooler hands one server session to several clients in turn, two clients using the
    // same name would run each other's statement.
    for (const QString& name : mine)
        EXPECT_FALSE(theirs.contains(name)) << name.toStdString();

    // Dropped behind the connection's back, as a pooler's reset drops them.
    for (int round = 0; round < 2; ++round) {
        // Sent through a bare QSqlQuery, so the connection does not learn of it and still believes
        // its statements exist.
        ASSERT_TRUE(QSqlQuery(c->raw()).exec(QStringLiteral("DEALLOCATE ALL")));
        work(*c);
    }
    // One save each for the two sessions and two after the resets. A save repeated during recovery
    // would have failed the row count in work().
    EXPECT_EQ(saved, 4);

    // The connection's own change of a table deallocates what it forgets.
    c->executeDirect(QStringLiteral("ALTER TABLE Station..tbShape ADD Extra VARCHAR(5)"));
    EXPECT_EQ(keptNames(*c), QStringList{});
}

TEST_P(ConnectionTest, ProceduresAnswerToEverySpelling)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    // With the database, in capitals, with the owner in the middle, and bare. The arguments must
    // come back in order and unchanged whichever way the procedure is named.
    for (const char* name : {"Cardio..spTest_Echo", "CARDIO..SPTEST_ECHO", "Cardio.dbo.spTest_Echo", "spTest_Echo"})
        EXPECT_EQ(argsOf(c->call(QString::fromUtf8(name), {1, QStringLiteral("a")})), (QVariantList{1, QStringLiteral("a")})) << name;
    try {
        c->call(QStringLiteral("Cardio..sp_NoSuchThing"));
        FAIL();
    } catch (const DbError& e) {
        // The error repeats the name that was asked for, so a misspelled call can be found from
        // the message.
        EXPECT_TRUE(e.description().contains(QStringLiteral("sp_NoSuchThing")));
    }
}

TEST_P(ConnectionTest, UpdateRowChangesOnlyTheKeyedRowAndRefusesOddNames)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    // A second row with the same old name is what reveals an update that ignores its key.
    for (const char* id : {"E1", "E2"})
        c->execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName) VALUES (?, 'OLD')"), {QString::fromUtf8(id)});
    // The first map picks the row and the second holds the new values; the result is the number of
    // rows changed.
    EXPECT_EQ(c->updateRow(QStringLiteral("Password..tbPasswordMain"), {{QStringLiteral("EmployeeID"), QStringLiteral("E2")}},
                           {{QStringLiteral("LastName"), QStringLiteral("NEW")}}),
              1);
    const Rows r = c->query(QStringLiteral("SELECT EmployeeID, LastName FROM Password..tbPasswordMain ORDER BY EmployeeID"));
    EXPECT_EQ(r[0].text(u"LastName"), QStringLiteral("OLD"));
    EXPECT_EQ(r[1].text(u"LastName"), QStringLiteral("NEW"));
    // Table and column names cannot be bound as values and have to become part of the statement
    // text. A name that is not a plain identifier must therefore be refused before it gets there.
    EXPECT_THROW(c->updateRow(QStringLiteral("Password..tbPasswordMain"), {{QStringLiteral("EmployeeID"), QStringLiteral("E1")}},
                              {{QStringLiteral("LastName = 'x' --"), QStringLiteral("y")}}),
                 DbError);
    EXPECT_THROW(c->updateRow(QStringLiteral("tbPasswordMain; DROP TABLE x"), {{QStringLiteral("EmployeeID"), QStringLiteral("E1")}},
                              {{QStringLiteral("LastName"), QStringLiteral("y")}}),
                 DbError);
}

TEST_P(ConnectionTest, NullsAndFlagsReadAsAsked)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    // IsVarsenne is left out and stays null, beside a column set to null, a flag that is set and
    // one that is not.
    c->execute(QStringLiteral("INSERT INTO Cardio..tbHospitalInfo (Company, IsHMO, IsMarkup) VALUES (NULL, 1, 0)"));
    const Rows r = c->query(QStringLiteral("SELECT * FROM Cardio..tbHospitalInfo"));
    EXPECT_EQ(r.first().text(u"Company"), QString());
    EXPECT_TRUE(r.first().flag(u"IsHMO"));
    EXPECT_FALSE(r.first().flag(u"IsMarkup"));
    // A null flag reads as false, as 0 and as empty text, so callers need no null check. A column
    // that does not exist is a mistake and throws.
    EXPECT_FALSE(r.first().flag(u"IsVarsenne"));
    EXPECT_EQ(r.first().integer(u"IsVarsenne"), 0);
    EXPECT_EQ(r.first().text(u"IsVarsenne"), QString()) << "a typed null reads as empty text";
    EXPECT_THROW(r.first().text(u"NoSuchColumn"), DbError);
    // The result has one row, so index 1 is already past the end and must throw rather than read
    // as empty.
    EXPECT_THROW(r[1].text(0), DbError);
}

TEST_P(ConnectionTest, ServerClockIsTheServersAndCanBePinned)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    const QDateTime now = c->serverNow();
    // Five seconds leave room for a slow test run while still catching a clock read in the wrong
    // time zone.
    EXPECT_LT(qAbs(now.secsTo(QDateTime::currentDateTime())), 5);
    {
        platform::db::Transaction tx(*c);
        const QDateTime first = c->serverNow();
        // Long enough for a clock read anew to show a later time, so equality means the moment was
        // held for the transaction.
        QThread::msleep(5);
        EXPECT_EQ(c->serverNow(), first) << "one moment for the whole transaction";
    }
    const QDateTime pinned(QDate(2026, 2, 28), QTime(23, 59, 30));
    // Once pinned, the connection answers with this moment exactly, which lets code that depends
    // on the date be tested near the end of a month.
    c->pinServerClock(pinned);
    EXPECT_EQ(c->serverNow(), pinned);
}

// Two workstations drawing request numbers at once never get the same one.
TEST_P(ConnectionTest, CountersAreDistinctAcrossProcesses)
{
    TestDatabase db(GetParam(), {.files = true});
    // What a worker needs to open the same database: the folder for SQLite, the description of the
    // connection for the server.
    const QString target = GetParam() == Backend::SQLite ? db.settings().folder : db.settings().describe();
    QTemporaryDir dir;
    QProcess a;
    QProcess b;
    // Both workers are started before either is waited for, so their draws overlap. Each writes
    // its thousand numbers to a file of its own.
    a.start(workerPath(), {QStringLiteral("draw"), target, QStringLiteral("1000"), dir.filePath(QStringLiteral("a"))});
    b.start(workerPath(), {QStringLiteral("draw"), target, QStringLiteral("1000"), dir.filePath(QStringLiteral("b"))});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    // A set drops repeats, so the total reaches 2000 only if the two files share no number and
    // neither repeats one itself.
    QSet<QString> numbers;
    for (const char* f : {"a", "b"}) {
        QFile file(dir.filePath(QString::fromUtf8(f)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                numbers.insert(QString::fromUtf8(line));
    }
    EXPECT_EQ(numbers.size(), 2000);
}

// A workstation killed in the middle of a save that writes to two databases
// leaves all of that save or none of it.
TEST(SQLiteCrashSafety, KilledSavesLeaveAllOrNothing)
{
    TestDatabase db(Backend::SQLite, {.files = true});
    auto c = db.connection();
    // The tables live in two databases, so one save has to commit to two SQLite files at once. The
    // test's own session is then closed, to stay out of the workers' way.
    c->executeDirect(QStringLiteral("CREATE TABLE Cardio..tbCrashMaster (SaveNo INTEGER, LineNo INTEGER)"));
    c->executeDirect(QStringLiteral("CREATE TABLE Billing..tbCrashBill (SaveNo INTEGER, LineNo INTEGER)"));
    c.reset();
    auto* rng = QRandomGenerator::global();
    for (int round = 0; round < 50; ++round) {
        QProcess worker;
        worker.start(workerPath(), {QStringLiteral("save"), db.settings().folder, QStringLiteral("-")});
        ASSERT_TRUE(worker.waitForStarted());
        // Let it commit a few saves, then kill it at a random moment of the next ones.
        ASSERT_TRUE(worker.waitForReadyRead(30000));
        // Between 1 and 40 milliseconds, so that over fifty rounds the kill falls at different
        // points of a save.
        QThread::usleep(rng->bounded(1000, 40000));
        ::kill(pid_t(worker.processId()), SIGKILL);
        // The killed process must be gone, and its file locks with it, before the files are opened
        // again.
        worker.waitForFinished();

        auto check = db.openAnother();
        // SQLite ties a commit over several files together with a master journal, whose name
        // contains -mj. It is looked for after the new session has opened the files, so whatever
        // the kill left behind must have been cleared by then.
        EXPECT_TRUE(QDir(db.settings().folder).entryList({QStringLiteral("*-mj*")}, QDir::Files).isEmpty())
            << "round " << round << ": a master journal outlived its save";
        // A complete save has 20 rows in each table, so a group of any other size is a save cut in
        // two.
        const Rows master = check->query(QStringLiteral(
            "SELECT SaveNo, COUNT(*) AS n FROM Cardio..tbCrashMaster GROUP BY SaveNo HAVING COUNT(*) <> 20"));
        const Rows bill = check->query(QStringLiteral(
            "SELECT SaveNo, COUNT(*) AS n FROM Billing..tbCrashBill GROUP BY SaveNo HAVING COUNT(*) <> 20"));
        // The message is built only when the check fails, and then there is a first row to read
        // the number from.
        EXPECT_TRUE(master.empty()) << "round " << round << ": save " << master.first().integer(u"SaveNo") << " torn";
        EXPECT_TRUE(bill.empty()) << "round " << round;
        // The group checks miss a save that is whole in one database and absent from the other: 20
        // rows against none passes both. Comparing the totals catches it.
        const qint64 m = check->query(QStringLiteral("SELECT COUNT(*) AS n FROM Cardio..tbCrashMaster")).first().integer(u"n");
        const qint64 b = check->query(QStringLiteral("SELECT COUNT(*) AS n FROM Billing..tbCrashBill")).first().integer(u"n");
        EXPECT_EQ(m, b) << "round " << round;
        // The next worker numbers its saves afresh; keep them apart.
        check->execute(QStringLiteral("DELETE FROM Cardio..tbCrashMaster"));
        // Both tables are emptied, as rows left in one would upset the comparison of totals in the
        // next round.
        check->execute(QStringLiteral("DELETE FROM Billing..tbCrashBill"));
    }
}
