// Opening a stored arterial study of the arms and saving it, over a log book
// of 1,000,000 package results, every tenth with its study row. An opening
// must take under 100 ms.
#include "arterial_bench.h"
#include "results/vascular/frm_arterial_upper.h"
#include "server/exam_tables/exam_arterial.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using platform::db::Backend;

constexpr int kResults = 1000000;
// Kept as text because request numbers are stored as text; openStoredResult turns it into a number
// only to work out the patient, 500000 % 200000 = 100000.
const QString kMeasured = QStringLiteral("500000");

struct ArterialBook {
    explicit ArterialBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"PKA", "ARTERIAL PACKAGE", "", 200000, kResults});
        // Comes after the log book and takes the same kResults, so the 100,000 study rows all
        // belong to requests that exist.
        bench::insertArterialStudies(c, server::exam::arterialUpperTable(), kResults);
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

std::unique_ptr<results::frmArterialUpper> openStored()
{
    return bench::openStoredResult<results::frmArterialUpper>(kMeasured, 200000);
}

void OpenStoredArterialUpper(benchmark::State& state, Backend backend)
{
    // A failed check stops the benchmark at once. After a good one the clock is paused while the
    // form is destroyed and its pending events are delivered, so closing is not counted.
    bench::timeOpening<ArterialBook>(state, backend, openStored,
                                     [](results::frmArterialUpper& f) { return f.txtFileNum->text() == QLatin1String("FileNum value"); });
}

void SaveStoredArterialUpper(benchmark::State& state, Backend backend)
{
    bench::timeSaving<ArterialBook>(state, backend, openStored, [](results::frmArterialUpper& f) { f.Save_Heart(); },
                                    "Data Successfully Saved.");
}

// The backend argument is used twice, as the case's name in the report and as the enumerator, so
// it must be spelled exactly as in Backend. Five repetitions are run and only their aggregates
// reported.
#define ARTERIAL_UPPER_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

ARTERIAL_UPPER_BENCH(OpenStoredArterialUpper, SQLite);
ARTERIAL_UPPER_BENCH(SaveStoredArterialUpper, SQLite);
ARTERIAL_UPPER_BENCH(OpenStoredArterialUpper, PostgreSQL);
ARTERIAL_UPPER_BENCH(SaveStoredArterialUpper, PostgreSQL);

} // namespace
