/*
 * Overloads PrintTo for QString, QStringList and QPoint, which GoogleTest finds through the
 * argument's type.
 */
#pragma once
// Lets GoogleTest print Qt values in its failure messages.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <ostream>

// The overloads must sit in the namespace Qt was built with, if any, or that lookup would miss
// them.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << '[' << list.join(" | ").toStdString() << ']'; }
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << '(' << p.x() << ',' << p.y() << ')'; }
QT_END_NAMESPACE
