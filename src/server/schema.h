#pragma once
// What the database server holds: the tables of every hospital database,
// built by numbered steps, and the demo data of a new embedded database.
#include "platform/db/connection.h"

#include <QStringList>

namespace server {

// The steps this program knows, in the order they apply, as the database
// records them ("schema/0009_settings.sql"); each number is used once.
QStringList schemaSteps();
QStringList demoSteps();

// Applies the schema steps the databases do not have yet, in number order,
// in one transaction; two workstations starting at once apply each step once.
// When none is missing it only reads which steps are there. A database that
// holds a step this program does not know is refused, and so is a missing
// step this login cannot install (the message names it), both by DbError.
// Answers True when the databases were empty before.
bool installSchema(platform::db::Connection& connection);
// The same, with the steps numbered up to lastStep: a database as a program
// of that step left it.
bool installSchema(platform::db::Connection& connection, int lastStep);
// Loads the demo rows of every demo step not loaded yet, by the same rules.
void installDemoData(platform::db::Connection& connection);
// The same, with the demo steps numbered up to lastStep.
void installDemoData(platform::db::Connection& connection, int lastStep);

// Portable DDL: KEYTEXT (text compared ignoring case), MONEY, DATETIME, FLAG
// and AUTOID become each backend's own types; MONEY and NUMERIC(19,4) are
// kept exactly, as NUMERIC on PostgreSQL and as their text on SQLite. So a
// query compares, sorts or takes the least or greatest of such a column as
// CAST(column AS NUMERIC), which is a number on both, and a statement that
// writes back an amount it computes uses numeric_add, numeric_sub and
// numeric_uminus, exact on both (see the SQLite connection).
QString translateDdl(const QString& sql, platform::db::Backend backend);
// Splits a script at semicolons outside literals and comments.
QStringList splitStatements(const QString& script);

} // namespace server
