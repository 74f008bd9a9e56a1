// Opening a stored result on each client echo edition, over a log book of
// 1,000,000 results (each with its request, every tenth with its study row).
// An opening must take under 100 ms.
#include "bench_data.h"
#include "results/echo/frm_echo_cardio_mosk.h"
#include "results/echo/frm_echo_cardio_zun.h"
#include "server/exam_tables/exam_echo_cardiosonogram.h"
#include "server/exam_tables/exam_echo_mosk.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// Both tables hold a row for this request, at i = 50000, so one constant serves both editions.
const QString kMeasured = QStringLiteral("500000");

// Both editions' rows on the same requests.
struct LogBook {
    // One log book serves both editions: the requests are written once, and each edition's table
    // gets its own 100,000 study rows for them.
    explicit LogBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"2", "2-D ECHO WITH DOPPLER", "D", 200000, kResults});
        // The same columns and values go into both tables, so a column added here has to exist in
        // both. With equal data, a difference in opening time between the editions does not come
        // from what is stored.
        for (const QString& table : {server::exam::cardiosonogramTable().name, server::exam::echoMoskTable().name})
            insertMany(c, table, {"requestnum", "ResultDate", "Clinical", "Measure1"}, kResults / 10, [&](int i) {
                return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("Chest pain"), QStringLiteral("4.8")};
            });
        tx.commit();
        // One ANALYZE after the commit takes in both study tables as well as the log book.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

// Form can be any result form that offers study() with a studyField lookup and a txtReader box;
// the opening is otherwise the same for both editions.
template <class Form>
void ClientEchoOpenStored(benchmark::State& state, Backend backend)
{
    // The opener is written in place because it depends on Form. It needs no capture, as kMeasured
    // is a constant of the namespace.
    bench::timeOpening<LogBook>(
        state, backend, [] { return bench::openStoredResult<Form>(kMeasured, 200000); },
        [](Form& f) { return f.study().studyField(QStringLiteral("Measure1")) == QLatin1String("4.8") && !f.txtReader->text().isEmpty(); });
}

// Fixes the form type under a plain name, which the macro below can use as the case name:
// ZunOpenStored/SQLite.
void ZunOpenStored(benchmark::State& state, Backend backend) { ClientEchoOpenStored<results::frmEchoCardio_ZUN>(state, backend); }
void MoskOpenStored(benchmark::State& state, Backend backend) { ClientEchoOpenStored<results::frmEchoCardio_MOSK>(state, backend); }

// The backend word is both the label of the case and the enumerator passed to the function. Five
// repetitions are reduced to their aggregates.
#define CLIENT_ECHO_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

// On each backend the two editions run one after the other, which puts their times side by side in
// the results.
CLIENT_ECHO_BENCH(ZunOpenStored, SQLite);
CLIENT_ECHO_BENCH(MoskOpenStored, SQLite);
CLIENT_ECHO_BENCH(ZunOpenStored, PostgreSQL);
CLIENT_ECHO_BENCH(MoskOpenStored, PostgreSQL);

} // namespace
