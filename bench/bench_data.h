#pragma once
// What the benchmarks share: filling large tables fast, the numbering of
// generated keys, and skipping PostgreSQL when no server is named.
#include "platform/db/connection.h"

#include <QStringList>
#include <QVariantList>
#include <benchmark/benchmark.h>
#include <functional>

namespace bench {

// Inserts `count` rows of the columns, many rows to a statement.
void insertMany(platform::db::Connection& c, const QString& table, const QStringList& columns, int count,
                const std::function<QVariantList(int)>& row);

// A generated key: the prefix and seven digits ("I0000100").
QString number(char prefix, int i);

// True when the backend can be measured; otherwise the benchmark is skipped.
bool available(benchmark::State& state, platform::db::Backend backend);

} // namespace bench
