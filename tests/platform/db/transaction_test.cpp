// Transactions that fail cleanly: a failed COMMIT, a busy database, read-only
// work, a dropped server connection, and the kinds of error a clerk is told.
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "support/test_database.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using platform::db::Backend;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Transaction;
using support::TestDatabase;
using Kind = DbError::Kind;

namespace {

// The build directory is a macro joined to the literal at compile time, so it must itself expand
// to a string literal.
QString workerPath() { return QStringLiteral(QUELLIX_BINARY_DIR "/tests/quellix_db_worker"); }

// The condition is pasted into the SQL as it stands, not bound, so callers pass fixed text; the
// default keeps the WHERE valid when none is given.
qint64 count(Connection& c, const QString& where = QStringLiteral("1 = 1"))
{
    return c.query(QStringLiteral("SELECT COUNT(*) AS n FROM Password..tbPasswordMain WHERE ") + where).first().integer(u"n");
}

// The last name is always 'X', which a later test relies on to see that no update stuck. Adding
// the same id twice is how the tests provoke a constraint error.
void addEmployee(Connection& c, const QString& id)
{
    c.execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName) VALUES (?, 'X')"), {id});
}

// Hands back the DbError that `work` throws, so a test can check several of its properties. Work
// that throws nothing is recorded as a failure and yields an empty error, so the caller's checks
// still run. Exceptions of another type pass through.
DbError errorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const DbError& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return DbError(QString());
}

} // namespace

class TransactionTest : public testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(Backends, TransactionTest, testing::ValuesIn(support::backends()), support::backendName);

TEST_P(TransactionTest, AFailedCommitRollsBackAndEveryLaterSaveReachesTheDisk)
{
    TestDatabase db(GetParam(), {.files = true});
    auto c = db.connection();
    support::installCommitFault(*c);
    QDateTime failedClock;
    {
        Transaction outer(*c);
        // Read inside the transaction that is about to fail, to be compared with the clock of the
        // next one.
        failedClock = c->serverNow();
        addEmployee(*c, QStringLiteral("LOST"));
        Transaction inner(*c);
        support::provokeCommitFault(*c);
        // The nested commit must pass without an error: the fault is expected from the outermost
        // commit, the one that sends COMMIT.
        inner.commit();
        const DbError e = errorOf([&] { outer.commit(); });
        EXPECT_EQ(e.kind(), Kind::Constraint) << e.description().toStdString();
        EXPECT_EQ(e.statement(), QStringLiteral("COMMIT"));
        // Both guards are still in scope here, so the failed commit itself must have brought the
        // depth to zero, without waiting for their destructors.
        EXPECT_EQ(c->transactionDepth(), 0);
        EXPECT_THROW(outer.commit(), DbError) << "a rolled-back guard never reports a commit";
    }
    // The clock may count whole seconds, as it does on SQLite, so a wait of more than one second
    // is needed for a fresh reading to be strictly later than the old one.
    QThread::msleep(1100);
    for (int i = 0; i < 10; ++i) {
        Transaction tx(*c);
        if (i == 0) {
            EXPECT_GT(c->serverNow(), failedClock) << "the failed transaction's clock is gone";
        }
        addEmployee(*c, QStringLiteral("S%1").arg(i));
        tx.commit();
    }
    // Another workstation sees all ten, none of the failed save, and can write at once.
    auto other = db.openAnother();
    EXPECT_EQ(count(*other, QStringLiteral("EmployeeID LIKE 'S%'")), 10);
    EXPECT_EQ(count(*other, QStringLiteral("EmployeeID = 'LOST'")), 0);
    // This write would fail if the first connection still held a lock from its failed or later
    // saves.
    addEmployee(*other, QStringLiteral("OTHER"));
}

