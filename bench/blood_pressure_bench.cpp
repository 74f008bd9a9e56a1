// Opening a stored 24-hour blood pressure result and saving it, over a log
// book of 1,000,000 results (each with its request, every tenth with its
// study row). An opening must take under 100 ms.
#include "bench_data.h"
#include "results/ambulatory/frm_24_hour_bp.h"
#include "support/workstation.h"

#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
const QString kMeasured = QStringLiteral("500000");

// Built once per backend and kept while benches of this type follow one another, so the filling is
// never part of a measured time.
struct LogBook {
    explicit LogBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        // Set on the session before any form exists, so each opening and each save here runs under
        // this client name.
        ws.session().gClientName = QStringLiteral("NORBA");
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"ABP01", "24-HOUR BLOOD PRESSURE MONITORING", "G", 200000, kResults});
        // Only 100,000 of the million results get a study row; the others have just their request
        // and log-book entries, which make the tables large.
        insertMany(c, QStringLiteral("Cardio..tbHrtHolter"), {"RequestNum", "indications", "Interpretation", "HookDate"}, kResults / 10,
                   [&](int i) {
                       return QVariantList{QString::number(i * 10), QStringLiteral("Headaches"), QStringLiteral("Normal dipping."),
                                           day.addSecs(i)};
                   });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

// Request, patient and visit must agree: request 500000 belongs to patient 100000, because 200000
// here is also the patient count of the log book.
std::unique_ptr<results::frm24HourBP> openStored() { return bench::openStoredResult<results::frm24HourBP>(kMeasured, 200000); }

void BloodPressureOpenStored(benchmark::State& state, Backend backend)
{
    bench::timeOpening<LogBook>(state, backend, openStored,
                                [](results::frm24HourBP& f) { return f.txtIndication1->toPlainText() == QLatin1String("Headaches"); });
}

void BloodPressureSaveStored(benchmark::State& state, Backend backend)
{
    // Opening the form is kept off the clock, and the time covers the call to Save_Heart. The
    // message is compared as a whole, so a change of its wording would fail this bench.
    bench::timeSaving<LogBook>(state, backend, openStored, [](results::frm24HourBP& f) { f.Save_Heart(); }, "Data Successfully Saved.");
}

#define BP_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

// The SQLite database is let go when the first PostgreSQL bench asks for its own, so the two are
// never open side by side.
BP_BENCH(BloodPressureOpenStored, SQLite);
BP_BENCH(BloodPressureSaveStored, SQLite);
BP_BENCH(BloodPressureOpenStored, PostgreSQL);
BP_BENCH(BloodPressureSaveStored, PostgreSQL);

} // namespace
