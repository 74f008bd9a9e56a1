#pragma once
// A run of numbered columns: "MeanVel1" .. "MeanVel22".
#include <QStringList>

namespace server::exam {

inline QStringList numberedColumns(const QString& prefix, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + QString::number(n);
    return names;
}

inline QStringList numberedColumns(const QString& prefix, int count) { return numberedColumns(prefix, 1, count); }

} // namespace server::exam
