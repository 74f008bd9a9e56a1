// The database layer's cost over raw Qt SQL, and the time of a typical save.
#include "bench_data.h"
#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "support/test_database.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>

using platform::db::Backend;
using platform::db::Connection;
using support::TestDatabase;

namespace {

// Also the modulus of both lookup loops, so each key they ask for, E0 to E1999, is in the table.
constexpr int kEmployees = 2000;

void fillEmployees(Connection& c)
{
    // One transaction spans the 2,000 inserts, so the fill pays for a single commit and not for
    // one per row.
    platform::db::Transaction tx(c);
    for (int i = 0; i < kEmployees; ++i)
        c.execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName) VALUES (?, ?, ?)"),
                  {QStringLiteral("E%1").arg(i), QStringLiteral("LAST%1").arg(i), QStringLiteral("FIRST%1").arg(i)});
    tx.commit();
}

void LookupThroughConnection(benchmark::State& state, Backend backend)
{
    if (!bench::available(state, backend))
        return;
    TestDatabase db(backend);
    auto& c = *db.connection();
    fillEmployees(c);
    int i = 0;
    for (auto _ : state) {
        // The index wraps at the end of the table: pass 2000 asks for E0 again. Building the key
        // is part of the measured time, here as in the raw loop.
        auto rows = c.query(QStringLiteral("SELECT LastName, FirstName FROM Password..tbPasswordMain WHERE EmployeeID = ?"),
                            {QStringLiteral("E%1").arg(i++ % kEmployees)});
        // first() needs a row to be there, which the wrapped index ensures. DoNotOptimize keeps
        // the compiler from dropping the read.
        benchmark::DoNotOptimize(rows.first().text(u"LastName"));
    }
}

void LookupThroughRawQt(benchmark::State& state, Backend backend)
{
    if (!bench::available(state, backend))
        return;
    TestDatabase db(backend);
    auto& c = *db.connection();
    fillEmployees(c);
    // Declared after db, so the query is destroyed before the database it runs on.
    QSqlQuery q(c.raw());
    // Must be set before the query runs. The driver then need not keep rows already passed, which
    // suits a loop that only steps with next().
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // The raw query does not go through Connection::query, so the table name is mapped for the
    // backend here. Preparing once, ahead of the loop, leaves binding, running and fetching to be
    // measured.
    q.prepare(platform::db::mapNames(QStringLiteral("SELECT LastName, FirstName FROM Password..tbPasswordMain WHERE EmployeeID = ?"), backend));
    int i = 0;
    for (auto _ : state) {
        q.bindValue(0, QStringLiteral("E%1").arg(i++ % kEmployees));
        q.exec();
        QString last;
        while (q.next()) {
            last = q.value(0).toString();
            // Nothing uses the first name; it is read so that fetching both columns is in the
            // time.
            benchmark::DoNotOptimize(q.value(1));
        }
        // Ends the fetch and frees what the driver holds for it, while the statement stays
        // prepared for the next pass.
        q.finish();
        benchmark::DoNotOptimize(last);
    }
}

// Counters, 20 master rows and 20 bill lines in two databases, one transaction.
void TwentyLineSave(benchmark::State& state, Backend backend)
{
    if (!bench::available(state, backend))
        return;
    TestDatabase db(backend, {.files = true});
    auto& c = *db.connection();
    // TransDate is a timestamp here and text in tbBenchBill, so the save binds the time itself in
    // one insert and toMdyTime(now) in the other.
    c.executeDirect(QStringLiteral("CREATE TABLE Cardio..tbBenchMaster (RequestNum VARCHAR(20) PRIMARY KEY, RefNum VARCHAR(20), "
                                   "HospNum VARCHAR(20), ItemID VARCHAR(20), Amount NUMERIC(19,4), TransDate TIMESTAMP)"));
    c.executeDirect(QStringLiteral("CREATE TABLE Billing..tbBenchBill (RequestNum VARCHAR(20), RefNum VARCHAR(20), RevenueID VARCHAR(4), "
                                   "Amount NUMERIC(19,4), TransDate VARCHAR(30))"));
    for (auto _ : state) {
        // Opening and committing are both timed. Between them one save makes 62 calls on the
        // connection: a counter, the server's time, then a counter and two inserts for each of 20
        // lines.
        platform::db::Transaction tx(c);
        const QString ref = QStringLiteral("C%1H").arg(c.nextCounter(QStringLiteral("RefNum")));
        const QDateTime now = c.serverNow();
        for (int line = 0; line < 20; ++line) {
            // A fresh number per line, since RequestNum is the primary key of tbBenchMaster; the
            // 20 lines share only the RefNum.
            const QString request = QString::number(c.nextCounter(QStringLiteral("RequestNum")));
            c.execute(QStringLiteral("INSERT INTO Cardio..tbBenchMaster (RequestNum, RefNum, HospNum, ItemID, Amount, TransDate) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"),
                      {request, ref, QStringLiteral("000123"), QStringLiteral("ECG01"), QStringLiteral("350.00"), now});
            c.execute(QStringLiteral("INSERT INTO Billing..tbBenchBill (RequestNum, RefNum, RevenueID, Amount, TransDate) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {request, ref, QStringLiteral("HS"), QStringLiteral("350.00"), platform::toMdyTime(now)});
        }
        tx.commit();
    }
}

} // namespace

BENCHMARK_CAPTURE(LookupThroughConnection, SQLite, Backend::SQLite);
BENCHMARK_CAPTURE(LookupThroughRawQt, SQLite, Backend::SQLite);
BENCHMARK_CAPTURE(LookupThroughConnection, PostgreSQL, Backend::PostgreSQL);
BENCHMARK_CAPTURE(LookupThroughRawQt, PostgreSQL, Backend::PostgreSQL);
BENCHMARK_CAPTURE(TwentyLineSave, SQLite, Backend::SQLite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(TwentyLineSave, PostgreSQL, Backend::PostgreSQL)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
