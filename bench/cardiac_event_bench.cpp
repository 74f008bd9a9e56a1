// Opening a stored cardiac event recording and saving it, over a log book of
// 1,000,000 results (each with its request, every tenth with its recording).
// An opening must take under 100 ms.
#include "bench_data.h"
#include "results/ambulatory/frm_cardiac.h"
#include "support/workstation.h"

#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

// Sets both the size of the log book and, at a tenth of it, the number of recordings: 100,000.
constexpr int kResults = 1000000;
// Must be a multiple of ten, since recordings are stored under i * 10: request 500000 is the row
// with i = 50000, halfway through the 100,000. A number such as 500001 would have a result but no
// recording to open.
const QString kMeasured = QStringLiteral("500000");

struct LogBook {
    explicit LogBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"CER01", "CARDIAC EVENT RECORDING", "", 200000, kResults});
        // The indication written here is the text the opening benchmark looks for, so the two must
        // change together.
        insertMany(c, QStringLiteral("Cardio..tbHrtCard"), {"RequestNum", "Indication", "devices", "hook", "Interpret"}, kResults / 10,
                   [](int i) {
                       return QVariantList{QString::number(i * 10), QStringLiteral("Palpitations"), QStringLiteral("1"),
                                           QStringLiteral("12/20/2026 09:00:00 AM"), QStringLiteral("No events.")};
                   });
        tx.commit();
        // PostgreSQL plans its queries from gathered statistics. Refreshing them once the rows are
        // committed keeps the timed queries from being planned as if the tables were still empty.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

std::unique_ptr<results::frmCardiac> openStored() { return bench::openStoredResult<results::frmCardiac>(kMeasured, 200000); }

void CardiacEventOpenStored(benchmark::State& state, Backend backend)
{
    // The predicate holds only when the seeded indication has reached the form's text box, so a
    // form that opens blank does not count as an opened recording.
    bench::timeOpening<LogBook>(state, backend, openStored,
                                [](results::frmCardiac& f) { return f.txtIndications->toPlainText() == QLatin1String("Palpitations"); });
}

void CardiacEventSaveStored(benchmark::State& state, Backend backend)
{
    // Saves through the button's own click handler, so the time covers what a user's click sets
    // off.
    bench::timeSaving<LogBook>(state, backend, openStored, [](results::frmCardiac& f) { f.cmdSave_Click(); }, "Data Successfully Saved.");
}

// The second argument is used twice, as the case name and as the enumerator of Backend, so it must
// be spelled exactly like one. CARD_BENCH(CardiacEventOpenStored, SQLite) is reported as
// CardiacEventOpenStored/SQLite, with the mean, median and deviation of five repetitions instead
// of the single runs.
#define CARD_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

CARD_BENCH(CardiacEventOpenStored, SQLite);
CARD_BENCH(CardiacEventSaveStored, SQLite);
CARD_BENCH(CardiacEventOpenStored, PostgreSQL);
CARD_BENCH(CardiacEventSaveStored, PostgreSQL);

} // namespace