// A caller that goes on after a failed statement: what its commit says is what is on disk.
TEST_P(TransactionTest, ACommitReportsSuccessOnlyWhenTheWorkIsSaved)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    addEmployee(*c, QStringLiteral("E1"));
    Transaction tx(*c);
    addEmployee(*c, QStringLiteral("E2"));
    // SQLite reports the failure at once; the server's writes wait for the commit.
    bool reported = false;
    try {
        // A duplicate of the E1 saved before the transaction began. The error is caught and the
        // transaction carried on, as a careless caller would.
        addEmployee(*c, QStringLiteral("E1"));
    } catch (const DbError&) {
        reported = true;
    }
    bool committed = true;
    try {
        tx.commit();
    } catch (const DbError&) {
        committed = false;
        reported = true;
    }
    EXPECT_TRUE(reported);
    // Either result is allowed, provided the report matches the disk: a commit that returned must
    // have left E2 there (1), and one that threw must have left nothing (0).
    EXPECT_EQ(count(*c, QStringLiteral("EmployeeID = 'E2'")), committed ? 1 : 0);
    EXPECT_EQ(c->transactionDepth(), 0);
    addEmployee(*c, QStringLiteral("E3"));
    EXPECT_EQ(count(*c, QStringLiteral("EmployeeID = 'E3'")), 1);
}

TEST_P(TransactionTest, ReadWorkIsReadOnlyAndHoldsUpNoSave)
{
    TestDatabase db(GetParam(), {.files = true});
    auto reader = db.connection();
    auto settings = db.settings();
    // Short, so that a writer held up by the reader would soon fail with a busy error.
    settings.busyTimeoutMs = 300;
    auto writer = Connection::open(settings);
    {
        Transaction read(*reader, Transaction::Mode::Read);
        // The query runs before the save begins, so the save is tried beside a reader that has
        // really read.
        EXPECT_EQ(count(*reader), 0);
        // A nested read inside it changes nothing.
        {
            Transaction nested(*reader, Transaction::Mode::Read);
            EXPECT_EQ(count(*reader), 0);
            nested.commit();
        }
        // The reader holds no write lock: another workstation's save begins and writes.
        Transaction save(*writer);
        addEmployee(*writer, QStringLiteral("W1"));
        EXPECT_EQ(errorOf([&] { addEmployee(*reader, QStringLiteral("R1")); }).kind(), Kind::ReadOnly);
        // The read ends before the save commits, because on SQLite a COMMIT can have to wait for a
        // reader. On this single thread the reader could never finish during that wait.
        read.rollback();
        save.commit();
    }
    // A read inside a save leaves the save writable.
    Transaction save(*reader);
    {
        Transaction read(*reader, Transaction::Mode::Read);
        // One row: W1 was saved, and the refused R1 left nothing.
        EXPECT_EQ(count(*reader), 1);
        read.commit();
    }
    addEmployee(*reader, QStringLiteral("W2"));
    save.commit();
    // Written outside a transaction, to show that the earlier read-only mode does not cling to the
    // connection. With W1 and W2 it makes the three counted next.
    addEmployee(*reader, QStringLiteral("W3"));
    EXPECT_EQ(count(*writer), 3);
}

