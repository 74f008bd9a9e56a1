// Opening a stored carotid duplex study (its forty cells, 72 boxes and the
// settings row's captions) and saving it, over a log book of 1,000,000
// results (each with its request, every tenth with its exam row). An
// opening must take under 100 ms.
#include "bench_data.h"
#include "platform/ui/flex_grid.h"
#include "results/vascular/frm_carotid_duplex.h"
#include "server/exam_tables/exam_table.h"
#include "support/workstation.h"

#include <QCheckBox>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// An exam row exists for every tenth request; this is the one with i = 50000.
const QString kMeasured = QStringLiteral("500000");

struct CarotidBook {
    explicit CarotidBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"CD01", "CAROTID DUPLEX SCAN", "K", 200000, kResults});
        QStringList columns{QStringLiteral("RequestNum"), QStringLiteral("ResultDate"), QStringLiteral("Interpretation")};
        // The cell columns are appended after the three fixed ones, in the order 1 to 40. Each row
        // below is built in the same order, because values are matched to columns by position.
        for (int n = 1; n <= 40; ++n)
            columns << server::exam::cellColumn(n);
        // One flag per box, each followed by a bar: the first is 1 and the loop adds 71 zeros,
        // which makes 72 flags in 144 characters. Only the first box is therefore ticked, and the
        // opening check looks at that one.
        QString boxes = QStringLiteral("1|");
        for (int i = 1; i < 72; ++i)
            boxes += QStringLiteral("0|");
        insertMany(c, QStringLiteral("tbHrt_CarotidDuplexExam"), columns, kResults / 10, [&](int i) {
            QVariantList row{QString::number(i * 10), day.addSecs(i), boxes};
            // Each cell gets a text of its own, because 60 + n differs for every n up to 40. Cell
            // 1 holds 61/21 and cell 40 holds 100/24 (60 + 40, and 20 + 40 % 9 = 24), so a cell
            // loaded into the wrong place can be told from the right one.
            for (int n = 1; n <= 40; ++n)
                row << QStringLiteral("%1/%2").arg(60 + n % 50).arg(20 + n % 9);
            return row;
        });
        // The settings row supplies captions. PSV1 is the text expected in row 1, column 1 of the
        // grid when a study is opened.
        c.execute(QStringLiteral("INSERT INTO tbHrt_Carotid_Normal (PSV1, Mode1) VALUES ('CCA proximal', 'Plaque')"));
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

std::unique_ptr<results::frmCarotidDuplex> openStored() { return bench::openStoredResult<results::frmCarotidDuplex>(kMeasured, 200000); }

void CarotidDuplexOpenStored(benchmark::State& state, Backend backend)
{
    // The three tests cover three sources: the flag string (first box ticked), the settings row
    // (the caption) and the exam cells. The text 100/24 belongs to cell 40 alone, so finding it at
    // row 7, column 6 shows that the last cell was loaded too.
    bench::timeOpening<CarotidBook>(state, backend, openStored, [](results::frmCarotidDuplex& f) {
        return f.chkInter[0]->isChecked() && f.flxPSV->TextMatrix(1, 1) == QLatin1String("CCA proximal")
               && f.flxPSV->TextMatrix(7, 6) == QLatin1String("100/24");
    });
}

void CarotidDuplexSaveStored(benchmark::State& state, Backend backend)
{
    // Calls the form's save method directly instead of going through a button.
    bench::timeSaving<CarotidBook>(state, backend, openStored, [](results::frmCarotidDuplex& f) { f.Save_Heart(true); },
                                   "Data Successfully Saved.");
}

// Names each case after the function and the backend, for example CarotidDuplexSaveStored/SQLite,
// and reports the aggregates of five repetitions.
#define CAROTID_DUPLEX_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

CAROTID_DUPLEX_BENCH(CarotidDuplexOpenStored, SQLite);
CAROTID_DUPLEX_BENCH(CarotidDuplexSaveStored, SQLite);
CAROTID_DUPLEX_BENCH(CarotidDuplexOpenStored, PostgreSQL);
CAROTID_DUPLEX_BENCH(CarotidDuplexSaveStored, PostgreSQL);

} // namespace
