// The venous lower study's row labels: one settings row of eighteen captions.
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "server/exam_tables/column_widths.h"

namespace server {
namespace {

using namespace platform::db;

// The order is that of the caller's captions: arguments 1 to 12 fill DopplerSignal1 to
// DopplerSignal12, and 13 to 18 fill Char1 to Char6.
QStringList captionColumns()
{
    QStringList columns;
    for (int i = 1; i <= 12; ++i)
        columns << QStringLiteral("DopplerSignal%1").arg(i);
    for (int i = 1; i <= 6; ++i)
        columns << QStringLiteral("Char%1").arg(i);
    return columns;
}

// '0' inserts the row, '1' gives the row there is its eighteen captions.
Rows saveVenousLowerNormal(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_HrtVenousLower_Normal"), args, {19});
    const QString mode = argTrimmed(args, 0);
    static const QStringList columns = captionColumns();
    QVariantList values;
    for (int i = 1; i < args.size(); ++i)
        values << argText(args, i);
    // Runs before the mode is looked at, so a caption that is too long is refused for an insert
    // and an update alike.
    exam::requireFits(c, QStringLiteral("tbHrt_VenousLower_Normal"), columns, values);
    if (mode == QLatin1String("0")) {
        c.execute(QStringLiteral("INSERT INTO tbHrt_VenousLower_Normal (%1) VALUES (%2)")
                      .arg(columns.join(u", "), QStringList(columns.size(), QStringLiteral("?")).join(u", ")),
                  values);
        return {};
    }
    if (mode != QLatin1String("1"))
        throw DbError(QStringLiteral("sp_HrtVenousLower_Normal knows no mode '%1'.").arg(mode));
    // The separator supplies " = ?" after each column but the last, which gets it from the format
    // text. There is no WHERE because the table is meant to hold a single row; were there more,
    // all would receive these captions.
    c.execute(QStringLiteral("UPDATE tbHrt_VenousLower_Normal SET %1 = ?").arg(columns.join(QStringLiteral(" = ?, "))), values);
    return {};
}

} // namespace

QUELLIX_PROCEDURE("sp_HrtVenousLower_Normal", saveVenousLowerNormal);

} // namespace server
