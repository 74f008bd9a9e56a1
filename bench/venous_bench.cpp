// Opening a stored venous lower result (its 168 cells and twenty fields) and
// saving it again, over a log book of 200,000 results, every tenth a venous
// lower study. An opening must take under 100 ms.
#include "bench_data.h"
#include "platform/ui/flex_grid.h"
#include "results/vascular/venous_forms.h"
#include "server/exam_tables/exam_venous.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 200000;
// Has a study because it is a multiple of 10: i = 10000 of the 20,000 rows gives request 100000.
const QString kMeasured = QStringLiteral("100000");

struct VenousBook {
    explicit VenousBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"VL01", "VENOUS DUPLEX LOWER", "B", 50000, kResults});
        // The row built below must follow this order: three leading columns, then the 168 cells,
        // 171 values in all. A column added here needs its value at the same place there.
        QStringList columns{QStringLiteral("RequestNum"), QStringLiteral("ResultDate"), QStringLiteral("Comments")};
        for (int n = 1; n <= 168; ++n)
            columns << server::exam::cellColumn(n);
        insertMany(c, QStringLiteral("tbHrt_VenousLower"), columns, kResults / 10, [&](int i) {
            QVariantList row{QString::number(i * 10), day.addSecs(i), QStringLiteral("No thrombus seen.")};
            // The cells run through "+1" to "+6" and then "+0", so neighbouring cells differ: n =
            // 8 gives "+1", n = 14 gives "+0".
            for (int n = 1; n <= 168; ++n)
                row << QStringLiteral("+%1").arg(n % 7);
            return row;
        });
        tx.commit();
        // Without fresh statistics PostgreSQL could choose its plans as if the bulk load had not
        // happened.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

// 50000 repeats the patient figure of this book's filling, which is smaller than in the larger
// books.
std::unique_ptr<results::frmVenousLower> openStored() { return bench::openStoredResult<results::frmVenousLower>(kMeasured, 50000); }

void OpenStoredVenous(benchmark::State& state, Backend backend)
{
    // 7 * 24 is 168, and cell 168 was stored as "+0" because 168 % 7 is 0. Looking at the far end
    // of the grid shows that the cells were filled to the last; an empty cell would not match.
    bench::timeOpening<VenousBook>(state, backend, openStored,
                                   [](results::frmVenousLower& f) { return f.flxNormal->TextMatrix(7, 24) == QLatin1String("+0"); });
}

void SaveStoredVenous(benchmark::State& state, Backend backend)
{
    bench::timeSaving<VenousBook>(state, backend, openStored, [](results::frmVenousLower& f) { f.Save_Heart(true); },
                                  "Data Successfully Saved.");
}

// Five repetitions are run, but just their aggregates, such as mean and median, are reported.
#define VENOUS_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

VENOUS_BENCH(OpenStoredVenous, SQLite);
VENOUS_BENCH(SaveStoredVenous, SQLite);
VENOUS_BENCH(OpenStoredVenous, PostgreSQL);
VENOUS_BENCH(SaveStoredVenous, PostgreSQL);

} // namespace
