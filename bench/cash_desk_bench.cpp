// What a clerk waits on at the cash desk: the patient picker's search at
// 200,000 patients, a 20-line assessment save (compare the charge save's
// BareCommit), and opening the assessment status list (the menu's check, then
// the window with its first page) over 50,000 and 200,000 assessment lines
// with 10,000 waiting: under 20 ms, and no slower for the longer history.
#include "bench_data.h"
#include "cashier/assessment_save.h"
#include "cashier/frm_list_assessment.h"
#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "session/window_openers.h"
#include "support/test_database.h"
#include "support/workstation.h"

#include <QApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>

using platform::db::Backend;
using support::TestDatabase;

namespace {

// A database without a workstation, since the picker's search needs no more than a connection.
// Patient i has exactly one visit, numbered with the same i, and the walk-ins form a separate set
// of 20,000 under W numbers.
struct Patients {
    explicit Patients(Backend backend) : db(backend, {.files = true})
    {
        auto& c = *db.connection();
        static const QStringList last{QStringLiteral("SANTOS"), QStringLiteral("REYES"), QStringLiteral("CRUZ"), QStringLiteral("GARCIA"),
                                      QStringLiteral("LIM"), QStringLiteral("TAN"), QStringLiteral("DELA CRUZ"), QStringLiteral("MENDOZA")};
        const QDateTime when(QDate(2025, 6, 1), QTime(9, 0));
        // Surnames combine 8 names with i % 997. As 8 and 997 have no common factor, that gives
        // 7,976 different surnames, each shared by about 25 patients. CRUZ12 needs i % 8 = 2 and i
        // % 997 = 12, first met at i = 5994 and then every 7,976 rows, which makes 25 patients.
        bench::insertMany(c, QStringLiteral("Patient_Data..tbMaster"), {QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName")},
                          200000, [&](int i) { return QVariantList{bench::number('P', i), last[i % last.size()] + QString::number(i % 997), bench::number('F', i)}; });
        // All visits have the same admission date, so a search cannot narrow them down by date.
        bench::insertMany(c, QStringLiteral("Patient_Data..tbOutPatient"), {QStringLiteral("IdNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate")},
                          200000, [&](int i) { return QVariantList{bench::number('V', i), bench::number('P', i), when}; });
        // With i % 97 there are 776 different surnames. SANTOS1 needs i % 8 = 0 and i % 97 = 1,
        // first met at i = 680, and is borne by 25 of the 20,000 walk-ins.
        bench::insertMany(c, QStringLiteral("Patient_Data..tbCashPatient"), {QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName")},
                          20000, [&](int i) { return QVariantList{bench::number('W', i), last[i % last.size()] + QString::number(i % 97), bench::number('F', i)}; });
    }
    TestDatabase db;
};

// Times one call of the search procedure. Kind and text are its first and third arguments; the
// registrations below use kind 1 for walk-ins and kind 4 for out-patients, by name or by visit
// number.
void PickerSearch(benchmark::State& state, Backend backend, int kind, QString text)
{
    auto* p = bench::filledOnce<Patients>(state, backend);
    if (!p)
        return;
    auto& c = *p->db.connection();
    // DoNotOptimize keeps the compiler from discarding a result that nothing else reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(c.call(QStringLiteral("Cardio..Cardio_CashAssessmentInfo"), {QString::number(kind), QStringLiteral("1"), text}));
}

void AssessmentSave20(benchmark::State& state, Backend backend)
{
    // Checked before anything is created, so an unavailable backend costs no database setup.
    if (!bench::available(state, backend))
        return;
    support::Workstation ws(support::onBackend(backend));  // the user the lines carry
    // The lines are saved in this database and not in the workstation's own; the workstation has
    // to stay alive beside it for the whole loop.
    TestDatabase db(backend, {.files = true});
    auto& c = *db.connection();
    std::vector<cashier::AssessmentLine> lines;
    // The number is padded to three digits, so the codes run from HS001 to HS020, one item each,
    // at 800 a line and 16,000 in all.
    for (int r = 1; r <= 20; ++r)
        lines.push_back({QStringLiteral("HS"), QStringLiteral("HS%1").arg(r, 3, 10, QLatin1Char('0')), QStringLiteral("1"), platform::Money::fromInt(800)});
    const cashier::AssessmentPatient patient{QStringLiteral("SANTOS"), QStringLiteral("ANA"), QString(), QStringLiteral("W0000001"),
                                             QStringLiteral("CASH"), QStringLiteral("0002"), QString()};
    // Patient and lines are prepared outside the loop, so only the save is timed. Every pass saves
    // the same lines again into the same database, which therefore grows during the run.
    for (auto _ : state)
        benchmark::DoNotOptimize(cashier::saveAssessment(c, patient, lines));
}

// Counted in lines, two to an assessment, so the histories aim at 5,000 waiting assessments
// whatever their length.
constexpr int kWaitingLines = 10000;

// `Lines` assessment lines, two to an assessment, one assessment every ten
// minutes up to now: the newest 20 still pending, 1 in 40 revoked, and enough
// spread over the years paid and waiting for their requests to make 10,000
// waiting lines; the rest were charged.
template <int Lines>
struct AssessmentHistory {
    explicit AssessmentHistory(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const int assessments = Lines / 2;
        // The spacing that keeps the waiting count steady: 25,000 / 5,000 = 5 for 50,000 lines and
        // 100,000 / 5,000 = 20 for 200,000. Lines must be at least 10,000, otherwise the spacing
        // is 0 and the remainder taken with it below is undefined.
        const int waitingEvery = assessments / (kWaitingLines / 2);
        // Read once, so all dates in the history are counted back from the same moment of the
        // database server's clock.
        const QDateTime now = c.serverNow();
        platform::db::Transaction tx(c);
        bench::insertMany(c, QStringLiteral("Patient_Data..tbCashPatient"), {QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName")},
                          20000, [](int i) { return QVariantList{bench::number('W', i), QStringLiteral("SANTOS%1").arg(i), QStringLiteral("ANA")}; });
        bench::insertMany(c, QStringLiteral("Cardio..tbHrtCashAssessment"),
                          {"AssessNum", "RequestNum", "IdNum", "HospNum", "PatientName", "TransDate", "ItemID", "RevenueID", "Amount", "UserID",
                           "RecordStatus", "ORNum", "ChargedDate"},
                          Lines, [&](int line) {
                              const int i = line / 2, age = assessments - 1 - i;
                              const QDateTime when = now.addSecs(-600LL * age);
                              // The states exclude one another, tested in this order. Assessment
                              // 41 is revoked (41 % 40 = 1) and assessment 40 waits under either
                              // spacing. Multiples of the spacing among the newest 20 count as
                              // pending, so 9,992 lines wait in the short history and 9,998 in the
                              // long one.
                              const bool pending = age < 20, revoked = !pending && i % 40 == 1, waiting = !pending && !revoked && i % waitingEvery == 0;
                              // The two lines of an assessment share its number, patient and date,
                              // and differ in request number (1 or 2) and item (HS001 or HS002).
                              // Patient numbers start again after 20,000 assessments, so the long
                              // history has several assessments per patient.
                              return QVariantList{bench::number('A', i), QString::number(line % 2 + 1), bench::number('W', i % 20000),
                                                  bench::number('W', i % 20000), QStringLiteral("SANTOS%1, ANA").arg(i % 20000), when,
                                                  QStringLiteral("HS00%1").arg(line % 2 + 1), QStringLiteral("HS"), QStringLiteral("800"),
                                                  QStringLiteral("1001"), revoked ? QStringLiteral("R") : QStringLiteral("A"),
                                                  pending || revoked ? QVariant() : QVariant(bench::number('R', i)),
                                                  pending || revoked || waiting ? QVariant() : QVariant(when.addSecs(3600))};
                          });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

template <int Lines>
void StatusListOpen(benchmark::State& state, Backend backend)
{
    auto* h = bench::filledOneAtATime<AssessmentHistory<Lines>>(state, backend);
    if (!h)
        return;
    int shown = 0;
    for (auto _ : state) {
        // The menu's check is inside the timed part, as the clerk waits for it too. If it finds
        // nothing, the function ends here with an error and opens no window.
        if (h->ws.db().call(QStringLiteral("Cardio..sp_hrtassessmentlisted")).empty())
            return state.SkipWithError("the menu found nothing to list");
        cashier::showAssessmentList({});
        // Counting the rows and destroying the window are kept out of the measured time.
        state.PauseTiming();
        // The opener hands back no pointer, so the window is looked up among the application's
        // top-level widgets. The loop walks a returned list, which does not change when a window
        // is deleted. Deleting it here keeps windows from piling up over the passes.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* list = qobject_cast<cashier::frmListAssessment*>(w)) {
                // One row is taken off for the grid's heading, so 0 means that no assessment was
                // listed.
                shown = list->mfgrdPatient()->Rows() - 1;
                delete list;
            }
        state.ResumeTiming();
    }
    // Reported beside the time. It is the count from the last pass.
    state.counters["rows"] = shown;
    if (shown == 0)
        state.SkipWithError("the list showed nothing");
}
// A plain function for each size gives the results readable names, such as
// StatusListOpen50k/SQLite.
void StatusListOpen50k(benchmark::State& state, Backend backend) { StatusListOpen<50000>(state, backend); }
void StatusListOpen200k(benchmark::State& state, Backend backend) { StatusListOpen<200000>(state, backend); }

} // namespace

// The 50k and 200k cases are meant to be read as a pair: they have nearly the same number of
// waiting lines, so a difference in time comes from the length of the history.
BENCHMARK_CAPTURE(StatusListOpen50k, SQLite, Backend::SQLite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(StatusListOpen200k, SQLite, Backend::SQLite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(StatusListOpen50k, PostgreSQL, Backend::PostgreSQL)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(StatusListOpen200k, PostgreSQL, Backend::PostgreSQL)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The picker cases set no repetitions, so each is reported as a single result and not as
// aggregates.
BENCHMARK_CAPTURE(PickerSearch, WalkInByNameSQLite, Backend::SQLite, 1, QStringLiteral("SANTOS1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PickerSearch, OutPatientByNameSQLite, Backend::SQLite, 4, QStringLiteral("CRUZ12"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PickerSearch, OutPatientByVisitSQLite, Backend::SQLite, 4, QStringLiteral("V0150000"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PickerSearch, OutPatientByNamePostgreSQL, Backend::PostgreSQL, 4, QStringLiteral("CRUZ12"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PickerSearch, OutPatientByVisitPostgreSQL, Backend::PostgreSQL, 4, QStringLiteral("V0150000"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AssessmentSave20, SQLite, Backend::SQLite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(AssessmentSave20, PostgreSQL, Backend::PostgreSQL)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
