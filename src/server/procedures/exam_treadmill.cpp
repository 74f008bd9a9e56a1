// The one-page treadmill result: Cardio..sp_hrtTreadmill with mode '0'
// inserts the request's row, with '1' updates it; the 46 values follow in
// the order of the table's columns.
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "server/exam_tables/column_widths.h"
#include "server/exam_tables/exam_stress.h"

#include <QDate>

namespace server {

using namespace platform::db;

namespace {

// These columns hold a tick as 1 or 0; columnValue asks here before it falls back to storing plain
// text.
bool isTickColumn(const QString& column)
{
    static const QStringList ticks{QStringLiteral("ETest1"), QStringLiteral("ETest2"), QStringLiteral("ECap1"), QStringLiteral("ECap2"),
                                   QStringLiteral("ECap3"),  QStringLiteral("ECap4"),  QStringLiteral("EBP1"),  QStringLiteral("EBP2"),
                                   QStringLiteral("EHR1"),   QStringLiteral("EHR2")};
    return ticks.contains(column);
}

QVariant columnValue(const exam::Column& column, const QVariantList& args, int i)
{
    // The raw argument is kept because its type decides the path for a date column: a date becomes
    // midnight of that day, a date with time passes unchanged, and anything else is read as text,
    // blank giving a null.
    const QVariant& v = args[i];
    if (column.type == exam::ColumnType::DateTime) {
        if (v.typeId() == QMetaType::QDate)
            return QDateTime(v.toDate(), QTime(0, 0));
        if (v.typeId() == QMetaType::QDateTime)
            return v;
        return argTrimmed(args, i).isEmpty() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(argMoment(args, i));
    }
    // Only "1" counts as ticked; "0", an empty value or any other text is stored as 0.
    if (isTickColumn(column.name))
        return argTrimmed(args, i) == QLatin1String("1") ? 1 : 0;
    return argText(args, i);
}

Rows writeTreadmill(Connection& c, const QVariantList& args)
{
    const QString name = QStringLiteral("sp_hrtTreadmill");
    const exam::Table& table = exam::treadmillTable();
    // One more than the table's columns, for the mode in front.
    requireArgumentCount(name, args, {int(table.columns.size()) + 1});
    const QString mode = argTrimmed(args, 0);
    const QString requestNum = argRequired(args, 1, "RequestNum");
    QStringList columns, marks, sets;
    QVariantList values;
    for (int i = 0; i < table.columns.size(); ++i) {
        const exam::Column& column = table.columns[i];
        // The key is skipped but i still advances, so column i always takes argument i + 1. As the
        // request number is read from argument 1, the key must be the table's first column.
        if (column.name == table.key)
            continue;
        columns << column.name;
        marks << QStringLiteral("?");
        sets << column.name + QStringLiteral(" = ?");
        values << columnValue(column, args, i + 1);
    }
    // Widths are checked before either statement, so a value that doesn't fit stops the save with
    // nothing written.
    exam::requireFits(c, table.name, columns, values);
    if (mode == QLatin1String("0")) {
        c.execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, %4)").arg(table.name, table.key, columns.join(u", "), marks.join(u", ")),
                  QVariantList{requestNum} + values);
    } else if (mode == QLatin1String("1")) {
        // The key is bound last here, to match the WHERE, but first in the insert above.
        c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table.name, sets.join(u", "), table.key), values << requestNum);
    } else {
        throw DbError(QStringLiteral("%1: unknown mode '%2'.").arg(name, mode));
    }
    return {};
}

} // namespace

QUELLIX_PROCEDURE("Cardio..sp_hrtTreadmill", writeTreadmill);

} // namespace server
