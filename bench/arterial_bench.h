#pragma once
// The arterial studies' rows of a benchmark's log book: every tenth request
// of `results` has its study row, each column holding its own name, a date,
// or "A" for a Doppler signal.
#include "bench_data.h"
#include "server/exam_tables/exam_table.h"

namespace bench {

inline void insertArterialStudies(platform::db::Connection& c, const server::exam::Table& table, int results)
{
    const QDateTime day = firstDay();
    QStringList columns;
    for (const auto& column : table.columns)
        columns << column.name;
    insertMany(c, table.name, columns, results / 10, [&](int i) {
        QVariantList row;
        for (const auto& column : table.columns)
            row << (column.name == QLatin1String("RequestNum")          ? QVariant(QString::number(i * 10))
                    : column.type == server::exam::ColumnType::DateTime ? QVariant(day.addSecs(i))
                    : column.name.startsWith(QLatin1String("Dop"))      ? QVariant(QStringLiteral("A"))
                                                                        : QVariant(column.name + QStringLiteral(" value")));
        return row;
    });
}

} // namespace bench
