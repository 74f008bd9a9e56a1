/*
 * Answers reads on a result held in memory. A Row is just a pointer to its Rows and an index, so
 * the Rows must outlive it and stay in place. The typed readers fetch through Rows::value, which
 * checks row and column, and then convert; names are first resolved by columnIndex, which ignores
 * case.
 */
#include "platform/db/rows.h"

#include "platform/core/date_text.h"
#include "platform/db/error.h"

namespace platform::db {

ColumnTable::ColumnTable(QStringList columnNames) : names(std::move(columnNames))
{
    // Inserting overwrites, so of names equal but for case the last position stays: "Id", "ID"
    // leaves 1 under "id".
    for (int i = 0; i < names.size(); ++i)
        index.insert(names[i].toLower(), i);
}

Rows::Rows(QStringList columns, QVector<QVector<QVariant>> data)
    : Rows(std::make_shared<const ColumnTable>(std::move(columns)), std::move(data))
{
}

Rows::Rows(std::shared_ptr<const ColumnTable> columns, QVector<QVector<QVariant>> data)
    : columns_(std::move(columns)), data_(std::move(data))
{
}

const QStringList& Rows::columns() const
{
    // A default-built result has no column table; the static list gives the returned reference
    // something that outlives the call.
    static const QStringList none;
    return columns_ ? columns_->names : none;
}

// Most results are narrow: a scan finds the column without building a key.
constexpr qsizetype kScannedColumns = 16;

int Rows::columnIndex(QStringView name) const
{
    if (!columns_)
        return -1;
    const QStringList& names = columns_->names;
    // Sixteen columns are still scanned; from seventeen the lowered name is hashed, with -1 for a
    // miss.
    if (names.size() > kScannedColumns)
        return columns_->index.value(name.toString().toLower(), -1);
    // The last of two equal names wins, as in the table.
    for (qsizetype i = names.size() - 1; i >= 0; --i)
        if (QStringView(names[i]).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// The column is checked against the names, not the row's own length, so each row must carry a
// value for every column. Reading first() of an empty result throws here, not when the Row is
// made.
QVariant Rows::value(int row, int column) const
{
    if (row < 0 || row >= data_.size())
        throw DbError(QStringLiteral("No current record (row %1 of %2).").arg(row).arg(data_.size()));
    if (column < 0 || column >= columns().size())
        throw DbError(QStringLiteral("Item cannot be found in the collection (column %1).").arg(column));
    return data_[row][column];
}

void Rows::setSource(const QString& table, const QStringList& keyColumns)
{
    sourceTable_ = table;
    keyColumns_ = keyColumns;
}

QVariant Row::value(int column) const { return rows_->value(index_, column); }

QVariant Row::value(QStringView column) const
{
    const int c = rows_->columnIndex(column);
    if (c < 0)
        throw DbError(QStringLiteral("Item cannot be found in the collection: %1").arg(column));
    return rows_->value(index_, c);
}

bool Row::has(QStringView column) const { return rows_->columnIndex(column) >= 0; }

namespace {

// A typed null (a PostgreSQL integer column) would otherwise read "0".
QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

QString Row::text(int column) const { return textOf(value(column)); }

QString Row::text(QStringView column) const { return textOf(value(column)); }

qint64 Row::integer(QStringView column) const
{
    const QVariant v = value(column);
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    // Text such as "12.7" fails as a whole number, is read as a double and cut to 12; text that is
    // no number gives 0.
    return ok ? n : qint64(v.toString().trimmed().toDouble());
}

double Row::number(QStringView column) const { return value(column).toString().trimmed().toDouble(); }

Money Row::money(QStringView column) const { return Money::fromText(value(column).toString()); }

bool Row::flag(QStringView column) const { return isFlagSet(value(column)); }

bool isFlagSet(const QVariant& v)
{
    if (v.isNull())
        return false;
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    const QString t = v.toString().trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("y") || t == QLatin1String("yes") || t == QLatin1String("t"))
        return true;
    bool ok = false;
    // Numbers are judged through their text: "-1" is set, "0.00" is not, and a word not listed
    // above fails to convert and reads as unset.
    const double d = t.toDouble(&ok);
    return ok && d != 0;
}

QDateTime Row::dateTime(QStringView column) const { return fromDatabase(value(column)); }

} // namespace platform::db
