/*
 * The server name alone decides the backend: with one, the remaining keys are read for PostgreSQL;
 * without one, only the folder is filled in.
 */
#include "platform/db/workstation_settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace platform::db {

QString embeddedFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/QUELLIX/Cardiology/database");
}

ConnectionSettings workstationSettings()
{
    QSettings store(QStringLiteral("QUELLIX"), QStringLiteral("QUELLIX Current User"));
    store.beginGroup(QStringLiteral("Connection"));
    ConnectionSettings s;
    const QString server = store.value(QStringLiteral("Server")).toString().trimmed();
    // The name was trimmed, so one of blanks only also counts as none and picks the embedded
    // database.
    if (server.isEmpty()) {
        s.folder = embeddedFolder();
        return s;
    }
    s.backend = Backend::PostgreSQL;
    s.host = server;
    // 5432 stands in only for a missing key.
    s.port = store.value(QStringLiteral("Port"), 5432).toInt();
    s.user = store.value(QStringLiteral("User")).toString().trimmed();
    s.database = store.value(QStringLiteral("Database"), QStringLiteral("quellix")).toString().trimmed();
    return s;
}

} // namespace platform::db
