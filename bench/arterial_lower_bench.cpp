// Opening a stored arterial study of the legs, and a stored arterial duplex
// scan, and saving each, over a log book of 1,000,000 package results, every
// tenth with the row of each study. An opening must take under 100 ms.
#include "arterial_bench.h"
#include "results/vascular/frm_arterial_duplex.h"
#include "results/vascular/frm_arterial_lower_glv.h"
#include "server/exam_tables/exam_arterial.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using platform::db::Backend;

constexpr int kResults = 1000000;
const QString kMeasured = QStringLiteral("500000");

// One book serves both studies. As all the benches here name the same type, the filled database
// stays in use across the four benches of a backend and is not built again for the second form.
struct ArterialLegsBook {
    explicit ArterialLegsBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"PKL", "ARTERIAL PACKAGE", "", 200000, kResults});
        // Both studies get rows for the same requests, 0, 10, 20 and so on, so one measured
        // request number serves either form.
        bench::insertArterialStudies(c, server::exam::arterialLowerTable(), kResults);
        bench::insertArterialStudies(c, server::exam::arterialDuplexTable(), kResults);
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

template <class Form>
std::unique_ptr<Form> openStored()
{
    return bench::openStoredResult<Form>(kMeasured, 200000);
}

// The filler stores a column's own name followed by " value" in plain text columns, so FileNum
// holds "FileNum value". Finding it in the field proves that the study row was loaded, and the
// same test fits both forms.
template <class Form>
bool loaded(Form& f)
{
    return f.txtFileNum->text() == QLatin1String("FileNum value");
}

template <class Form>
void OpenStored(benchmark::State& state, Backend backend)
{
    // The template arguments are spelled out because timeOpening deduces only the types of the
    // callables, not which form is meant.
    bench::timeOpening<ArterialLegsBook>(state, backend, openStored<Form>, loaded<Form>);
}

template <class Form>
void SaveStored(benchmark::State& state, Backend backend)
{
    bench::timeSaving<ArterialLegsBook>(state, backend, openStored<Form>, [](Form& f) { f.Save_Heart(); }, "Data Successfully Saved.");
}

// These plain functions give each form's instantiation a name of its own, which the benchmark
// library uses in its report, as in OpenStoredArterialLower/SQLite.
void OpenStoredArterialLower(benchmark::State& state, Backend backend) { OpenStored<results::frmArterialLowerGLV>(state, backend); }
void SaveStoredArterialLower(benchmark::State& state, Backend backend) { SaveStored<results::frmArterialLowerGLV>(state, backend); }
void OpenStoredArterialDuplex(benchmark::State& state, Backend backend) { OpenStored<results::frmArterialDuplex>(state, backend); }
void SaveStoredArterialDuplex(benchmark::State& state, Backend backend) { SaveStored<results::frmArterialDuplex>(state, backend); }

#define ARTERIAL_LEGS_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

// Grouped by backend: the change to PostgreSQL drops the SQLite book, so each book is filled once
// in a full run.
ARTERIAL_LEGS_BENCH(OpenStoredArterialLower, SQLite);
ARTERIAL_LEGS_BENCH(SaveStoredArterialLower, SQLite);
ARTERIAL_LEGS_BENCH(OpenStoredArterialDuplex, SQLite);
ARTERIAL_LEGS_BENCH(SaveStoredArterialDuplex, SQLite);
ARTERIAL_LEGS_BENCH(OpenStoredArterialLower, PostgreSQL);
ARTERIAL_LEGS_BENCH(SaveStoredArterialLower, PostgreSQL);
ARTERIAL_LEGS_BENCH(OpenStoredArterialDuplex, PostgreSQL);
ARTERIAL_LEGS_BENCH(SaveStoredArterialDuplex, PostgreSQL);

} // namespace
