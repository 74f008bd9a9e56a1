// Opening a stored ECG result and saving it, over a log book of 1,000,000
// results (each with its request, every tenth with its ECG row). An opening
// must take under 100 ms.
#include "bench_data.h"
#include "results/ecg/frm_add_ecg.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using platform::db::Backend;

constexpr int kResults = 1000000;
const QString kMeasured = QStringLiteral("500000");

struct LogBook {
    explicit LogBook(Backend backend) : ws(support::onBackend(backend)) { bench::fillEcgResults(ws.db(), 200000, kResults); }
    support::Workstation ws;
};

// The form of the measured result, loaded as its opening loads it.
std::unique_ptr<results::frmAddECG> openStored() { return bench::openStoredResult<results::frmAddECG>(kMeasured, 200000); }

void OpenStored(benchmark::State& state, Backend backend)
{
    bench::timeOpening<LogBook>(state, backend, openStored,
                                [](results::frmAddECG& f) { return f.txtResult[0]->text() == QLatin1String("72"); });
}

void SaveStored(benchmark::State& state, Backend backend)
{
    bench::timeSaving<LogBook>(state, backend, openStored, [](results::frmAddECG& f) { f.Save_Heart(); }, "Data Successfully Saved.");
}

#define ECG_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

ECG_BENCH(OpenStored, SQLite);
ECG_BENCH(SaveStored, SQLite);
ECG_BENCH(OpenStored, PostgreSQL);
ECG_BENCH(SaveStored, PostgreSQL);

} // namespace
