// Opening a stored dobutamine stress test and saving it, over a log book of
// 1,000,000 package results (every tenth with its test row). An opening must
// take under 100 ms.
#include "bench_data.h"
#include "platform/ui/grid_entry.h"
#include "results/stress/frm_dobu_stress.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// Must be a multiple of 10 below kResults, or the result has no test row: 500000 is the row built
// for i = 50000.
const QString kMeasured = QStringLiteral("500000");

struct DobuStressBook {
    explicit DobuStressBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        // The same 200000 is passed on by openStored(), so change the two together.
        bench::fillResultLogBook(c, {"PKD", "DOBUTAMINE PACKAGE", "", 200000, kResults});
        insertMany(c, QStringLiteral("Cardio..tbHrt_ExamDobuStressTest"), {"RequestNum", "ResultDate", "Fraction1", "HR11", "Recovery18", "Reasons1", "Baseline"},
                   kResults / 10, [&](int i) {
                       // Values stand in the order of the column names above. HR11 "142" and
                       // Reasons1 "Y" are what the opening benchmark looks for on the form, so
                       // changing them here means changing that check.
                       return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("60"), QStringLiteral("142"),
                                           QStringLiteral("58"), QStringLiteral("Y"), QStringLiteral("Normal wall motion at rest.")};
                   });
        tx.commit();
        // Runs after the commit, over the finished tables, so that PostgreSQL's planner has
        // statistics for a million rows before anything is timed.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

std::unique_ptr<results::frmDobuStress> openStored()
{
    return bench::openStoredResult<results::frmDobuStress>(kMeasured, 200000);
}

void OpenStoredDobuStress(benchmark::State& state, Backend backend)
{
    // Tests one value in the grid and one tick box, so a form that opened without its test row
    // does not count as a good opening: HR11 must show as "142" in cell (11, 4), and Reasons1 "Y"
    // must tick the first reason.
    bench::timeOpening<DobuStressBook>(state, backend, openStored, [](results::frmDobuStress& f) {
        return f.gdEject->CellText(11, 4) == QLatin1String("142") && f.chkReason[0]->isChecked();
    });
}

void SaveStoredDobuStress(benchmark::State& state, Backend backend)
{
    bench::timeSaving<DobuStressBook>(state, backend, openStored, [](results::frmDobuStress& f) { f.Save_Heart(); },
                                      "Data Successfully Saved.");
}

// The argument is used both as the benchmark's name and as the enumerator after Backend::, so it
// must be spelled exactly like the enumerator.
#define DOBU_STRESS_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

// Benchmarks run in the order registered, so both SQLite measures finish before the first on
// PostgreSQL.
DOBU_STRESS_BENCH(OpenStoredDobuStress, SQLite);
DOBU_STRESS_BENCH(SaveStoredDobuStress, SQLite);
DOBU_STRESS_BENCH(OpenStoredDobuStress, PostgreSQL);
DOBU_STRESS_BENCH(SaveStoredDobuStress, PostgreSQL);

} // namespace
