// Opening a stored ankle/brachial index and saving it, over a log book of
// 1,000,000 results (each with its request, every tenth with its exam row).
// An opening must take under 100 ms.
#include "bench_data.h"
#include "results/vascular/frm_ankle.h"
#include "support/workstation.h"

#include <QCheckBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// Request 500000 has an exam row because it is a multiple of 10; a number such as 500001 would
// have only its request and log-book row.
const QString kMeasured = QStringLiteral("500000");

struct AnkleBook {
    // The shared code builds a book from the backend alone, so the constructor does the whole
    // filling and the book is ready to measure when it returns.
    explicit AnkleBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"AB01", "ANKLE BRACHIAL INDEX", "F", 200000, kResults});
        // The names here and the values below pair up by position, so a column added to one list
        // needs its value at the same place in the other.
        insertMany(c, QStringLiteral("tbHrt_Ankle"), {"RequestNum", "ResultDate", "Facility", "Indication1", "Symptom8", "ABI1", "ABI2"},
                   kResults / 10, [&](int i) {
                       return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("VASCULAR LAB"), QStringLiteral("X"),
                                           QStringLiteral("X"), QStringLiteral("0.92"), QStringLiteral("0.88")};
                   });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

std::unique_ptr<results::frmAnkle> openStored() { return bench::openStoredResult<results::frmAnkle>(kMeasured, 200000); }

void AnkleOpenStored(benchmark::State& state, Backend backend)
{
    bench::timeOpening<AnkleBook>(state, backend, openStored, [](results::frmAnkle& f) {
        // The array counts from 0, so index 7 is checked against the "X" stored in Symptom8. The
        // ABI2 text differs from ABI1's 0.92, so a mix-up of the two fields would also fail the
        // check.
        return f.chkSymptoms[7]->isChecked() && f.txtABI2->text() == QLatin1String("0.88");
    });
}

void AnkleSaveStored(benchmark::State& state, Backend backend)
{
    // The workstation's messages are cleared before the first save and read after the last; a text
    // other than this one marks the benchmark as failed.
    bench::timeSaving<AnkleBook>(state, backend, openStored, [](results::frmAnkle& f) { f.Save_Heart(true); }, "Data Successfully Saved.");
}

#define ANKLE_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

ANKLE_BENCH(AnkleOpenStored, SQLite);
ANKLE_BENCH(AnkleSaveStored, SQLite);
ANKLE_BENCH(AnkleOpenStored, PostgreSQL);
ANKLE_BENCH(AnkleSaveStored, PostgreSQL);

} // namespace
