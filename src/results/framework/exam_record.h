#pragma once
// An exam's stored result on the client: one value per field, loaded from the
// exam's table by request number and saved through the exam's writer, whose
// argument list alone fixes the order of the values.
#include "platform/db/connection.h"
#include "server/exam_tables/exam_table.h"

#include <QVariant>
#include <QVector>
#include <span>

namespace results {

// What a field's value becomes on its way to the server: apostrophes as
// backticks, in plain text or in the text of rich-text markup, or a time of day.
enum class Transform { None, Backtick, BacktickMarkup, TimeAmPm };

struct FieldSpec {
    const char* name;
    const char* column; // nullptr: a value the table does not keep
    Transform save = Transform::None;
};

// "2:05:09 pm" -> "02:05:09 PM"; a text that is no time passes unchanged.
QString toTimeAmPm(const QString& text);
// The apostrophes of the text of rich-text markup as backticks; the markup's
// own quotes and escapes stay as they are.
QString backtickMarkup(const QString& markup);
QVariant transformed(Transform transform, const QVariant& value);

class ExamRecord {
public:
    virtual ~ExamRecord() = default;

    const server::exam::Table& table() const { return *writer_.table; }
    // The column the field keeps; empty for a value the table does not keep.
    QString column(int field) const { return QLatin1String(fields_[field].column); }

protected:
    ExamRecord(const server::exam::Writer& writer, std::span<const FieldSpec> fields);
    // Loads the row of the trimmed request number. A miss empties every field
    // but the request number and sets the dates to now; a hit loads the
    // fields with a column (dates with their time of day) and leaves the others.
    bool searchRow(const QString& requestNumber);
    // One call of the writer; arguments without a field come from `extra` by column.
    void saveRow(platform::db::Connection& c, const QVariantMap& extra) const;
    // The arguments of any writer of the record's table, in its order, as
    // saveRow builds them for the record's own.
    QVariantList arguments(const server::exam::Writer& writer, const QVariantMap& extra) const;

    QString text(int field) const { return values_[field].toString(); }
    QVariant value(int field) const { return values_[field]; }
    void setValue(int field, const QVariant& value) { values_[field] = value; }

private:
    const server::exam::Writer& writer_;
    std::span<const FieldSpec> fields_;
    QVector<QVariant> values_;
};

} // namespace results
