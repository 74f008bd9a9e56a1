// Opening a stored ECG result and saving it, over a log book of 1,000,000
// results (each with its request, every tenth with its ECG row). An opening
// must take under 100 ms.
#include "bench_data.h"
#include "results/ecg/frm_add_ecg.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
const QString kMeasured = QStringLiteral("500000");

struct LogBook {
    explicit LogBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"ECG01", "RESTING ECG", "I", 200000, kResults, [](int i) { return number('D', (i + 1) % 500); }});
        insertMany(c, QStringLiteral("Cardio..tbHrt_ExamECG"), {"RequestNum", "ResultDate", "Result1", "Interpretation"}, kResults / 10,
                   [&](int i) {
                       return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("72"), QStringLiteral("<p>Normal ECG</p>")};
                   });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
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
