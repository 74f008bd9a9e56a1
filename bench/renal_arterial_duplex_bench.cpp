// Opening a stored renal duplex and a stored arterial duplex of the legs and
// saving them, each over a log book of 1,000,000 results (each with its
// request, every tenth with its exam row) and with its grid's settings row.
// An opening must take under 100 ms.
#include "bench_data.h"
#include "platform/ui/flex_grid.h"
#include "results/vascular/frm_arterial_duplex_lower.h"
#include "results/vascular/frm_renal_artery.h"
#include "support/workstation.h"

#include <QCheckBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// Exam rows exist only for multiples of ten; this request has the one from i = 50,000.
const QString kMeasured = QStringLiteral("500000");

// A duplex log book with its exam rows: the request number, the result date, then the given cells and columns.
struct DuplexBook {
    // The table, its columns and their values come from the derived books. Columns and values must
    // have the same length and order, because the values are appended to each row as they stand.
    DuplexBook(Backend backend, const bench::ResultLogBook& book, const QString& table, const QStringList& columns, const QVariantList& values,
               const QString& labels)
        : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, book);
        // Every exam row has the same values; only the request number and the result date differ.
        insertMany(c, table, QStringList{"RequestNum", "ResultDate"} + columns, kResults / 10,
                   [&](int i) { return QVariantList{QString::number(i * 10), day.addSecs(i)} + values; });
        // The labels argument is a complete SQL statement, run once inside the transaction, so the
        // settings row is committed together with the results.
        c.execute(labels);
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

// The values differ from one another, so each can be recognised in the form: Cell064 holds 10.9,
// RenalLeft holds X, and the settings row names Size4 Volume.
struct RenalBook : DuplexBook {
    explicit RenalBook(Backend backend)
        : DuplexBook(backend, {"RA01", "RENAL ARTERY DUPLEX", "M", 200000, kResults},
                     QStringLiteral("tbHrt_RenalArtery"), {"Cell001", "Cell064", "PSV", "RenalLeft"}, {"0.61", "10.9", "180", "X"},
                     QStringLiteral("INSERT INTO tbHrt_Renal_Normal (Dimension1, Artery4, Size4) VALUES ('PSV', 'Distal', 'Volume')"))
    {
    }
};

// The interpretation is 28 flags, each ended by a bar: 27 zeros and then a one. Only the last,
// index 27 counted from zero, is set, so a reader that stops early or is off by one misses it.
struct ArterialBook : DuplexBook {
    explicit ArterialBook(Backend backend)
        : DuplexBook(backend, {"AD01", "ARTERIAL DUPLEX LOWER", "J", 200000, kResults},
                     QStringLiteral("tbHrt_ArterialDuplexLower"), {"Cell001", "Cell088", "ABI2", "Interpretation"},
                     {"95", "triphasic", "0.88", QStringLiteral("0|").repeated(27) + QStringLiteral("1|")},
                     QStringLiteral("INSERT INTO tbHrt_ArterialLower_Normal (DopplerSignal1, DopplerSignal22) VALUES ('Common Iliac', 'Distal Aorta')"))
    {
    }
};

std::unique_ptr<results::frmRenalArtery> openRenal() { return bench::openStoredResult<results::frmRenalArtery>(kMeasured, 200000); }
std::unique_ptr<results::frmArterialDuplexLower> openArterial()
{
    return bench::openStoredResult<results::frmArterialDuplexLower>(kMeasured, 200000);
}

void RenalOpenStored(benchmark::State& state, Backend backend)
{
    // Checks three sources at once: the flag from RenalLeft, the measured 10.9 from Cell064, and
    // the Volume label, which is stored only in the settings row. The label and the value stand in
    // the same grid row, 4.
    bench::timeOpening<RenalBook>(state, backend, openRenal, [](results::frmRenalArtery& f) {
        return f.chkRenalLeft->isChecked() && f.flxSize->TextMatrix(4, 3) == QLatin1String("10.9") && f.flxSize->TextMatrix(4, 1) == QLatin1String("Volume");
    });
}

void RenalSaveStored(benchmark::State& state, Backend backend)
{
    // The form is not edited before Save_Heart, so the save starts from the values that the
    // opening loaded.
    bench::timeSaving<RenalBook>(state, backend, openRenal, [](results::frmRenalArtery& f) { f.Save_Heart(true); }, "Data Successfully Saved.");
}

void ArterialOpenStored(benchmark::State& state, Backend backend)
{
    // The last flag, the ABI2 value and the label from DopplerSignal22 must all be in place. The
    // first two come from the exam row and the label from the settings row, so an opening that
    // skips either fails the check.
    bench::timeOpening<ArterialBook>(state, backend, openArterial, [](results::frmArterialDuplexLower& f) {
        return f.chkInter[27]->isChecked() && f.txtABI2->text() == QLatin1String("0.88") && f.flxNormal->TextMatrix(23, 0) == QLatin1String("Distal Aorta");
    });
}

void ArterialSaveStored(benchmark::State& state, Backend backend)
{
    bench::timeSaving<ArterialBook>(state, backend, openArterial, [](results::frmArterialDuplexLower& f) { f.Save_Heart(true); },
                                    "Data Successfully Saved.");
}

// Each use registers one function on one backend. Five repetitions are run and only their
// aggregates, such as mean and median, are reported.
#define DUPLEX_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

DUPLEX_BENCH(RenalOpenStored, SQLite);
DUPLEX_BENCH(RenalSaveStored, SQLite);
DUPLEX_BENCH(ArterialOpenStored, SQLite);
DUPLEX_BENCH(ArterialSaveStored, SQLite);
DUPLEX_BENCH(RenalOpenStored, PostgreSQL);
DUPLEX_BENCH(RenalSaveStored, PostgreSQL);
DUPLEX_BENCH(ArterialOpenStored, PostgreSQL);
DUPLEX_BENCH(ArterialSaveStored, PostgreSQL);

} // namespace
