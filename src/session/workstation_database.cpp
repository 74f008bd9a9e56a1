#include "session/workstation_database.h"

#include "server/schema.h"

namespace session {

std::shared_ptr<platform::db::Connection> openWorkstationDatabase(const platform::db::ConnectionSettings& settings)
{
    auto connection = platform::db::Connection::open(settings);
    server::installSchema(*connection);
    // A department's own server holds its own catalogue; only the embedded database is seeded.
    if (settings.backend == platform::db::Backend::SQLite)
        server::installDemoData(*connection);
    return connection;
}

} // namespace session
