// The previous-results list over 200,000 old results, 100,000 of them under
// one last name (many sharing a first name and a date), and over 1,000,000,
// five to a last name, 100,000 of them under last names beginning "SANTOS" (a
// clerk's first letters): the page at row 99,900 must answer in under 20 ms,
// as the first does, and one scroll of the window's list to its end must read
// one page.
#include "bench_data.h"
#include "results/desk/frm_search_previous.h"
#include "support/call_recorder.h"
#include "support/workstation.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kOldResults = 200000;
constexpr int kMatches = 100000;
constexpr int kDeepRow = 99900;

// Analyses what was filled; answers the request number of the row before row
// 99,900 of the "SANTOS" list, or nothing when the list holds other than 100,000.
QString analysedRowBeforeDeep(platform::db::Connection& c)
{
    if (c.backend() == Backend::PostgreSQL)
        c.executeDirect(QStringLiteral("ANALYZE"));
    const platform::db::Rows all = c.call(QStringLiteral("AAA_SearchOldPatients"), {QStringLiteral("0"), QStringLiteral("SANTOS")});
    if (all.size() != kMatches)
        return {};
    const platform::db::Rows before = c.call(QStringLiteral("AAA_SearchOldPatients"),
                                             {QStringLiteral("0"), QStringLiteral("SANTOS"), QString::number(kDeepRow - 1), QString()});
    return before[0].text(u"Next Page");
}

struct OldResults {
    explicit OldResults(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        // Every other result is of a SANTOS; ten of them share each first name and day.
        insertMany(c, QStringLiteral("Cardio..tbHrtOldResults"),
                   {"RequestNum", "HospNum", "IdNum", "LastName", "FirstName", "ExamName", "ResultDate", "FormType"}, kOldResults, [&](int i) {
                       const bool santos = i % 2 == 0;
                       return QVariantList{number('R', i), number('P', i / 4), number('O', i / 2),
                                           santos ? QStringLiteral("SANTOS") : QStringLiteral("REYES%1").arg(i % 1000),
                                           QStringLiteral("FIRST%1").arg(i / 20 % 500), QStringLiteral("ECG"), day.addDays(i / 200),
                                           QStringLiteral("E")};
                   });
        tx.commit();
        beforeDeepRow = analysedRowBeforeDeep(c);
    }
    support::Workstation ws;
    QString beforeDeepRow; // the key of the page that ends before row 99,900
};

// Every tenth last name begins "SANTOS"; the rest sort before and after it.
struct ManyNames {
    static constexpr int kRows = 1000000;
    explicit ManyNames(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day = bench::firstDay();
        platform::db::Transaction tx(c);
        insertMany(c, QStringLiteral("Cardio..tbHrtOldResults"),
                   {"RequestNum", "HospNum", "IdNum", "LastName", "FirstName", "ExamName", "ResultDate", "FormType"}, kRows, [&](int i) {
                       const int name = i / 5;
                       const QString last = name % 10 == 0 ? QStringLiteral("SANTOS%1").arg(name / 10, 5, 10, QLatin1Char('0'))
                                          : name % 2 == 0 ? QStringLiteral("REYES%1").arg(name, 6, 10, QLatin1Char('0'))
                                                          : QStringLiteral("TAN%1").arg(name, 6, 10, QLatin1Char('0'));
                       return QVariantList{number('R', i), number('P', name), number('O', i / 2), last,
                                           QStringLiteral("FIRST%1").arg(i % 5), QStringLiteral("ECG"), day.addDays(i / 200),
                                           QStringLiteral("E")};
                   });
        tx.commit();
        beforeDeepRow = analysedRowBeforeDeep(c);
    }
    support::Workstation ws;
    QString beforeDeepRow; // the key of the page that ends before row 99,900
};

// One page of 100 as the window reads it, after the row before `row`.
template <class Filled>
void timePage(benchmark::State& state, Backend backend, bool deep)
{
    Filled* old = bench::filledOneAtATime<Filled>(state, backend);
    if (!old)
        return;
    if (old->beforeDeepRow.isEmpty())
        return state.SkipWithError("the list does not hold 100,000 matches");
    const QVariantList args{QStringLiteral("0"), QStringLiteral("SANTOS"), QStringLiteral("100"), deep ? old->beforeDeepRow : QString()};
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = old->ws.db().call(QStringLiteral("AAA_SearchOldPatients"), args).size();
    state.counters["rows"] = double(rows);
}

void Page(benchmark::State& state, Backend backend, bool deep) { timePage<OldResults>(state, backend, deep); }
void PrefixPage(benchmark::State& state, Backend backend, bool deep) { timePage<ManyNames>(state, backend, deep); }

// The window's list dragged to its end once per iteration, the event loop
// running until the list has taken what it read; "pages" is the pages read
// by one scroll.
void ScrollToEnd(benchmark::State& state, Backend backend)
{
    if (!bench::filledOneAtATime<OldResults>(state, backend))
        return;
    results::desk::frmSearchPrevious window;
    window.show();
    window.SearchPatients(QStringLiteral("0"), QStringLiteral("SANTOS"));
    QApplication::processEvents();
    support::CallRecorder reads(QStringLiteral("AAA_SearchOldPatients"));
    QScrollBar& bar = *window.grdPatient->verticalScrollBar();
    for (auto _ : state) {
        bar.triggerAction(QAbstractSlider::SliderToMaximum);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    state.counters["pages"] = double(reads.calls.size()) / double(state.iterations());
    state.counters["rows"] = double(window.grdPatient->Rows() - 1);
}

#define PREVIOUS_BENCHES(backend)                                                                                                    \
    BENCHMARK_CAPTURE(Page, previous_first_page_##backend, Backend::backend, false)                                                 \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);                                                \
    BENCHMARK_CAPTURE(Page, previous_page_at_99900_##backend, Backend::backend, true)                                               \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);                                                \
    BENCHMARK_CAPTURE(PrefixPage, previous_prefix_first_page_##backend, Backend::backend, false)                                    \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);                                                \
    BENCHMARK_CAPTURE(PrefixPage, previous_prefix_page_at_99900_##backend, Backend::backend, true)                                  \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);                                                \
    BENCHMARK_CAPTURE(ScrollToEnd, previous_scroll_to_end_##backend, Backend::backend)                                              \
        ->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(5)->ReportAggregatesOnly(true)

PREVIOUS_BENCHES(SQLite);
PREVIOUS_BENCHES(PostgreSQL);

} // namespace
