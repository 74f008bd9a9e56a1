// Opening a stored ambulatory ECG report and saving it, over a log book of
// 1,000,000 results (each with its request, every tenth with its report).
// An opening must take under 100 ms.
#include "bench_data.h"
#include "results/ambulatory/frm_abp.h"
#include "support/workstation.h"

#include <QRadioButton>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
const QString kMeasured = QStringLiteral("500000");

// Another bench has a LogBook too, but the unnamed namespace makes this a type of its own. Kept
// databases are told apart by type, so the two are never mistaken for each other.
struct LogBook {
    explicit LogBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        // One transaction spans the log book and the reports, so the many insert statements share
        // a single commit.
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"HOL01", "HOLTER MONITORING", "", 200000, kResults});
        // With i below 100,000 the request numbers run 0, 10, 20 up to 999990, each matching a
        // log-book row.
        insertMany(c, QStringLiteral("Cardio..tbHrtAmbEcg"), {"RequestNum", "Medication", "recorddate", "basic", "av_high", "Conclusion"},
                   kResults / 10, [](int i) {
                       return QVariantList{QString::number(i * 10), QStringLiteral("Metoprolol"), QStringLiteral("12/20/2026"),
                                           QStringLiteral("S"), QStringLiteral("2"), QStringLiteral("Sinus rhythm.")};
                   });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

// The patient count must equal the one given to fillResultLogBook, since the form's patient and
// visit numbers are worked out from it.
std::unique_ptr<results::frmABP> openStored() { return bench::openStoredResult<results::frmABP>(kMeasured, 200000); }

void AmbulatoryEcgOpenStored(benchmark::State& state, Backend backend)
{
    bench::timeOpening<LogBook>(state, backend, openStored, [](results::frmABP& f) {
        // The text shows that the row was read; the two buttons show that the stored codes "S" and
        // "2" were also turned into choices on the form.
        return f.txtConclusion->toPlainText() == QLatin1String("Sinus rhythm.") && f.optSinus->isChecked() && f.optHigh->isChecked();
    });
}

void AmbulatoryEcgSaveStored(benchmark::State& state, Backend backend)
{
    // Saves through the button's handler. Each iteration opens a new form untimed, so the same
    // request is saved again and again.
    bench::timeSaving<LogBook>(state, backend, openStored, [](results::frmABP& f) { f.cmdSave_Click(); }, "Data Successfully Saved.");
}

#define AMB_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

AMB_BENCH(AmbulatoryEcgOpenStored, SQLite);
AMB_BENCH(AmbulatoryEcgSaveStored, SQLite);
AMB_BENCH(AmbulatoryEcgOpenStored, PostgreSQL);
AMB_BENCH(AmbulatoryEcgSaveStored, PostgreSQL);

} // namespace
