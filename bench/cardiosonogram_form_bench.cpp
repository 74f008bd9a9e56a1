// Opening a stored echo cardiosonogram on its result form and saving it
// again, over a log book of 1,000,000 results (each with its request, every
// tenth with its study row), read by a cardiologist of the two-dimensional
// edition. An opening must take under 100 ms.
#include "bench_data.h"
#include "platform/ui/toolbar_button.h"
#include "results/echo/frm_echo_cardiosonogram.h"
#include "server/exam_tables/exam_echo_cardiosonogram.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// Opens the study row with i = 50000, since rows are keyed i * 10. Its ResultDate lies 50,000
// seconds, or 13 h 53 min 20 s, after the first day.
const QString kMeasured = QStringLiteral("500000");
// The format row in the log book is stored under this code; without that row the reader would have
// no stored format for the form.
const QString kReader = QStringLiteral("D0000001");

struct LogBook {
    explicit LogBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        // Set on the workstation's own session before a form is opened, and it stays in force for
        // as long as ws lives, so the opening and saving benchmarks run under the same client
        // name.
        ws.session().gClientName = QStringLiteral("ZUNA");
        // The results, the study rows and the reader's format row go in under one commit, which
        // spares a commit per row and makes them visible together.
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"2", "2-D ECHO WITH DOPPLER", "D", 200000, kResults});
        // Each study fills just these five columns. Doopler42 is the one the opening benchmark
        // checks, so its value of 0.3 must match the text compared there.
        insertMany(c, server::exam::cardiosonogramTable().name, {"requestnum", "ResultDate", "Clinical", "Mode1", "Doopler42"}, kResults / 10,
                   [&](int i) {
                       return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("Chest pain"), QStringLiteral("4.8"),
                                           QStringLiteral("0.3")};
                   });
        // A single row gives kReader format 2 for this form. The form name is part of the
        // statement, while the reader code is bound as a parameter.
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtEchoReaderFormat (FormName, ReaderCode, Format) VALUES ('frmEchoCardiosonogram', ?, 2)"),
                  {kReader});
        tx.commit();
        // Runs after the commit, so the statistics PostgreSQL plans with cover the million results
        // and the 100,000 studies.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

std::unique_ptr<results::frmEchoCardiosonogram> openStored()
{
    return bench::openStoredResult<results::frmEchoCardiosonogram>(kMeasured, 200000);
}

void CardiosonogramFormOpenStored(benchmark::State& state, Backend backend)
{
    // Two things must hold: the stored value has reached the study behind the form, and the second
    // Next button is enabled. The value is read from the study and not from a box on the form.
    bench::timeOpening<LogBook>(state, backend, openStored, [](results::frmEchoCardiosonogram& f) {
        return f.study().studyField(QStringLiteral("Doopler42")) == QLatin1String("0.3") && f.cmdNext2->isEnabled();
    });
}

void CardiosonogramFormSaveStored(benchmark::State& state, Backend backend)
{
    // Each save starts from a form made by openStored, so it writes back a loaded study and not an
    // empty one.
    bench::timeSaving<LogBook>(state, backend, openStored, [](results::frmEchoCardiosonogram& f) { f.cmdSave_Click(); },
                               "Data has been successfully saved.");
}

// Reports the aggregates of five repetitions in milliseconds. The backend word must name an
// enumerator of Backend, as it is pasted behind Backend:: as well as used for the case name.
#define CARDIOSONOGRAM_FORM_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

// Cases run in the order they are registered, so the two that use the same kind of log book on one
// backend follow each other.
CARDIOSONOGRAM_FORM_BENCH(CardiosonogramFormOpenStored, SQLite);
CARDIOSONOGRAM_FORM_BENCH(CardiosonogramFormSaveStored, SQLite);
CARDIOSONOGRAM_FORM_BENCH(CardiosonogramFormOpenStored, PostgreSQL);
CARDIOSONOGRAM_FORM_BENCH(CardiosonogramFormSaveStored, PostgreSQL);

} // namespace
