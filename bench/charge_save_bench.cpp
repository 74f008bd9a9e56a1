// A 20-line out-patient charge against the bare cost of one commit, on the
// same backend in the same run.
#include "bench_data.h"
#include "platform/db/connection.h"
#include "requests/charge_save.h"
#include "requests/cls_package.h"
#include "support/test_database.h"

#include <QDateTime>
#include <benchmark/benchmark.h>

using platform::db::Backend;
using support::TestDatabase;

namespace {

// One row committed; `spread` writes one row in each of the three databases
// a charge writes to (request master, bill lines, ward log book), which on
// SQLite is a commit across three files.
void BareCommit(benchmark::State& state, Backend backend, bool spread)
{
    if (!bench::available(state, backend))
        return;
    // The database is created once per run of the function, outside the timed loop, and kept in
    // files, so the commits measured are commits to files.
    TestDatabase db(backend, {.files = true});
    auto& c = *db.connection();
    // Counts on across the passes, so the keys run bench0, bench1 and so on and no counter name is
    // inserted twice into this database.
    int i = 0;
    for (auto _ : state) {
        // Opened inside the loop, so each pass is a whole transaction of its own, from its start
        // to its commit.
        platform::db::Transaction tx(c);
        const QString key = QStringLiteral("bench%1").arg(i++);
        c.execute(QStringLiteral("INSERT INTO Cardio..tbCounters (CounterName, CounterValue) VALUES (?, 0)"), {key});
        // The extra rows join the same transaction, so the spread case still has one commit, now
        // covering Cardio, Billing and Station. The difference between the two cases is the price
        // of those two inserts and the wider commit.
        if (spread) {
            c.execute(QStringLiteral("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate) VALUES ('O', ?, ?)"),
                      {key, QDateTime::currentDateTime()});
            c.execute(QStringLiteral("INSERT INTO Station..tbNurseLogBook (IdNum, ItemID, RevenueID, RequestNum) VALUES (?, ?, ?, ?)"),
                      {key, key, QStringLiteral("HS"), key});
        }
        tx.commit();
    }
}

// Times the writing of one charge with its commit. Header, lines and form types are built
// beforehand and reused unchanged, so preparing them does not count.
void OutPatientSave20(benchmark::State& state, Backend backend)
{
    if (!bench::available(state, backend))
        return;
    TestDatabase db(backend, {.files = true});
    auto& c = *db.connection();
    requests::ChargeHeader h;
    h.form = requests::EntryForm::OutPatient;
    h.hospNum = QStringLiteral("000123");
    h.idNum = QStringLiteral("V-1");
    // Copied from idNum, so it must stay below the line that sets it; above it, the admission
    // would be empty.
    h.admission = h.idNum;
    h.doctorId = QStringLiteral("0002");
    h.doctorName = QStringLiteral("REYES");
    h.employeeCode = QStringLiteral("1001");
    QList<requests::ChargeLine> lines;
    // Rows are numbered from 1, and the codes are padded to three digits: row 7 becomes HS007.
    // Each line is one exam at 800.00, which makes a charge of 16,000.00.
    for (int r = 1; r <= 20; ++r) {
        requests::ChargeLine l;
        l.gridRow = r;
        l.deptId = QStringLiteral("HS");
        l.code = QStringLiteral("HS%1").arg(r, 3, 10, QLatin1Char('0'));
        l.description = QStringLiteral("EXAM %1").arg(r);
        l.quantity = QStringLiteral("1");
        l.amount = QStringLiteral("800.00");
        lines << l;
    }
    // One form type for each of the 20 lines. If the number of lines changes, this count must
    // change with it.
    const QStringList formTypes(20, QStringLiteral("A"));
    // One package object serves all passes, and no package is set up on it here.
    requests::clsPackage package;
    for (auto _ : state) {
        // The transaction is opened and committed here, around writeCharge, in the same way as in
        // BareCommit. That makes the two times comparable: what the charge takes beyond the bare
        // commit is its own work.
        platform::db::Transaction tx(c);
        benchmark::DoNotOptimize(requests::writeCharge(c, h, lines, formTypes, package, QString()));
        tx.commit();
    }
}

} // namespace

BENCHMARK_CAPTURE(BareCommit, SQLite, Backend::SQLite, false)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The fairer yardstick for the 20-line charge, which writes to the same three databases; the plain
// case above shows the least a commit can cost.
BENCHMARK_CAPTURE(BareCommit, SQLiteThreeDatabases, Backend::SQLite, true)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(OutPatientSave20, SQLite, Backend::SQLite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BareCommit, PostgreSQL, Backend::PostgreSQL, false)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BareCommit, PostgreSQLThreeDatabases, Backend::PostgreSQL, true)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(OutPatientSave20, PostgreSQL, Backend::PostgreSQL)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