TEST_P(TransactionTest, ErrorsTellTheirKindTheStatementAndTheClerksReason)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    addEmployee(*c, QStringLiteral("E1"));
    const QString insert = QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName) VALUES (?, 'X')");
    // Run outside a transaction, so the error comes from this call on either backend and not from
    // a later commit.
    const DbError duplicate = errorOf([&] { c->execute(insert, {QStringLiteral("E1")}); });
    EXPECT_EQ(duplicate.kind(), Kind::Constraint);
    // The statement is reported as it was written, with its placeholder and not the bound value.
    EXPECT_EQ(duplicate.statement(), insert);
    EXPECT_FALSE(duplicate.reason().isEmpty());

    const DbError typo = errorOf([&] { c->query(QStringLiteral("SELEC 1")); });
    EXPECT_EQ(typo.kind(), Kind::Other);
    EXPECT_EQ(typo.reason(), GetParam() == Backend::SQLite ? QStringLiteral("near \"SELEC\": syntax error")
                                                           : QStringLiteral("syntax error at or near \"SELEC\""));
    EXPECT_EQ(DbError(QStringLiteral("plain")).kind(), Kind::Other);
    EXPECT_EQ(DbError(QString()).reason(), QStringLiteral("The database gave no reason for the failure."));

    if (GetParam() == Backend::PostgreSQL) {
        // A row another session holds.
        auto other = db.openAnother();
        // The row lock taken by the next query lasts until this transaction ends, so the guard has
        // to outlive the attempt made by `c`.
        Transaction hold(*other);
        other->query(QStringLiteral("SELECT * FROM Password..tbPasswordMain FOR UPDATE"));
        // NOWAIT makes PostgreSQL report the locked row at once; without it the query would wait
        // for a lock this same thread holds.
        const DbError busy = errorOf([&] { c->query(QStringLiteral("SELECT * FROM Password..tbPasswordMain FOR UPDATE NOWAIT")); });
        EXPECT_EQ(busy.kind(), Kind::Busy);
        EXPECT_EQ(busy.reason(), QStringLiteral("The database is busy on another workstation; try again."));
    } else {
        // A database that fills.
        c->executeDirect(QStringLiteral("CREATE TABLE Station..tbFill (Data TEXT)"));
        // Caps the database file at 8 pages. With pages of 4096 bytes that is 32768 bytes, while
        // 100 rows of 4000 characters need about 400000, so the loop is sure to hit the cap.
        c->executeDirect(QStringLiteral("PRAGMA station.max_page_count = 8"));
        const DbError full = errorOf([&] {
            for (int i = 0; i < 100; ++i)
                c->execute(QStringLiteral("INSERT INTO Station..tbFill (Data) VALUES (?)"), {QString(4000, 'x')});
        });
        EXPECT_EQ(full.kind(), Kind::DiskFull);
        EXPECT_EQ(full.reason(), QStringLiteral("The disk is full."));
    }
}

