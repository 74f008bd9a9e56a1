#pragma once
// What the benchmarks share: filling large tables fast, the numbering of
// generated keys, the filled databases kept while a kind of bench runs, and
// skipping PostgreSQL when no server is named.
#include "platform/db/connection.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantList>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
#include <typeinfo>

namespace bench {

// Inserts `count` rows of the columns, many rows to a statement.
void insertMany(platform::db::Connection& c, const QString& table, const QStringList& columns, int count,
                const std::function<QVariantList(int)>& row);

// A generated key: the prefix and seven digits ("I0000100").
QString number(char prefix, int i);

// The moment the generated requests start from, one second apart.
QDateTime firstDay();

// The stored results a result form's bench opens among: the exam, 500 doctors
// ("D0000000"…), `patients` out-patients each with a visit ("P…", "O…"), and
// `results` requests of the exam numbered from 0, each with its log-book row
// (patient i % patients, doctor i % 500, read by `reader` or, without one,
// by doctor (i + 1) % 500).
struct ResultLogBook {
    const char* examId;
    const char* examName;
    const char* formType;
    int patients;
    int results;
    QString reader = {};
};
void fillResultLogBook(platform::db::Connection& c, const ResultLogBook& book);

// Such a log book of resting ECGs, in one transaction and analysed, every
// tenth result with its ECG row (a rate of 72, a normal interpretation).
void fillEcgResults(platform::db::Connection& c, int patients, int results);

// A result form on request `requestNum` of such a log book of `patients`,
// loaded as the log book opens it.
template <class Form>
std::unique_ptr<Form> openStoredResult(const QString& requestNum, int patients)
{
    auto form = std::make_unique<Form>();
    form->setShowRecord(true);
    form->setPatHospNum(number('P', requestNum.toInt() % patients));
    form->setPatIdNum(number('O', requestNum.toInt() % patients));
    form->setPatRequestNum(requestNum);
    form->show();
    return form;
}

// Delivers what a workstation's running event loop would have delivered by
// now: the window system's events (each shown window's activation and
// exposure), the timers due, the posted events and the deferred deletions. A
// bench runs no event loop, so without this they stay queued for the rest of
// the run, with what they hold, and slow every window made after them.
void settle();

// True when the backend cannot be measured, the benchmark then skipped.
bool skipped(benchmark::State& state, platform::db::Backend backend);

// The filled databases kept for the benches now running, all of one kind:
// the first use of another kind lets them go, so that no bench runs beside
// what an earlier one left open (its workstations, sessions and connections).
struct KeptFilled {
    const std::type_info* kind = nullptr;
    std::map<platform::db::Backend, std::shared_ptr<void>> byBackend;
};
KeptFilled& keptFilled();

// Lets every kept filled database go; the benchmarks' main calls it while the
// application still lives, so that their sessions and drivers go before it.
void releaseFilled();

// True when the backend can be measured by a bench that makes its own
// database, what the benches before it kept let go first; otherwise the
// benchmark is skipped.
bool available(benchmark::State& state, platform::db::Backend backend);

template <class Filled>
Filled* filled(benchmark::State& state, platform::db::Backend backend, bool oneBackendAtATime)
{
    if (skipped(state, backend))
        return nullptr;
    KeptFilled& kept = keptFilled();
    if (kept.kind != &typeid(Filled) || (oneBackendAtATime && !kept.byBackend.contains(backend))) {
        releaseFilled();
        kept.kind = &typeid(Filled);
    }
    // What the benches before left queued is not this one's to pay for.
    settle();
    auto& f = kept.byBackend[backend];
    if (!f)
        f = std::make_shared<Filled>(backend);
    return static_cast<Filled*>(f.get());
}

// One filled database of the kind per backend, built on first use and kept
// while the benches of its kind run; nullptr when the backend is skipped.
template <class Filled>
Filled* filledOnce(benchmark::State& state, platform::db::Backend backend)
{
    return filled<Filled>(state, backend, false);
}

// As filledOnce, but one filled database (one workstation, one session) at a
// time.
template <class Filled>
Filled* filledOneAtATime(benchmark::State& state, platform::db::Backend backend)
{
    return filled<Filled>(state, backend, true);
}

// Times opening a stored result with `open`, each opening checked by `loaded`.
template <class Book, class Open, class Loaded>
void timeOpening(benchmark::State& state, platform::db::Backend backend, Open open, Loaded loaded)
{
    if (!filledOneAtATime<Book>(state, backend))
        return;
    for (auto _ : state) {
        auto form = open();
        if (!loaded(*form))
            return state.SkipWithError("the stored result did not load");
        state.PauseTiming();
        form.reset();
        settle();
        state.ResumeTiming();
    }
}

// Times saving a stored result opened (untimed) with `open`; every save must
// answer with the message `saved` on the book's workstation.
template <class Book, class Open, class Save>
void timeSaving(benchmark::State& state, platform::db::Backend backend, Open open, Save save, const char* saved)
{
    Book* book = filledOneAtATime<Book>(state, backend);
    if (!book)
        return;
    book->ws.clearMessages();
    for (auto _ : state) {
        state.PauseTiming();
        settle();
        auto form = open();
        state.ResumeTiming();
        save(*form);
    }
    for (const QString& text : book->ws.messageTexts())
        if (text != QLatin1String(saved))
            return state.SkipWithError("a save failed");
}

} // namespace bench
