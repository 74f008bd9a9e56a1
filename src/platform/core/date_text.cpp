/*
 * Writes and reads month-first date texts, with the 12-hour clock worked out by hand. Invalid
 * input gives an empty text or an invalid date, which callers must test for. Database values go
 * through several readings in turn, the month-first one last.
 */
#include "platform/core/date_text.h"

#include <QRegularExpression>
#include <QVariant>

namespace platform {

QString toMdy(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

QString toMdyTime(const QDateTime& moment)
{
    if (!moment.isValid())
        return QString();
    const QTime t = moment.time();
    // Hours 0 and 12 both read as 12, and 13 as 1.
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return toMdy(moment.date()) + ' ' + QString::number(hour12).rightJustified(2, '0') + ':'
        + QString::number(t.minute()).rightJustified(2, '0') + ':' + QString::number(t.second()).rightJustified(2, '0')
        + (t.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QString toYmdSlashed(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString(); }

QString toGeneralDate(const QDateTime& moment)
{
    return moment.isValid() && moment.time() == QTime(0, 0) ? toMdy(moment.date()) : toMdyTime(moment);
}

QDateTime parseMdyTime(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return QDateTime();
    const QDate date(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    if (!date.isValid())
        return QDateTime();
    // Parts left out of the text capture as empty and convert to 0, so a date alone means
    // midnight.
    int hour = m.captured(4).toInt();
    const QString ampm = m.captured(7).toUpper();
    if (!ampm.isEmpty()) {
        if (hour < 1 || hour > 12)
            return QDateTime();
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
        hour = hour % 12 + (ampm == QLatin1String("PM") ? 12 : 0);
    }
    const QTime time(hour, m.captured(5).toInt(), m.captured(6).toInt());
    if (!time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

QDate parseMdy(const QString& text) { return parseMdyTime(text).date(); }

QDateTime fromDatabase(const QVariant& value)
{
    if (value.isNull())
        return QDateTime();
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.metaType().id() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    QString text = value.toString().trimmed();
    text.replace(' ', 'T');
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    // Reads the value afresh, because the "T" put in for blanks above would break the month-first
    // pattern.
    if (!dt.isValid())
        dt = parseMdyTime(value.toString());
    return dt;
}

} // namespace platform
