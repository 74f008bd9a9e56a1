// Opening a stored echo cardiosonogram's study on its measurement page, over a
// log book of 1,000,000 results (every tenth with its study row): the row read
// by its request, all 168 values loaded and the page filled. It must take
// under 100 ms.
#include "bench_data.h"
#include "results/echo/cardiosonogram_pages.h"
#include "results/echo/cardiosonogram_study.h"
#include "results/framework/study_binding.h"
#include "server/exam_tables/exam_echo_cardiosonogram.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// Study rows exist for the requests i * 10, so this one is found at i = 50000. Another choice must
// also be a multiple of ten within the log book.
const QString kMeasured = QStringLiteral("500000");

// Holds the filled database and the means of seeing what the page displayed: the constructor
// registers a handler for the page, and the handler leaves its reading in a member that the
// benchmark checks.
struct LogBook {
    explicit LogBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"2", "2-D ECHO WITH DOPPLER", "D", 200000, kResults});
        // Four columns are given per study and the rest are left to the table. Measure1 is the
        // value checked on the page later. Row i is dated i seconds after the first day, so no two
        // studies share a ResultDate.
        insertMany(c, server::exam::cardiosonogramTable().name, {"requestnum", "ResultDate", "Measure1", "Doopler42"}, kResults / 10,
                   [&](int i) { return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("4.8"), QStringLiteral("0.3")}; });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
        // The page shows and is closed at once.
        ws.onModal(QStringLiteral("frmEcho_Cardiosonogram"), [this](QWidget* page) {
            // The box is read while the page still exists, because the page is gone once the
            // handler returns. The handler captures this, so the LogBook has to stay at the same
            // address for as long as it may be called.
            shown = page->findChild<QLineEdit*>(QStringLiteral("txtMeasure_0"))->text();
            return 0;
        });
    }
    support::Workstation ws;
    // Written by the page handler and read by OpenStoredStudy after the page has closed.
    QString shown;
};

void OpenStoredStudy(benchmark::State& state, Backend backend)
{
    // A null book ends the function before the timed loop, so nothing below runs without a filled
    // database.
    LogBook* book = bench::filledOneAtATime<LogBook>(state, backend);
    if (!book)
        return;
    for (auto _ : state) {
        // Study and binding are built anew on each pass, so their setup is part of the measured
        // time and no values carry over from the pass before.
        results::CardiosonogramStudy study;
        results::StudyBinding binding(server::exam::cardiosonogramWriter());
        // Binding must come before load: it connects the study's values to the binding, through
        // which the stored row then reaches the study.
        study.bind(binding);
        const auto rows = binding.stored(kMeasured);
        if (rows.empty())
            state.SkipWithError("no stored study");
        else
            binding.load(rows.first());
        // Showing the page runs the handler registered by LogBook, so book->shown holds the text
        // of the first measurement box by the time this call returns.
        results::openCardiosonogramPage(results::cardiosonogramPageLayout(), study, nullptr);
        if (book->shown != QLatin1String("4.8"))
            state.SkipWithError("the page did not show the stored value");
    }
}

// The backend argument serves as case name and as enumerator, giving names such as
// OpenStoredStudy/PostgreSQL.
#define CARDIOSONOGRAM_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

CARDIOSONOGRAM_BENCH(OpenStoredStudy, SQLite);
CARDIOSONOGRAM_BENCH(OpenStoredStudy, PostgreSQL);

} // namespace
