// Opening a stored pediatric echo on its result form and saving it again,
// over a log book of 1,000,000 results (each with its request, every tenth
// with its study row). An opening must take under 100 ms.
#include "bench_data.h"
#include "results/echo/frm_echo_pedia.h"
#include "server/exam_tables/exam_echo_pedia.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// The study row for i = 50000 carries this number; one not divisible by 10 would have no study to
// open.
const QString kMeasured = QStringLiteral("500000");

struct LogBook {
    explicit LogBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        // Set while the book is built, and so before openStored() makes the first form.
        ws.session().gClientName = QStringLiteral("ZUNA");
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"HSEP1", "2-D ECHO PEDIATRIC", "D", 200000, kResults});
        // The table's name comes from the server's own definition and follows it, but the column
        // names are written out here and must be kept in step by hand.
        insertMany(c, server::exam::echoPediaTable().name, {"requestnum", "ResultDate", "Weight", "Measure1", "Mitral7"}, kResults / 10,
                   [&](int i) {
                       // One value per column, in the order named above; the closing "6" is
                       // Mitral7, the field that the opening benchmark reads back.
                       return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("12 kg"), QStringLiteral("3.2"),
                                           QStringLiteral("6")};
                   });
        // The log book and the studies become visible together, before ANALYZE gathers its figures
        // from them.
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

std::unique_ptr<results::frmEchoPedia> openStored() { return bench::openStoredResult<results::frmEchoPedia>(kMeasured, 200000); }

void EchoPediaOpenStored(benchmark::State& state, Backend backend)
{
    // Asks the form's study object and not a widget, so the check holds wherever the page shows
    // the field.
    bench::timeOpening<LogBook>(state, backend, openStored,
                                [](results::frmEchoPedia& f) { return f.study().studyField(QStringLiteral("Mitral7")) == QLatin1String("6"); });
}

void EchoPediaSaveStored(benchmark::State& state, Backend backend)
{
    // The message is worded differently from that of the stress forms' Save_Heart(), so the text
    // can't be shared between these benchmarks.
    bench::timeSaving<LogBook>(state, backend, openStored, [](results::frmEchoPedia& f) { f.cmdSave_Click(); },
                               "Data has been successfully saved.");
}

// Takes the bare enumerator name, which becomes the suffix of the benchmark's name as well as the
// backend passed to it.
#define ECHO_PEDIA_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

ECHO_PEDIA_BENCH(EchoPediaOpenStored, SQLite);
ECHO_PEDIA_BENCH(EchoPediaSaveStored, SQLite);
ECHO_PEDIA_BENCH(EchoPediaOpenStored, PostgreSQL);
ECHO_PEDIA_BENCH(EchoPediaSaveStored, PostgreSQL);

} // namespace
