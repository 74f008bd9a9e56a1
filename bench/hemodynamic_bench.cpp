// Opening a stored hemodynamic study and saving it, over a log book of
// 1,000,000 package results (every tenth with its study row), read back by
// an empty package letter, so the server searches its whole list of tables.
// An opening must take under 100 ms.
#include "bench_data.h"
#include "results/packages/frm_add_hemodynamic.h"
#include "platform/ui/rich_text_box.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// Names the study row made for i = 50000, since study rows exist for multiples of 10 only.
const QString kMeasured = QStringLiteral("500000");

struct PackageBook {
    explicit PackageBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        // The 200000 comes back three times: in the study rows' patient and admission numbers
        // below, and in openStored(). They must agree for a study to belong to its result's
        // patient.
        bench::fillResultLogBook(c, {"PKH", "CATH PACKAGE", "", 200000, kResults});
        insertMany(c, QStringLiteral("Cardio..tbHrt_ExamHemodynamic"), {"RequestNum", "HospNum", "IdNum", "ResultDate", "Interpretation"},
                   kResults / 10, [&](int i) {
                       // The product is taken before the remainder: i = 50000 gives 500000 %
                       // 200000 = 100000, so the measured study carries patient and admission
                       // number 100000. The remainder repeats every 20,000 rows, which gives each
                       // patient that has studies five of them.
                       return QVariantList{QString::number(i * 10), number('P', i * 10 % 200000), number('O', i * 10 % 200000), day.addSecs(i),
                                           QStringLiteral("Normal right heart pressures.")};
                   });
        tx.commit();
        // Statistics matter here, as the tables were filled in one go just before and the planner
        // would otherwise guess their sizes.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

std::unique_ptr<results::frmAddHemodynamic> openStored()
{
    return bench::openStoredResult<results::frmAddHemodynamic>(kMeasured, 200000);
}

void OpenStoredHemodynamic(benchmark::State& state, Backend backend)
{
    // The comparison is exact, so the interpretation must come back with the very text the fill
    // stored; an empty box fails it.
    bench::timeOpening<PackageBook>(state, backend, openStored, [](results::frmAddHemodynamic& f) {
        return f.rtfInterpretation->Text() == QLatin1String("Normal right heart pressures.");
    });
}

void SaveStoredHemodynamic(benchmark::State& state, Backend backend)
{
    bench::timeSaving<PackageBook>(state, backend, openStored, [](results::frmAddHemodynamic& f) { f.Save_Heart(true); },
                                   "Data Successfully Saved.");
}

#define HEMODYNAMIC_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

// The opening is registered ahead of the save for each backend, and so runs before any save has
// written to the measured study.
HEMODYNAMIC_BENCH(OpenStoredHemodynamic, SQLite);
HEMODYNAMIC_BENCH(SaveStoredHemodynamic, SQLite);
HEMODYNAMIC_BENCH(OpenStoredHemodynamic, PostgreSQL);
HEMODYNAMIC_BENCH(SaveStoredHemodynamic, PostgreSQL);

} // namespace
