#pragma once
// Where this workstation's database is: the per-user settings store, or the
// embedded database in the user's data folder when no server is named.
#include "platform/db/connection.h"

namespace platform::db {

// Reads organisation "QUELLIX", application "QUELLIX Current User", section
// "Connection": "Server" (host or socket folder), "Port", "User", "Database".
ConnectionSettings workstationSettings();
// The folder of the embedded database.
QString embeddedFolder();

} // namespace platform::db
