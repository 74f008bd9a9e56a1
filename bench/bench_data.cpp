#include "bench_data.h"

namespace bench {

void insertMany(platform::db::Connection& c, const QString& table, const QStringList& columns, int count,
                const std::function<QVariantList(int)>& row)
{
    constexpr int kBatch = 100;
    const QString one = QStringLiteral("(") + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QStringLiteral(")");
    for (int start = 0; start < count; start += kBatch) {
        const int n = std::min(kBatch, count - start);
        QVariantList params;
        for (int i = start; i < start + n; ++i)
            params += row(i);
        c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(QStringLiteral(", "))) +
                      QStringList(n, one).join(QStringLiteral(", ")),
                  params);
    }
}

QString number(char prefix, int i) { return QStringLiteral("%1%2").arg(QLatin1Char(prefix)).arg(i, 7, 10, QLatin1Char('0')); }

bool available(benchmark::State& state, platform::db::Backend backend)
{
    if (backend == platform::db::Backend::PostgreSQL && qEnvironmentVariableIsEmpty("QUELLIX_TEST_PG")) {
        state.SkipWithError("no PostgreSQL server (QUELLIX_TEST_PG)");
        return false;
    }
    return true;
}

} // namespace bench
