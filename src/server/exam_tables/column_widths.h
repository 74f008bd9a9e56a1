#pragma once
// The widths of a table's length-limited text columns (VARCHAR(n)) as the
// database itself declares them, so that no width is written a second time:
// the boxes that fill a column take at most that many characters, and the
// server refuses a longer value alike on both backends.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace platform::db {
class Connection;
}

namespace server::exam {

// Width by lower-case column name; a column without a limit is not listed.
// Read once per table and database: a logged-in database is at the program's
// own schema step, and a step never changes once shipped.
QHash<QString, int> columnWidths(platform::db::Connection& c, const QString& table);

// The width of one column of the table; 0 when it takes any length.
int columnWidth(platform::db::Connection& c, const QString& table, const QString& column);

// Refuses (DbError::Kind::TooLong, naming the column) the first text longer
// than its column keeps, before anything is written; `values` go with
// `columns` one for one.
void requireFits(platform::db::Connection& c, const QString& table, const QStringList& columns, const QVariantList& values);

} // namespace server::exam