// A save the server fails for a reason the program has no words of its own
// for says the server's; a rule of the database (a trigger) that refuses a
// change is told as a refusal in the rule's own words, on either backend.
TEST_P(TransactionTest, ASaveFailingForAnUnknownReasonOrRefusedByARuleSaysTheServersWords)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    addEmployee(*c, QStringLiteral("E1"));
    const DbError unknown = errorOf([&] {
        Transaction save(*c);
        // A valid change ahead of the failing one. The count at the end of the test finds 'X' and
        // not 'Y', which shows that it was rolled back.
        c->execute(QStringLiteral("UPDATE Password..tbPasswordMain SET LastName = 'Y' WHERE EmployeeID = 'E1'"));
        c->execute(QStringLiteral("UPDATE Password..tbPasswordMain SET LastName = nosuch(?) WHERE EmployeeID = 'E1'"), {QStringLiteral("abc")});
        save.commit();
    });
    EXPECT_EQ(unknown.kind(), Kind::Other);
    EXPECT_EQ(unknown.reason(), GetParam() == Backend::SQLite ? QStringLiteral("no such function: nosuch")
                                                              : QStringLiteral("function nosuch(unknown) does not exist"));

    if (GetParam() == Backend::SQLite) {
        // SQLite takes the database name on the trigger, not on the table after ON. RAISE(ABORT)
        // carries the rule's text into the error.
        c->executeDirect(QStringLiteral("CREATE TRIGGER Password.trRefuse BEFORE UPDATE ON tbPasswordMain "
                                        "BEGIN SELECT RAISE(ABORT, 'the account is closed'); END"));
    } else {
        // The function comes first, since the trigger names it. It needs no RETURN because it
        // always raises.
        c->executeDirect(QStringLiteral("CREATE FUNCTION password.refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                        "$$ BEGIN RAISE EXCEPTION 'the account is closed'; END $$"));
        c->executeDirect(QStringLiteral("CREATE TRIGGER trRefuse BEFORE UPDATE ON password.tbpasswordmain "
                                        "FOR EACH ROW EXECUTE FUNCTION password.refuse()"));
    }
    // Without the query the refusal may wait until the commit; with it, the query can be the call
    // that meets it. The error must read the same either way.
    for (const bool inSave : {false, true}) {
        const DbError refused = errorOf([&] {
            Transaction save(*c);
            // Assigns the column to itself, which alters no data but still fires the BEFORE UPDATE
            // trigger.
            c->execute(QStringLiteral("UPDATE Password..tbPasswordMain SET LastName = LastName WHERE EmployeeID = 'E1'"));
            if (inSave)
                c->query(QStringLiteral("SELECT COUNT(*) FROM Password..tbPasswordMain"));
            save.commit();
        });
        EXPECT_EQ(refused.kind(), Kind::Refused);
        EXPECT_EQ(refused.reason(), QStringLiteral("The database refused the change: the account is closed"));
    }
    EXPECT_EQ(count(*c, QStringLiteral("LastName = 'X'")), 1);
}

TEST_P(TransactionTest, ADateRangeFindsStoredAndBoundMomentsAlike)
{
    TestDatabase db(GetParam());
    auto c = db.connection();
    c->executeDirect(QStringLiteral("CREATE TABLE Station..tbMoments (Id INTEGER, Moment TIMESTAMP)"));
    // As a demo step writes it, and as a window binds it.
    c->execute(QStringLiteral("INSERT INTO Station..tbMoments (Id, Moment) VALUES (1, '2026-01-21 10:10:00')"));
    c->execute(QStringLiteral("INSERT INTO Station..tbMoments (Id, Moment) VALUES (?, ?)"),
               {2, QDateTime(QDate(2026, 1, 21), QTime(20, 2, 27, 361))});
    c->execute(QStringLiteral("INSERT INTO Station..tbMoments (Id, Moment) VALUES (?, ?)"), {3, QDate(2026, 1, 22)});
    // SQLite compares these moments as text, so stored and bound values need one format. The range
    // is half open: 10:10:00 and 20:02:27 on the 21st fall inside, and row 3, at exactly midnight
    // on the 22nd, falls outside.
    const auto ids = c->query(QStringLiteral("SELECT Id FROM Station..tbMoments WHERE Moment >= ? AND Moment < ? ORDER BY Id"),
                              {QDate(2026, 1, 21), QDate(2026, 1, 22)});
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[0].integer(u"Id"), 1);
    EXPECT_EQ(ids[1].integer(u"Id"), 2);
    const auto back = c->query(QStringLiteral("SELECT Moment FROM Station..tbMoments ORDER BY Id"));
    // Compared to the second, because the bound 361 ms need not survive storage; the SQLite text
    // below has none.
    EXPECT_EQ(back[1].dateTime(u"Moment").toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QStringLiteral("2026-01-21 20:02:27"));
    EXPECT_EQ(back[2].dateTime(u"Moment"), QDateTime(QDate(2026, 1, 22), QTime(0, 0)));
    if (GetParam() == Backend::SQLite) {
        EXPECT_EQ(back[1].text(u"Moment"), QStringLiteral("2026-01-21 20:02:27"));
        EXPECT_EQ(back[2].text(u"Moment"), QStringLiteral("2026-01-22 00:00:00"));
        EXPECT_EQ(c->serverNow().time().msec(), 0);
    }
}

