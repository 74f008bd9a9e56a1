// Opening a stored client 2-D echo result and saving it, over a log book of
// 1,000,000 results (each with its request, every tenth with its client 2-D
// echo row). An opening must take under 100 ms.
#include "bench_data.h"
#include "platform/ui/flex_grid.h"
#include "results/echo/frm_client_2d_echo.h"
#include "support/workstation.h"

#include <QLineEdit>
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
        bench::fillResultLogBook(c, {"E2D01", "2D ECHO WITH DOPPLER", "A", 200000, kResults});
        insertMany(c, QStringLiteral("tbhrt_2dEcho"), {"RequestNum", "ResultDate", "Result01", "Valve16", "Wall24", "Interpretation"},
                   kResults / 10, [&](int i) {
                       return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("4.8"), QStringLiteral("mild"),
                                           QStringLiteral("hypo"), QStringLiteral("Normal study.")};
                   });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

// The form of the measured result, loaded as its opening loads it.
std::unique_ptr<results::frm_2dEcho> openStored() { return bench::openStoredResult<results::frm_2dEcho>(kMeasured, 200000); }

void OpenClient2dEchoStored(benchmark::State& state, Backend backend)
{
    bench::timeOpening<LogBook>(state, backend, openStored, [](results::frm_2dEcho& f) {
        return f.txtResult[0]->text() == QLatin1String("4.8") && f.flxDoppler->TextMatrix(4, 4) == QLatin1String("mild")
               && f.flxDoppler->TextMatrix(4, 12) == QLatin1String("hypo");
    });
}

void SaveClient2dEchoStored(benchmark::State& state, Backend backend)
{
    bench::timeSaving<LogBook>(state, backend, openStored, [](results::frm_2dEcho& f) { f.Save_Heart(); }, "Data Successfully Saved.");
}

#define CLIENT_2D_ECHO_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

CLIENT_2D_ECHO_BENCH(OpenClient2dEchoStored, SQLite);
CLIENT_2D_ECHO_BENCH(SaveClient2dEchoStored, SQLite);
CLIENT_2D_ECHO_BENCH(OpenClient2dEchoStored, PostgreSQL);
CLIENT_2D_ECHO_BENCH(SaveClient2dEchoStored, PostgreSQL);

} // namespace
