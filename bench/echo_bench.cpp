// Opening a stored adult echo result, showing its first measurement page and
// saving it, over a log book of 200,000 results (every tenth with its echo
// study). An opening and a page must each take under 100 ms; compare the
// save with the charge save's BareCommit of the same run.
#include "bench_data.h"
#include "platform/ui/modal.h"
#include "results/echo/frm_echo_cardio.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 200000;
const QString kMeasured = QStringLiteral("100000");

struct EchoBook {
    explicit EchoBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"EC01", "ADULT ECHO", "C", 100000, kResults, number('D', 1)});
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtEchoReaderFormat (FormName, ReaderCode, Format) VALUES ('frmEchoCardio', ?, 1)"),
                  {number('D', 1)});
        insertMany(c, QStringLiteral("Cardio..tbHrtAddEcho"), {"RequestNum", "Result1", "Value1", "ReaderID", "Interpretation", "StudyDate"},
                   kResults / 10, [&](int i) {
                       return QVariantList{QString::number(i * 10), QStringLiteral("4.8"), QStringLiteral("4.1"), number('D', 1),
                                           QStringLiteral("Normal study."), day.addSecs(i)};
                   });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
        // The page is shown and handed back at once, as an OK would.
        platform::ui::setModalScript(QStringLiteral("frmEcho_Cardio"), [this](QWidget* w) {
            w->show();
            pageFilled = w->findChild<QLineEdit*>(QStringLiteral("txtMeasurement_0"))->text() == QLatin1String("4.8");
            return int(QDialog::Rejected);
        });
    }
    support::Workstation ws;
    bool pageFilled = false;
};

// The form of the measured result, loaded as its opening loads it.
std::unique_ptr<results::frmEchoCardio> openStored() { return bench::openStoredResult<results::frmEchoCardio>(kMeasured, 100000); }

void EchoOpenStored(benchmark::State& state, Backend backend)
{
    bench::timeOpening<EchoBook>(state, backend, openStored,
                                 [](results::frmEchoCardio& f) { return f.studyField(QStringLiteral("Lv_Ed")) == QLatin1String("4.8"); });
}

void EchoShowFirstPage(benchmark::State& state, Backend backend)
{
    EchoBook* book = bench::filledOneAtATime<EchoBook>(state, backend);
    if (!book)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        auto form = openStored();
        book->pageFilled = false;
        state.ResumeTiming();
        form->cmdNext->click();
        state.PauseTiming();
        if (!book->pageFilled)
            return state.SkipWithError("the page was not filled from the study");
        form.reset();
        state.ResumeTiming();
    }
}

void EchoSaveStored(benchmark::State& state, Backend backend)
{
    bench::timeSaving<EchoBook>(state, backend, openStored, [](results::frmEchoCardio& f) { f.cmdSave_Click(); },
                                "Data has been successfully saved.");
}

#define ECHO_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

ECHO_BENCH(EchoOpenStored, SQLite);
ECHO_BENCH(EchoShowFirstPage, SQLite);
ECHO_BENCH(EchoSaveStored, SQLite);
ECHO_BENCH(EchoOpenStored, PostgreSQL);
ECHO_BENCH(EchoShowFirstPage, PostgreSQL);
ECHO_BENCH(EchoSaveStored, PostgreSQL);

} // namespace
