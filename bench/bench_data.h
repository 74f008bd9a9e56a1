#pragma once
// What the benchmarks share: filling large tables fast, the numbering of
// generated keys, and skipping PostgreSQL when no server is named.
#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QVariantList>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>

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
// (patient i % patients, doctor i % 500, read by reader(i)).
struct ResultLogBook {
    const char* examId;
    const char* examName;
    const char* formType;
    int patients;
    int results;
    std::function<QString(int)> reader;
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
// now: the posted events and the deferred deletions. A bench runs no event
// loop, so without this they stay queued for the rest of the run, and every
// window made or closed after them walks the whole queue.
void settle();

// True when the backend can be measured; otherwise the benchmark is skipped.
bool available(benchmark::State& state, platform::db::Backend backend);

// One filled database of the kind per backend, built on first use and kept
// for every benchmark of the run; nullptr when the backend is skipped.
template <class Filled>
Filled* filledOnce(benchmark::State& state, platform::db::Backend backend)
{
    if (!available(state, backend))
        return nullptr;
    // What the benches before left queued is not this one's to pay for.
    settle();
    static std::map<platform::db::Backend, std::unique_ptr<Filled>> filled;
    // Closed while the application still lives: its database drivers go with it.
    [[maybe_unused]] static const bool closedAtExit = (qAddPostRoutine([] { filled.clear(); }), true);
    auto& f = filled[backend];
    if (!f)
        f = std::make_unique<Filled>(backend);
    return f.get();
}

// As filledOnce, but one filled database (one workstation, one session) at a
// time, kept to the end of the process: the session must not outlive the
// application object.
template <class Filled>
Filled* filledOneAtATime(benchmark::State& state, platform::db::Backend backend)
{
    if (!available(state, backend))
        return nullptr;
    settle();
    static auto* filled = new std::map<platform::db::Backend, std::unique_ptr<Filled>>;
    auto it = filled->find(backend);
    if (it == filled->end()) {
        filled->clear();
        it = filled->emplace(backend, std::make_unique<Filled>(backend)).first;
    }
    return it->second.get();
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
