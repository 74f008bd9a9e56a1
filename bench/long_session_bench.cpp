// A workstation open all day: the ECG form's opening and save of a stored
// result and the list of a patient's 1,000 results, timed before and after
// the same process opened and closed every result form a hundred times, each
// with its event loop running while it is open, as on a workstation. The
// figures after must stay within 1.5 times those before ("vs_before"). Run
// alone, the figures before are a fresh process's.
#include "bench_data.h"
#include "results/all/install_all.h"
#include "results/desk/frm_result_inq.h"
#include "results/ecg/frm_add_ecg.h"
#include "results/framework/result_form_interface.h"
#include "support/workstation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <vector>

namespace {

using bench::number;
using platform::db::Backend;

// 100 patients with 1,000 results each; every tenth result has its ECG row.
constexpr int kPatients = 100;
constexpr int kResults = 100000;
const QString kMeasured = QStringLiteral("50000");
const QString kBusyPatient = number('P', 0);

// Every result form the program registers, as the result dispatch opens them.
const char* const kForms[] = {
    "frmEntry",          "frmAddECG",           "frmECG",
    "frmECG_ZUNA",       "frmECG_KELD",         "frmEchoCardio",
    "frmEchoCardiosonogram", "frmEchoCardio_ZUN", "frmEchoCardio_MOSK",
    "frmEchoPedia",      "frm2dEcho",           "frm_2dEcho",
    "frmDobuStressEcho", "frmTreadmillStressEcho", "frmTreadMill",
    "frmTreadmillExam",  "frmDobuStress",       "frmDobutamine",
    "frmVenousLower",    "frmVenousCompression", "frmVenousDuplexLower",
    "frmVenousDuplexUpper", "frmAddVenousLower", "frmAddVenousUpper",
    "frmCardiography",   "frmAnkle",            "frmRenalArtery",
    "frmArterialDuplexLower", "frmCarotidDuplex", "frmArterialUpper",
    "frmArterialLowerGLV", "frmArterialDuplex", "frmTranscranial",
    "frmTranscranialScan", "frmCerebro",        "frmAbdominalAorta",
    "frm24HourBP",       "frmCardiac",          "frmABP",
    "frmAdd2DEcho",      "frmAddHemodynamic",   "frmExamPackages",
    "frmCombined",
};

struct Day {
    explicit Day(Backend backend) : ws(support::onBackend(backend))
    {
        results::installAllResultWindows();
        bench::fillEcgResults(ws.db(), kPatients, kResults);
    }
    support::Workstation ws;
};

Day* dayOn(benchmark::State& state, Backend backend) { return bench::filledOneAtATime<Day>(state, backend); }

// The medians before the forms were opened, by measure and backend.
std::map<std::pair<QString, Backend>, double>& before()
{
    static std::map<std::pair<QString, Backend>, double> medians;
    return medians;
}

// Each iteration runs `once`, which answers the milliseconds of the work it
// times, or nothing when that work went wrong; the first run of each measure
// is its figure before, every later one reports its median's ratio to it.
template <class Once>
void timed(benchmark::State& state, Backend backend, const char* measure, Once once)
{
    Day* day = dayOn(state, backend);
    if (!day)
        return;
    std::vector<double> ms;
    for (auto _ : state) {
        bench::settle();
        const std::optional<double> took = once(*day);
        if (!took)
            return state.SkipWithError("the measured work went wrong");
        ms.push_back(*took);
        state.SetIterationTime(*took / 1000);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    state.counters["median_ms"] = median;
    auto [it, first] = before().try_emplace({QLatin1String(measure), backend}, median);
    if (!first)
        state.counters["vs_before"] = median / it->second;
}

double millisecondsSince(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e6; }

std::unique_ptr<results::frmAddECG> openStored() { return bench::openStoredResult<results::frmAddECG>(kMeasured, kPatients); }

void LongSessionEcgOpen(benchmark::State& state, Backend backend)
{
    timed(state, backend, "open", [](Day&) -> std::optional<double> {
        QElapsedTimer clock;
        clock.start();
        const auto form = openStored();
        const double took = millisecondsSince(clock);
        return form->txtResult[0]->text() == QLatin1String("72") ? std::optional(took) : std::nullopt;
    });
}

void LongSessionEcgSave(benchmark::State& state, Backend backend)
{
    timed(state, backend, "save", [](Day& day) -> std::optional<double> {
        const auto form = openStored();
        day.ws.clearMessages();
        QElapsedTimer clock;
        clock.start();
        form->Save_Heart();
        const double took = millisecondsSince(clock);
        return day.ws.messageTexts() == QStringList{QStringLiteral("Data Successfully Saved.")} ? std::optional(took) : std::nullopt;
    });
}

void LongSessionResultList(benchmark::State& state, Backend backend)
{
    timed(state, backend, "list", [](Day&) -> std::optional<double> {
        QElapsedTimer clock;
        clock.start();
        results::desk::frmResultInq list;
        list.setPatHospNum(kBusyPatient);
        list.setCashPatient(QStringLiteral("N"));
        list.Load();
        const double took = millisecondsSince(clock);
        return list.ssdbgrdExams->Rows() - 1 == kResults / kPatients ? std::optional(took) : std::nullopt;
    });
}

// Every result form opened on the stored ECG result and closed, each
// iteration a hundred times over.
void LongSessionEveryFormAHundredTimes(benchmark::State& state, Backend backend)
{
    Day* day = dayOn(state, backend);
    if (!day)
        return;
    for (const char* name : kForms)
        day->ws.onModal(QLatin1String(name), [](QWidget* w) {
            // The form's own event loop runs while it is open.
            QCoreApplication::processEvents();
            w->close();
            return 0;
        });
    for (auto _ : state) {
        for (int round = 0; round < 100; ++round) {
            for (const char* name : kForms) {
                auto form = results::ResultForms::make(QLatin1String(name));
                if (!form)
                    return state.SkipWithError("a result form is not registered");
                results::openResultForm(*form, {std::nullopt, true, kBusyPatient, number('O', 0), kMeasured});
                if (form->MDIChild())
                    form.release()->window().close();
                bench::settle();
            }
        }
    }
    day->ws.clearMessages();
}

#define LONG_SESSION_MEASURES(when, backend)                                                                                     \
    BENCHMARK_CAPTURE(LongSessionEcgOpen, when##_##backend, Backend::backend)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41); \
    BENCHMARK_CAPTURE(LongSessionEcgSave, when##_##backend, Backend::backend)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41); \
    BENCHMARK_CAPTURE(LongSessionResultList, when##_##backend, Backend::backend)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41)

#define LONG_SESSION_BENCHES(backend)                                                                                             \
    LONG_SESSION_MEASURES(before, backend);                                                                                       \
    BENCHMARK_CAPTURE(LongSessionEveryFormAHundredTimes, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Iterations(1);         \
    LONG_SESSION_MEASURES(after, backend)

LONG_SESSION_BENCHES(SQLite);
LONG_SESSION_BENCHES(PostgreSQL);

} // namespace
