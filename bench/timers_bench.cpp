// The main window's minute checks against a large database: they run on the
// interface thread, so together they must stay far below a frame.
#include "bench_data.h"
#include "platform/db/connection.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>

using platform::db::Backend;
using support::TestDatabase;

namespace {

// A million ward requests and a hundred thousand discharge notices, nearly all
// of them long dealt with, as a department's database holds them after years.
void seed(platform::db::Connection& c)
{
    platform::db::Transaction tx(c);
    c.executeDirect(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
        "INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, RecordStatus) "
        "SELECT 'NR' || i, 'ID' || (i % 5000), CASE WHEN i % 4 = 0 THEN 'HS' ELSE 'LB' END, 'ECG01', "
        "CASE WHEN i % 20000 = 0 THEN 'W' ELSE 'X' END FROM n"));
    c.executeDirect(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
        "INSERT INTO Cardio..tbHrtPrepaidRequest (RequestNum, RevenueID, IdNum, RecordStatus) "
        "SELECT 'PR' || i, CASE WHEN i % 3 = 0 THEN 'HS' ELSE 'LB' END, 'ID' || (i % 5000), 'X' FROM n"));
    c.executeDirect(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO Cardio..tbHrtDischargeNotice (IdNum, PatientName, NoticeDate, ClearDate) "
        "SELECT 'AD' || i, 'PATIENT ' || i, NULL, CASE WHEN i % 5000 = 0 THEN NULL ELSE CURRENT_TIMESTAMP END FROM n"));
    tx.commit();
    if (c.backend() == Backend::PostgreSQL)
        c.executeDirect(QStringLiteral("ANALYZE"));
}

// Seeded once for all repetitions: a million rows take a while to write.
struct Seeded {
    explicit Seeded(Backend backend) : db(backend, support::DatabaseOptions{.files = true}) { seed(*db.connection()); }
    TestDatabase db;
};

void AllMinuteChecks(benchmark::State& state, Backend backend)
{
    Seeded* seeded = bench::filledOnce<Seeded>(state, backend);
    if (!seeded)
        return;
    auto& c = *seeded->db.connection();
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.call(QStringLiteral("Cardio..sp_HrtCheckPending")));
        benchmark::DoNotOptimize(c.call(QStringLiteral("cardio..spCardio_CheckPrepaidRequest"), {QStringLiteral("HS")}));
        benchmark::DoNotOptimize(c.call(QStringLiteral("Cardio..spCardio_LoadDischargeNoticeCount")));
    }
}

} // namespace

BENCHMARK_CAPTURE(AllMinuteChecks, SQLite, Backend::SQLite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(AllMinuteChecks, PostgreSQL, Backend::PostgreSQL)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
