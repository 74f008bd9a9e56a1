/*
 * Moves an exam's values between its table and a record in memory, with the field list telling
 * which column a value belongs to. searchRow fills the values by field index. On a save, arguments
 * walks the writer's columns, finds the field of each and passes its value through transformed, so
 * the values in memory stay unchanged. A search uses the session's connection, a save the one its
 * caller hands in.
 */
#include "results/framework/exam_record.h"

#include "platform/core/date_text.h"
#include "session/session.h"

#include <QTime>
#include <stdexcept>

namespace results {

using server::exam::ColumnType;

QString toTimeAmPm(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    // The formats are tried in turn, the 12-hour ones first; the text is upper-cased to match
    // their AM/PM. "14:05" fails the first four and fits the last, giving "02:05:00 PM".
    for (const char* format : {"h:mm:ss AP", "h:mm AP", "h:mm:ssAP", "H:mm:ss", "H:mm"}) {
        const QTime time = QTime::fromString(t, QLatin1String(format));
        if (time.isValid())
            return time.toString(QStringLiteral("hh:mm:ss AP"));
    }
    return text;
}

QString backtickMarkup(const QString& markup)
{
    QString out;
    out.reserve(markup.size());
    bool inTag = false;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar ch = markup[i];
        if (ch == '<')
            inTag = true;
        else if (ch == '>')
            inTag = false;
        if (!inTag && ch == '\'') {
            out += '`';
        } else if (!inTag && markup.mid(i, 5) == QLatin1String("&#39;")) {
            out += '`';
            // The loop's own step skips the fifth character of the escape.
            i += 4;
        } else if (!inTag && markup.mid(i, 6) == QLatin1String("&apos;")) {
            out += '`';
            i += 5;
        } else {
            out += ch;
        }
    }
    return out;
}

QVariant transformed(Transform transform, const QVariant& value)
{
    switch (transform) {
    case Transform::None:
        break;
    case Transform::Backtick:
        return value.toString().replace(QLatin1Char('\''), QLatin1Char('`'));
    case Transform::BacktickMarkup:
        return backtickMarkup(value.toString());
    case Transform::TimeAmPm:
        return toTimeAmPm(value.toString());
    }
    return value;
}

// The writer and the field list are referred to, not copied, so both must outlive the record.
ExamRecord::ExamRecord(const server::exam::Writer& writer, std::span<const FieldSpec> fields)
    : writer_(writer), fields_(fields), values_(int(fields.size()))
{
}

bool ExamRecord::searchRow(const QString& requestNumber)
{
    const server::exam::Table& table = *writer_.table;
    const auto rows = session::state().gConnection->query(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table.name, table.key), {requestNumber.trimmed()});
    for (int i = 0; i < int(fields_.size()); ++i) {
        const FieldSpec& f = fields_[i];
        const server::exam::Column* column = f.column ? table.column(QLatin1String(f.column)) : nullptr;
        const bool isDate = column && column->type == ColumnType::DateTime;
        if (rows.empty()) {
            // A miss leaves the key field as it was, so a number set before the search survives
            // it.
            if (column && column->name == table.key)
                continue;
            values_[i] = isDate ? QVariant(QDateTime::currentDateTime()) : QVariant(QString());
        } else if (column) {
            const QVariant v = rows.first().value(column->name);
            if (isDate) {
                const QDateTime moment = platform::fromDatabase(v);
                // A date that gives no valid moment becomes a null value, not the current time
                // that a miss gives.
                values_[i] = moment.isValid() ? QVariant(moment) : QVariant();
            } else {
                values_[i] = v.isNull() ? QString() : v.toString();
            }
        }
    }
    return !rows.empty();
}

void ExamRecord::saveRow(platform::db::Connection& c, const QVariantMap& extra) const
{
    c.call(writer_.procedure, arguments(writer_, extra));
}

QVariantList ExamRecord::arguments(const server::exam::Writer& writer, const QVariantMap& extra) const
{
    QVariantList args;
    for (const QString& column : writer.args) {
        int field = -1;
        for (int i = 0; i < int(fields_.size()); ++i)
            if (fields_[i].column && column.compare(QLatin1String(fields_[i].column), Qt::CaseInsensitive) == 0)
                field = i;
        // A field's value wins over one in `extra`; `extra` is looked up by the writer's exact
        // spelling, though fields match in either case. A column found in neither throws before
        // saveRow makes its call, since the values go by position and a gap would shift the later
        // ones.
        if (field < 0) {
            if (!extra.contains(column))
                throw std::logic_error((writer.procedure + QStringLiteral(": no value for ") + column).toStdString());
            args << extra.value(column);
            continue;
        }
        args << transformed(fields_[field].save, values_[field]);
    }
    return args;
}

} // namespace results
