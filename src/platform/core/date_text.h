#pragma once
// The date texts the system speaks ("mm/dd/yyyy", "mm/dd/yyyy hh:mm:ss AMPM"),
// written and read in one place and never through the workstation's locale.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace platform {

QString toMdy(const QDate& date);                  // "12/21/2026"
QString toMdyTime(const QDateTime& moment);        // "12/21/2026 01:05:09 PM"
QString toYmdSlashed(const QDate& date);           // "2026/12/21"
// The workstation's short date, then the time of day unless it is midnight:
// how a date value reads as text wherever the system writes one without a
// pattern of its own ("12/21/2026", "12/21/2026 01:05:09 PM").
QString toGeneralDate(const QDateTime& moment);
// Accepts "m/d/yyyy", with an optional time "h:mm[:ss] AM|PM" or 24-hour "hh:mm[:ss]".
QDate parseMdy(const QString& text);
QDateTime parseMdyTime(const QString& text);
// Reads what a database column gave back: a QDateTime, or ISO text with a blank or "T".
QDateTime fromDatabase(const QVariant& value);

} // namespace platform
