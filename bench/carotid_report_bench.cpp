// Opening a stored carotid report and saving it, over a log book of
// 1,000,000 package results (every tenth with its report row). An opening
// must take under 100 ms.
#include "bench_data.h"
#include "results/cerebro_abdominal/frm_cerebro.h"
#include "support/workstation.h"

#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// A request with a report row: rows are keyed i * 10, and i = 50000 gives this number.
const QString kMeasured = QStringLiteral("500000");

// The constructor fills the database through ws, so both benchmarks start from the same content: a
// million package results and 100,000 reports.
struct CarotidBook {
    explicit CarotidBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"PKC", "CAROTID PACKAGE", "", 200000, kResults});
        // Values follow the order of the column names. All reports carry the same texts and differ
        // in request number and date; row i is dated i seconds after the first day, so the reports
        // spread over 100,000 seconds, a little under 28 hours.
        insertMany(c, QStringLiteral("Cardio..tbHrt_ExamCarotidDuplexScan"),
                   {"RequestNum", "ResultDate", "FileNum", "RTBMode", "StenosisAnalysis2", "Interpretation"}, kResults / 10, [&](int i) {
                       return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("F-1"), QStringLiteral("IMT 0.9"),
                                           QStringLiteral("left <50%"), QStringLiteral("Normal study.")};
                   });
        tx.commit();
        // Without fresh statistics PostgreSQL could choose a plan that suits a small table and
        // read far more rows than the one report asked for.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

// Shared by both benchmarks, so a save is measured on the same stored report that the opening
// loads.
std::unique_ptr<results::frmCerebro> openStored() { return bench::openStoredResult<results::frmCerebro>(kMeasured, 200000); }

void OpenStoredCarotidReport(benchmark::State& state, Backend backend)
{
    // The stored text contains a less-than sign and a percent sign and must come back character
    // for character. A report that was not found, or whose text was altered on the way into the
    // box, fails the comparison.
    bench::timeOpening<CarotidBook>(state, backend, openStored, [](results::frmCerebro& f) {
        return f.txtStenosis2->toPlainText() == QLatin1String("left <50%");
    });
}

void SaveStoredCarotidReport(benchmark::State& state, Backend backend)
{
    // The save is called on the form itself, without a button click.
    bench::timeSaving<CarotidBook>(state, backend, openStored, [](results::frmCerebro& f) { f.Save_Heart(); }, "Data Successfully Saved.");
}

// Joins function and backend into the case name, such as OpenStoredCarotidReport/SQLite. The
// backend word has to be an enumerator of Backend.
#define CAROTID_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

CAROTID_BENCH(OpenStoredCarotidReport, SQLite);
CAROTID_BENCH(SaveStoredCarotidReport, SQLite);
CAROTID_BENCH(OpenStoredCarotidReport, PostgreSQL);
CAROTID_BENCH(SaveStoredCarotidReport, PostgreSQL);

} // namespace
