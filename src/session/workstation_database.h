#pragma once
#include "platform/db/connection.h"

namespace session {

// Opens this workstation's database and brings its schema up to date; a new
// embedded database also gets the demo data.
std::shared_ptr<platform::db::Connection> openWorkstationDatabase(const platform::db::ConnectionSettings& settings);

} // namespace session
