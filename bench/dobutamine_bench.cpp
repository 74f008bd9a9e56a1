// Opening a stored stage-grid dobutamine stress echocardiography and saving
// it, over a log book of 1,000,000 results (each with its request, every
// tenth with its study row). An opening must take under 100 ms.
#include "bench_data.h"
#include "platform/ui/flex_grid.h"
#include "results/stress/frm_dobutamine.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// Divisible by 10, so that this result is one of those with a study row.
const QString kMeasured = QStringLiteral("500000");

// echo_pedia_bench.cpp has a LogBook too; the unnamed namespace keeps the two types apart if both
// files are linked into one program.
struct LogBook {
    explicit LogBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"DSE01", "DOBUTAMINE STRESS ECHO", "N", 200000, kResults});
        insertMany(c, QStringLiteral("Cardio..tbHrtDobutamine"), {"RequestNum", "StageRestDose", "Stage3Wall", "StageR8Ef", "Interpret"},
                   kResults / 10, [](int i) {
                       // Only the request number differs between rows: i = 50000 gives "500000",
                       // the measured result. "hypokinetic" goes into Stage3Wall, the second
                       // column after the number.
                       return QVariantList{QString::number(i * 10), QStringLiteral("5 mcg"), QStringLiteral("hypokinetic"),
                                           QStringLiteral("55%"), QStringLiteral("No inducible ischemia.")};
                   });
        tx.commit();
        // PostgreSQL plans from gathered statistics; without fresh ones, the plans for tables just
        // filled could be poor and the times would vary with them.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

std::unique_ptr<results::frmDobutamine> openStored() { return bench::openStoredResult<results::frmDobutamine>(kMeasured, 200000); }

void DobutamineOpenStored(benchmark::State& state, Backend backend)
{
    // Cell (4, 6) must show the Stage3Wall text, which proves that the stored row reached the
    // grid. The text is repeated from the fill, so both places change together.
    bench::timeOpening<LogBook>(state, backend, openStored,
                                [](results::frmDobutamine& f) { return f.grdTable->TextMatrix(4, 6) == QLatin1String("hypokinetic"); });
}

void DobutamineSaveStored(benchmark::State& state, Backend backend)
{
    // Loads the form through the same openStored() as the opening benchmark and names Save_Heart()
    // as the work to time, with the message that a good save shows.
    bench::timeSaving<LogBook>(state, backend, openStored, [](results::frmDobutamine& f) { f.Save_Heart(); }, "Data Successfully Saved.");
}

// Five repetitions are run and only their aggregates, such as mean and median, are printed.
#define DOBUTAMINE_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

DOBUTAMINE_BENCH(DobutamineOpenStored, SQLite);
DOBUTAMINE_BENCH(DobutamineSaveStored, SQLite);
DOBUTAMINE_BENCH(DobutamineOpenStored, PostgreSQL);
DOBUTAMINE_BENCH(DobutamineSaveStored, PostgreSQL);

} // namespace
