#pragma once
// What the database server holds: the tables of every hospital database,
// built by numbered steps, and the demo data of a new embedded database.
#include "platform/db/connection.h"

#include <QStringList>

namespace server {

// Applies every schema step the databases do not have yet, in name order,
// in one transaction; two workstations starting at once apply each step once.
// Answers True when the databases were empty before.
bool installSchema(platform::db::Connection& connection);
// Loads the demo rows of every demo step not loaded yet.
void installDemoData(platform::db::Connection& connection);

// Portable DDL: KEYTEXT (text compared ignoring case), MONEY, DATETIME, FLAG
// and AUTOID become each backend's own types.
QString translateDdl(const QString& sql, platform::db::Backend backend);
// Splits a script at semicolons outside literals and comments.
QStringList splitStatements(const QString& script);

} // namespace server