TEST(SQLiteBusy, ABusyBeginOrCommitIsTriedAgainThenFailsWithTheClerksReason)
{
    TestDatabase db(Backend::SQLite, {.files = true});
    auto settings = db.settings();
    settings.busyTimeoutMs = 400;
    auto c = Connection::open(settings);
    struct Case {
        // Text, since it goes on the worker's command line. With a timeout of 400 ms and three
        // attempts, a begin waits about 1200 ms: a hold of 700 outlasts the first attempt but not
        // the last, and 5000 outlasts them all.
        const char* holdMs;
        const char* lock;
        bool saves;
    } cases[] = {
        {"700", "write", true},
        // A long read lets the save begin; its COMMIT waits for the reader a few times.
        {"700", "read", true},
        {"5000", "write", false},
    };
    for (const Case& k : cases) {
        QProcess holder;
        holder.start(workerPath(), {QStringLiteral("hold"), settings.folder, QString::fromLatin1(k.holdMs), QString::fromLatin1(k.lock)});
        // Waits for the worker's first output, so that the save does not race the worker's start.
        ASSERT_TRUE(holder.waitForReadyRead(30000));
        if (k.saves) {
            Transaction tx(*c);
            // The lock's name makes the id, giving Ewrite and Eread; a second saving case with the
            // same lock would collide with the first.
            addEmployee(*c, QStringLiteral("E%1").arg(k.lock));
            tx.commit();
        } else {
            QElapsedTimer waited;
            waited.start();
            // The constructor itself must throw, as the begin never gets its lock.
            const DbError e = errorOf([&] { Transaction tx(*c); });
            EXPECT_EQ(e.kind(), Kind::Busy);
            EXPECT_EQ(e.reason(), QStringLiteral("The database is busy on another workstation; try again."));
            // Three waits of 400 ms make 1200, less 50 ms of tolerance for timers: at least 1150.
            EXPECT_GE(waited.elapsed(), 3 * 400 - 50) << "three attempts";
        }
        // The holder must be gone before the next case starts, or its lock would spill over into
        // that one.
        ASSERT_TRUE(holder.waitForFinished(30000));
        EXPECT_EQ(holder.exitCode(), 0);
    }
    EXPECT_EQ(count(*c), 2);
}

TEST(PostgresConnection, ADroppedConnectionIsReopenedOutsideASaveOnly)
{
    if (!support::serverNamed())
        GTEST_SKIP() << support::kNoServer;
    TestDatabase db(Backend::PostgreSQL);
    auto c = db.connection();
    auto admin = db.openAnother();
    // What a server restart does to this session's connection.
    auto drop = [&] {
        // Asked anew on each drop, because a reopened connection has another server process.
        const qint64 pid = c->query(QStringLiteral("SELECT pg_backend_pid() AS pid")).first().integer(u"pid");
        admin->query(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
        // Terminating only signals the process, so its disappearance is polled for, up to 200
        // times 10 ms, about two seconds.
        for (int i = 0; i < 200 && !admin->query(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = ?"), {pid}).empty(); ++i)
            QThread::msleep(10);
    };
    drop();
    {
        // The save's BEGIN reopens the connection.
        Transaction tx(*c);
        addEmployee(*c, QStringLiteral("E1"));
        tx.commit();
    }
    drop();
    EXPECT_EQ(count(*c), 1);
    EXPECT_EQ(c->query(QStringLiteral("SELECT WorkstationKey FROM Cardio..vwThisWorkstation")).first().text(0), c->settings().workstationKey)
        << "a reopened session names its workstation again";
    {
        Transaction tx(*c);
        addEmployee(*c, QStringLiteral("E2"));
        // Drops the connection in mid-save. The transaction cannot be resumed on a new connection,
        // so E2 is lost with it and must not be silently replaced by a fresh session.
        drop();
        // The write waits for the commit, which finds the connection gone.
        EXPECT_EQ(errorOf([&] {
                      addEmployee(*c, QStringLiteral("E3"));
                      tx.commit();
                  }).kind(),
                  Kind::ConnectionLost);
    }
    EXPECT_EQ(c->transactionDepth(), 0);
    EXPECT_EQ(count(*c), 1) << "the save that lost its connection left nothing";
    addEmployee(*c, QStringLiteral("E4"));
    // E1 and E4, seen from the other session; E2 and E3 went with the lost save.
    EXPECT_EQ(count(*admin), 2);
}
