// A read by key with "*" against the same read naming its columns, which
// the connection keeps across runs: what following the table's layout costs.
#include "bench_data.h"
#include "platform/db/connection.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>

using platform::db::Backend;
using platform::db::Connection;
using support::TestDatabase;

namespace {

constexpr int kRows = 2000;
// Serves twice: split on ", " it names the columns to fill, and whole it is the select list. Keep
// the separator exact and the order the same as the row built below.
const QString kColumns = QStringLiteral("Id, C1, C2, C3, C4, C5, C6, C7, C8");

void ReadByKey(benchmark::State& state, Backend backend, bool star)
{
    if (!bench::available(state, backend))
        return;
    TestDatabase db(backend, {.files = true});
    auto& c = *db.connection();
    c.executeDirect(QStringLiteral("CREATE TABLE Cardio..tbBenchNine (Id VARCHAR(10) PRIMARY KEY, C1 VARCHAR(20), C2 VARCHAR(20), "
                                   "C3 VARCHAR(20), C4 VARCHAR(20), C5 VARCHAR(20), C6 VARCHAR(20), C7 VARCHAR(20), C8 VARCHAR(20))"));
    bench::insertMany(c, QStringLiteral("Cardio..tbBenchNine"), kColumns.split(QStringLiteral(", ")), kRows, [](int i) {
        // The key comes first, then C1 to C8, matching kColumns; row 17 holds "value 3 of 17" in
        // C3.
        QVariantList row{bench::number('K', i)};
        for (int j = 1; j <= 8; ++j)
            row << QStringLiteral("value %1 of %2").arg(j).arg(i);
        return row;
    });
    // Built once, so the statement text is the same on each pass and only the bound key changes.
    // The two variants differ in nothing but the select list.
    const QString sql = QStringLiteral("SELECT %1 FROM Cardio..tbBenchNine WHERE Id = ?").arg(star ? QStringLiteral("*") : kColumns);
    int i = 0;
    for (auto _ : state) {
        const auto rows = c.query(sql, {bench::number('K', i++ % kRows)});
        // C8 is the last column in both variants. The key wraps at kRows, so there is a row for
        // first() to return.
        benchmark::DoNotOptimize(rows.first().text(u"C8"));
    }
}

} // namespace

BENCHMARK_CAPTURE(ReadByKey, StarSQLite, Backend::SQLite, true);
BENCHMARK_CAPTURE(ReadByKey, KeptSQLite, Backend::SQLite, false);
BENCHMARK_CAPTURE(ReadByKey, StarPostgreSQL, Backend::PostgreSQL, true);
BENCHMARK_CAPTURE(ReadByKey, KeptPostgreSQL, Backend::PostgreSQL, false);
