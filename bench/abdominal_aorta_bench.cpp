// Opening a stored abdominal aorta examination and saving it, over a log
// book of 1,000,000 package results (every tenth with its examination row).
// An opening must take under 100 ms.
#include "bench_data.h"
#include "platform/ui/grid_entry.h"
#include "results/cerebro_abdominal/frm_abdominal_aorta.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// Must be a multiple of 10 below kResults, because only every tenth request has an examination
// row: 500000 is the row made with i = 50000. Its patient is 500000 % 200000 = 100000, so the form
// is given P0100000 and O0100000.
const QString kMeasured = QStringLiteral("500000");

struct AortaBook {
    explicit AortaBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"PKA", "ABDOMINAL AORTA PACKAGE", "", 200000, kResults});
        insertMany(c, QStringLiteral("Cardio..tbHrt_ExamAbdominalAorta"),
                   {"RequestNum", "ResultDate", "FileNum", "Duplex3", "Duplex24", "Interpretation"}, kResults / 10, [&](int i) {
                       return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("F-1"), QStringLiteral("1.1"),
                                           QStringLiteral("triphasic"), QStringLiteral("Normal study.")};
                   });
        tx.commit();
        // Run after the commit, when the rows are in place: without fresh statistics PostgreSQL's
        // planner could pick plans unsuited to tables of this size.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    // timeSaving reads the messages through book->ws, so a book must expose its workstation under
    // this name.
    support::Workstation ws;
};

std::unique_ptr<results::frmAbdominalAorta> openStored()
{
    return bench::openStoredResult<results::frmAbdominalAorta>(kMeasured, 200000);
}

void OpenStoredAbdominalAorta(benchmark::State& state, Backend backend)
{
    // The check runs inside the timed part. The cell must show the text stored in Duplex24, so an
    // opening that found no examination row ends the benchmark with an error instead of giving a
    // good time.
    bench::timeOpening<AortaBook>(state, backend, openStored, [](results::frmAbdominalAorta& f) {
        return f.gdDuplex->CellText(8, 3) == QLatin1String("triphasic");
    });
}

void SaveStoredAbdominalAorta(benchmark::State& state, Backend backend)
{
    bench::timeSaving<AortaBook>(state, backend, openStored, [](results::frmAbdominalAorta& f) { f.Save_Heart(); },
                                 "Data Successfully Saved.");
}

#define AORTA_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

// Both SQLite benches come before the PostgreSQL ones because only one filled database is kept at
// a time; alternating the backends would refill the million rows at each change.
AORTA_BENCH(OpenStoredAbdominalAorta, SQLite);
AORTA_BENCH(SaveStoredAbdominalAorta, SQLite);
AORTA_BENCH(OpenStoredAbdominalAorta, PostgreSQL);
AORTA_BENCH(SaveStoredAbdominalAorta, PostgreSQL);

} // namespace
