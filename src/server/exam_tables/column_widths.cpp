/*
 * Reads the declared character limits of a table's columns from the database's own catalogue and
 * checks values against them. columnWidths answers from a cache shared by the threads of the
 * process and turns to readWidths on a miss; columnWidth and requireFits both go through it.
 * Column names are lower-cased when stored and when looked up, so they match in any case.
 */
#include "server/exam_tables/column_widths.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/names.h"

#include <QMutex>
#include <QRegularExpression>
#include <optional>

namespace server::exam {

using namespace platform::db;

namespace {

// Nothing for a table not installed yet.
std::optional<QHash<QString, int>> readWidths(Connection& c, const QString& schema, const QString& object)
{
    QHash<QString, int> widths;
    if (c.backend() == Backend::PostgreSQL) {
        const Rows rows = c.query(QStringLiteral("SELECT column_name, character_maximum_length FROM information_schema.columns "
                                                 "WHERE table_schema = ? AND table_name = ?"),
                                  {schema, object});
        if (rows.size() == 0)
            return std::nullopt;
        // A null length marks a column without a character limit, such as an integer; it is left
        // out of the map.
        for (int i = 0; i < rows.size(); ++i)
            if (!rows[i].value(1).isNull())
                widths.insert(rows[i].text(0).toLower(), rows[i].text(1).toInt());
        return widths;
    }
    // SQLite keeps the declared type as written: "VARCHAR(100)".
    static const QRegularExpression varchar(QStringLiteral(R"(^\s*(?:N?VARCHAR|CHARACTER VARYING)\s*\(\s*(\d+)\s*\)\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // SQLite calls the database a connection was opened on `main`, so the default database's name
    // is swapped for that.
    const Rows rows = c.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?, ?)"),
                              {object, schema == kDefaultDatabase ? QStringLiteral("main") : schema});
    if (rows.size() == 0)
        return std::nullopt;
    // "VARCHAR(100)" gives 100; TEXT or INTEGER does not match and leaves the column unlisted.
    for (int i = 0; i < rows.size(); ++i)
        if (const auto m = varchar.match(rows[i].text(1)); m.hasMatch())
            widths.insert(rows[i].text(0).toLower(), m.captured(1).toInt());
    return widths;
}

} // namespace

QHash<QString, int> columnWidths(Connection& c, const QString& table)
{
    static QMutex mutex;
    static QHash<QString, QHash<QString, int>> known;
    const QString name = normalisedName(table);
    // A process may open more than one database.
    const QString key = c.connectionString() + u'|' + name;
    {
        // The lock is dropped before the query, so a slow read does not hold up lookups of other
        // tables. Two threads may then read the same table at once; the later insert replaces the
        // earlier one under the same key.
        QMutexLocker lock(&mutex);
        if (const auto it = known.constFind(key); it != known.constEnd())
            return *it;
    }
    const auto widths = readWidths(c, name.section(u'.', 0, 0), name.section(u'.', 1));
    // A table not installed yet is asked again once it is.
    if (!widths)
        return {};
    QMutexLocker lock(&mutex);
    known.insert(key, *widths);
    return *widths;
}

int columnWidth(Connection& c, const QString& table, const QString& column) { return columnWidths(c, table).value(column.toLower()); }

void requireFits(Connection& c, const QString& table, const QStringList& columns, const QVariantList& values)
{
    const QHash<QString, int> widths = columnWidths(c, table);
    for (int i = 0; i < columns.size() && i < values.size(); ++i) {
        // value() gives 0 for a column that is not listed, which the next line takes as no limit.
        const int width = widths.value(columns[i].toLower());
        if (width == 0 || values[i].isNull())
            continue;
        // An emoji outside the basic plane counts as one here, where QString::size() would give
        // two.
        const int length = int(values[i].toString().toUcs4().size()); // characters, as the server counts them
        // A text of exactly `width` characters passes: for VARCHAR(100), 100 are accepted and 101
        // throw.
        if (length > width)
            throw DbError(DbError::Kind::TooLong,
                          QStringLiteral("%1 keeps at most %2 characters; the text has %3.").arg(columns[i]).arg(width).arg(length));
    }
}

} // namespace server::exam
