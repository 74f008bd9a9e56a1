// Opening a stored venous duplex scan of the legs (its sixty findings) and
// saving it, over a log book of 1,000,000 results (each with its request,
// every tenth with its scan row). An opening must take under 100 ms.
#include "bench_data.h"
#include "platform/ui/grid_entry.h"
#include "results/vascular/frm_add_venous_lower.h"
#include "server/exam_tables/exam_venous_exam.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// Divisible by 10, as a scan row requires: it is the row written at i = 50000.
const QString kMeasured = QStringLiteral("500000");

struct ScanBook {
    explicit ScanBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"VSL", "VENOUS DUPLEX SCAN (LOWER EXTREMITY)", "L", 200000, kResults});
        // Taking the columns from the server's own writer keeps the filling in step with the
        // table. The code relies on the first of them being the request number, because the row
        // below puts that value first.
        const QStringList columns = server::exam::examVenousLowerWriter().args;
        insertMany(c, server::exam::examVenousLowerTable().name, columns, kResults / 10, [&](int i) {
            QVariantList row{QString::number(i * 10)};
            // Starts at 1 since index 0 already holds the request number. Each text carries its
            // column's index, so a shift by a single column changes what a cell shows.
            for (int n = 1; n < columns.size(); ++n)
                row << QStringLiteral("patent %1").arg(n);
            return row;
        });
        tx.commit();
        // Statistics are gathered once here, before any opening or save is measured.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

std::unique_ptr<results::frmAddVenousLower> openStored() { return bench::openStoredResult<results::frmAddVenousLower>(kMeasured, 200000); }

void OpenStoredScan(benchmark::State& state, Backend backend)
{
    // "patent 62" is the text written for the column at index 62 of the writer's arguments. A
    // change in their order or number moves it, and this expectation must then be worked out anew.
    bench::timeOpening<ScanBook>(state, backend, openStored,
                                 [](results::frmAddVenousLower& f) { return f.grdLeg->CellText(5, 12) == QLatin1String("patent 62"); });
}

void SaveStoredScan(benchmark::State& state, Backend backend)
{
    bench::timeSaving<ScanBook>(state, backend, openStored, [](results::frmAddVenousLower& f) { f.Save_Heart(); },
                                "Data Successfully Saved.");
}

// The caller's semicolon ends the registration, as the macro leaves it out.
#define SCAN_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

SCAN_BENCH(OpenStoredScan, SQLite);
SCAN_BENCH(SaveStoredScan, SQLite);
SCAN_BENCH(OpenStoredScan, PostgreSQL);
SCAN_BENCH(SaveStoredScan, PostgreSQL);

} // namespace
