#pragma once
// A run of numbered columns: Group1, Group2, ... GroupN.
#include <QStringList>

namespace server::exam {

inline QStringList numberedColumns(const char* group, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QLatin1String(group) + QString::number(i);
    return names;
}

} // namespace server::exam
