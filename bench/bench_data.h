#pragma once
// What the benchmarks share: filling large tables fast, the numbering of
// generated keys, and skipping PostgreSQL when no server is named.
#include "platform/db/connection.h"

#include <QCoreApplication>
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

// True when the backend can be measured; otherwise the benchmark is skipped.
bool available(benchmark::State& state, platform::db::Backend backend);

// One filled database of the kind per backend, built on first use and kept
// for every benchmark of the run; nullptr when the backend is skipped.
template <class Filled>
Filled* filledOnce(benchmark::State& state, platform::db::Backend backend)
{
    if (!available(state, backend))
        return nullptr;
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
    static auto* filled = new std::map<platform::db::Backend, std::unique_ptr<Filled>>;
    auto it = filled->find(backend);
    if (it == filled->end()) {
        filled->clear();
        it = filled->emplace(backend, std::make_unique<Filled>(backend)).first;
    }
    return it->second.get();
}

} // namespace bench
