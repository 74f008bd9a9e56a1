// Opening a stored adult 2-D echo of a package and saving it, over a log book
// of 1,000,000 package results (every tenth with its adult row and its heart
// rate, every tenth after those with a pediatric row, so that the opening
// looks in both tables). An opening must take under 100 ms.
#include "bench_data.h"
#include "results/packages/frm_add_2d_echo.h"
#include "server/exam_tables/exam_package_echo.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
// A multiple of ten, so this request has an adult row and a heart rate: both come from i = 50,000,
// since 50,000 * 10 = 500,000.
const QString kMeasured = QStringLiteral("500000");

struct EchoPackageBook {
    explicit EchoPackageBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"PKE", "ECHO PACKAGE", "A", 200000, kResults});
        const QStringList values = server::exam::packageEchoValueColumns(78);
        // The column list and the cells built below must keep the same order and length: five
        // fixed columns, then the 78 values.
        insertMany(c, QStringLiteral("Cardio..tbHrt_ExamEcho_Adult"),
                   QStringList{"RequestNum", "ResultDate", "Diagnosis", "EchoIndex", "EchoType"} + values, kResults / 10, [&](int i) {
                       QVariantList row{QString::number(i * 10), day.addSecs(i), QStringLiteral("Normal LV function."), QStringLiteral("1"),
                                        QStringLiteral("Adult")};
                       // Value column n holds the text of n, so a value read from the wrong column
                       // shows as the wrong number.
                       for (int n = 0; n < 78; ++n)
                           row << QString::number(n);
                       return row;
                   });
        insertMany(c, server::exam::kPackageEchoHeartRateTable, {"RequestNum", "ResultHR"}, kResults / 10,
                   [](int i) { return QVariantList{QString::number(i * 10), QStringLiteral("72")}; });
        // The + 1 keeps these numbers (1, 11, 21 and so on) apart from the adult ones (0, 10, 20),
        // so no request is filled in both tables.
        insertMany(c, QStringLiteral("Cardio..tbHrt_ExamEcho_Pedia"), {"RequestNum", "ResultDate", "echotype", "Value01"}, kResults / 10,
                   [&](int i) { return QVariantList{QString::number(i * 10 + 1), day.addSecs(i), QStringLiteral("Pedia"), QStringLiteral("2.1")}; });
        tx.commit();
        // Runs after the commit, so that PostgreSQL's planner has statistics on the rows just
        // loaded when the timed queries come.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

std::unique_ptr<results::frmAdd2DEcho> openStored()
{
    return bench::openStoredResult<results::frmAdd2DEcho>(kMeasured, 200000);
}

void OpenStoredPackageEcho(benchmark::State& state, Backend backend)
{
    // The last of the 78 value columns was filled with 77 and the heart rate sits in a table of
    // its own, so the check holds only if the form shows data from both.
    bench::timeOpening<EchoPackageBook>(state, backend, openStored, [](results::frmAdd2DEcho& f) {
        return f.txtLeftVentricle[77]->text() == QLatin1String("77") && f.txtResultHR->text() == QLatin1String("72");
    });
}

void SaveStoredPackageEcho(benchmark::State& state, Backend backend)
{
    bench::timeSaving<EchoPackageBook>(state, backend, openStored, [](results::frmAdd2DEcho& f) { f.Save_Heart(true); },
                                       "Data Successfully Saved.");
}

// The backend argument becomes both the name of the capture and the enumerator after Backend::, so
// it must be spelled exactly as the enumerator.
#define PACKAGE_ECHO_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

PACKAGE_ECHO_BENCH(OpenStoredPackageEcho, SQLite);
PACKAGE_ECHO_BENCH(SaveStoredPackageEcho, SQLite);
PACKAGE_ECHO_BENCH(OpenStoredPackageEcho, PostgreSQL);
PACKAGE_ECHO_BENCH(SaveStoredPackageEcho, PostgreSQL);

} // namespace
