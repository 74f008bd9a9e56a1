// Opening a stored transcranial scan and saving it, over a log book of
// 1,000,000 package results (every tenth with its study row). An opening
// must take under 100 ms.
#include "bench_data.h"
#include "platform/ui/grid_entry.h"
#include "results/cerebro_abdominal/frm_transcranial_scan.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// Must be a multiple of 10 and no greater than kResults, since study rows are written for those
// requests alone: 500000 comes from i = 50000 of the 100,000 rows. With 500001 there would be no
// study to show, and the check on the opened form could not hold.
const QString kMeasured = QStringLiteral("500000");

struct TranscranialBook {
    explicit TranscranialBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"PKT", "CEREBRO PACKAGE", "", 200000, kResults});
        // Depth1, ICA1 and PCA6 get three different texts, so one of them shown in another's cell
        // is noticed.
        insertMany(c, QStringLiteral("Cardio..tbHrt_ExamTranscranialDoppler"),
                   {"RequestNum", "ResultDate", "FileNum", "Impression", "Depth1", "ICA1", "PCA6"}, kResults / 10, [&](int i) {
                       return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("F-1"), QStringLiteral("Normal study."),
                                           QStringLiteral("5.0"), QStringLiteral("6.0"), QStringLiteral("0.9")};
                   });
        tx.commit();
        // PostgreSQL plans its queries from collected statistics, which a fresh bulk load lacks
        // until they are gathered.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

std::unique_ptr<results::frmTranscranialScan> openStored()
{
    // 200000 is the figure also given to fillResultLogBook; keep the two equal.
    return bench::openStoredResult<results::frmTranscranialScan>(kMeasured, 200000);
}

void OpenStoredTranscranialScan(benchmark::State& state, Backend backend)
{
    bench::timeOpening<TranscranialBook>(state, backend, openStored, [](results::frmTranscranialScan& f) {
        // PCA6 is the one study column stored as "0.9", so this cell shows that the study row
        // reached the grid, not merely that the form opened.
        return f.gdTrans->CellText(12, 6) == QLatin1String("0.9");
    });
}

void SaveStoredTranscranialScan(benchmark::State& state, Backend backend)
{
    bench::timeSaving<TranscranialBook>(state, backend, openStored, [](results::frmTranscranialScan& f) { f.Save_Heart(); },
                                        "Data Successfully Saved.");
}

// The one token serves twice: as the name of the case and, after Backend::, as the enumerator, so
// it must be spelled exactly as in Backend.
#define TRANSCRANIAL_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

TRANSCRANIAL_BENCH(OpenStoredTranscranialScan, SQLite);
TRANSCRANIAL_BENCH(SaveStoredTranscranialScan, SQLite);
TRANSCRANIAL_BENCH(OpenStoredTranscranialScan, PostgreSQL);
TRANSCRANIAL_BENCH(SaveStoredTranscranialScan, PostgreSQL);

} // namespace
