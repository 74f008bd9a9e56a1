// Opening a stored treadmill stress echo result and saving it, over a log
// book of 1,000,000 results (each with its request, every tenth with its
// stress echo row). An opening must take under 100 ms.
#include "bench_data.h"
#include "platform/ui/flex_grid.h"
#include "results/echo/frm_treadmill_stress_echo.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// Must be a multiple of 10 up to kResults to have a stress echo row: 500000 is written at i =
// 50000. Another request would open without the values that the check below looks for.
const QString kMeasured = QStringLiteral("500000");

struct LogBook {
    explicit LogBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"TSE01", "TREADMILL STRESS ECHO", "S", 200000, kResults});
        insertMany(c, QStringLiteral("Cardio..tbHrt_StressEcho"), {"RequestNum", "ResultDate", "LVIDed", "Conclusion1", "Doppler20"},
                   kResults / 10, [&](int i) {
                       return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("4.8"), QStringLiteral("Negative"),
                                           QStringLiteral("0.9")};
                   });
        // The ranges belong to the protocol, not to a result, so one row serves the whole book.
        // Its two LVIDed ranges differ, which lets the check tell which of them the form shows.
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsProtocol (FormCode, LVIDed_A, LVIDed_P) VALUES ('A', '3.5 - 5.6', '2.4 - 3.8')"));
        tx.commit();
        // Run after the commit, so that the planner's statistics describe the filled tables
        // instead of empty ones.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

std::unique_ptr<results::frmTreadmillStressEcho> openStored()
{
    // The patient figure matches the 200000 in the log book's filling; change both together.
    return bench::openStoredResult<results::frmTreadmillStressEcho>(kMeasured, 200000);
}

void OpenTreadmillEchoStored(benchmark::State& state, Backend backend)
{
    bench::timeOpening<LogBook>(state, backend, openStored, [](results::frmTreadmillStressEcho& f) {
        // Three sources must have arrived: a plain field and a grid cell of the stress echo row
        // (Doppler20 alone holds "0.9"), and the normal range, which is LVIDed_A of the protocol
        // row and not the "2.4 - 3.8" of LVIDed_P.
        return f.box(QStringLiteral("txtLVIDed"))->text() == QLatin1String("4.8") && f.flxDoppler->TextMatrix(5, 4) == QLatin1String("0.9")
               && f.box(QStringLiteral("txtLVIDed_N"))->text() == QLatin1String("3.5 - 5.6");
    });
}

void SaveTreadmillEchoStored(benchmark::State& state, Backend backend)
{
    bench::timeSaving<LogBook>(state, backend, openStored, [](results::frmTreadmillStressEcho& f) { f.Save_Heart(); }, "Data Successfully Saved.");
}

// Backend::backend becomes Backend::SQLite or Backend::PostgreSQL, as the parameter is replaced
// and the capitalised type name is not.
#define TREADMILL_ECHO_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

TREADMILL_ECHO_BENCH(OpenTreadmillEchoStored, SQLite);
TREADMILL_ECHO_BENCH(SaveTreadmillEchoStored, SQLite);
TREADMILL_ECHO_BENCH(OpenTreadmillEchoStored, PostgreSQL);
TREADMILL_ECHO_BENCH(SaveTreadmillEchoStored, PostgreSQL);

} // namespace
