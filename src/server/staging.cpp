/*
 * Keeps the rows that report staging procedures write apart by workstation, and removes them
 * again. Each StagingRegistration records its procedure's table in a shared, mutex-guarded map and
 * registers a wrapper that clears old rows before staging. Staging code adds rows through
 * stageRow, and clearStaging later finds the table through the same map.
 */
#include "server/staging.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <QHash>
#include <QStringList>
#include <mutex>

namespace server {

using platform::db::Connection;
using platform::db::DbError;
using platform::db::Rows;

namespace {

// The staging table of each staging procedure, by its normalised name.
struct StagingTables {
    std::mutex lock;
    QHash<QString, QString> byProcedure;
};

// A function-local static is built on first use, so registrations running during static
// initialisation in other source files find the map ready.
StagingTables& stagingTables()
{
    static StagingTables tables;
    return tables;
}

void clearOwnRows(Connection& c, const QString& table)
{
    c.execute(QStringLiteral("DELETE FROM %1 WHERE WorkstationKey = (SELECT WorkstationKey FROM Cardio..vwThisWorkstation) OR StagedAt < ?")
                  .arg(table),
              {c.serverNow().addDays(-1)});
}

// The one argument is the staging procedure's name, never a table's: only a
// table that a staging procedure declared can be named.
Rows clearStaging(Connection& c, const QVariantList& args)
{
    platform::db::requireArgumentCount(QStringLiteral("sp_hrtClearStaging"), args, {1});
    const QString procedure = platform::db::argTrimmed(args, 0);
    QString table;
    {
        // The inner block releases the lock before the DELETE runs, so a slow database does not
        // hold up other lookups.
        auto& tables = stagingTables();
        const std::lock_guard guard(tables.lock);
        table = tables.byProcedure.value(platform::db::normalisedName(procedure));
    }
    if (table.isEmpty())
        throw DbError(QStringLiteral("%1 is no staging procedure.").arg(procedure));
    clearOwnRows(c, table);
    return {};
}

} // namespace

// Names go into the SQL as text and only values are bound, so table and the map's keys must be
// identifiers chosen by code. A key of Amt gives "(WorkstationKey, StagedAt, Amt) SELECT
// WorkstationKey, ?, ?". WorkstationKey or StagedAt must not be keys, as the column would be named
// twice.
void stageRow(Connection& c, const QString& table, const QVariantMap& values)
{
    QStringList columns{QStringLiteral("StagedAt")};
    QStringList marks{QStringLiteral("?")};
    QVariantList params{c.serverNow()};
    for (auto it = values.begin(); it != values.end(); ++it) {
        columns << it.key();
        marks << QStringLiteral("?");
        params << it.value();
    }
    c.execute(QStringLiteral("INSERT INTO %1 (WorkstationKey, %2) SELECT WorkstationKey, %3 FROM Cardio..vwThisWorkstation")
                  .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              params);
}

StagingRegistration::StagingRegistration(const char* procedure, const char* table, platform::db::Procedure stage)
{
    const QString name = QString::fromUtf8(procedure);
    const QString staging = QString::fromUtf8(table);
    {
        auto& tables = stagingTables();
        const std::lock_guard guard(tables.lock);
        tables.byProcedure.insert(platform::db::normalisedName(name), staging);
    }
    // Captures by value, because the wrapper outlives this constructor.
    platform::db::registerProcedure(name, [staging, stage](Connection& c, const QVariantList& args) {
        clearOwnRows(c, staging);
        return stage(c, args);
    });
}

} // namespace server

QUELLIX_PROCEDURE("Cardio..sp_hrtClearStaging", server::clearStaging);
