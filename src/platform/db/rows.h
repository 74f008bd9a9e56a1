#pragma once
// A materialised result: read by column name (any letter case) or position.
#include "platform/core/money.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

namespace platform::db {

class Rows;

// A result's column names and their look-up by name; one statement's results
// share one, built when the statement is first run.
struct ColumnTable {
    explicit ColumnTable(QStringList names);
    QStringList names;
    QHash<QString, int> index;
};

// One row of a Rows; null reads as empty text, 0, False or an invalid date as asked.
class Row {
public:
    Row(const Rows& rows, int index) : rows_(&rows), index_(index) {}
    QVariant value(int column) const;
    QVariant value(QStringView column) const;
    bool isNull(QStringView column) const { return value(column).isNull(); }
    QString text(int column) const;
    QString text(QStringView column) const;
    qint64 integer(QStringView column) const;
    double number(QStringView column) const;
    Money money(QStringView column) const;
    // 1, -1, "1", "Y", "True" … read as True.
    bool flag(QStringView column) const;
    QDateTime dateTime(QStringView column) const;
    bool has(QStringView column) const;

private:
    const Rows* rows_;
    int index_;
};

class Rows {
public:
    Rows() = default;
    Rows(QStringList columns, QVector<QVector<QVariant>> data);
    Rows(std::shared_ptr<const ColumnTable> columns, QVector<QVector<QVariant>> data);

    int size() const { return int(data_.size()); }
    bool empty() const { return data_.isEmpty(); }
    const QStringList& columns() const;
    // -1 when the result has no such column.
    int columnIndex(QStringView name) const;
    QVariant value(int row, int column) const;
    Row operator[](int row) const { return Row(*this, row); }
    Row first() const { return Row(*this, 0); }

    void append(QVector<QVariant> row) { data_.append(std::move(row)); }

    // Where a procedure hands back rows that its caller then updates: the
    // table they came from and the columns that key them.
    void setSource(const QString& table, const QStringList& keyColumns);
    const QString& sourceTable() const { return sourceTable_; }
    const QStringList& keyColumns() const { return keyColumns_; }

private:
    std::shared_ptr<const ColumnTable> columns_;
    QVector<QVector<QVariant>> data_;
    QString sourceTable_;
    QStringList keyColumns_;
};

// A stored flag as Row::flag reads it: true, yes, or a number other than 0.
bool isFlagSet(const QVariant& value);

} // namespace platform::db
