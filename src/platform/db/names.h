#pragma once
// SQL text is written as the hospital's server spells it (Cardio..tbHrtMaster,
// Build_File.dbo.tbCoHsExam, any letter case); this maps it to the backend.
#include <QString>
#include <QStringList>

namespace platform::db {

enum class Backend { SQLite, PostgreSQL };

// The hospital databases, lower-case, in the order they are created.
const QStringList& hospitalDatabases();
inline const QString kDefaultDatabase = QStringLiteral("cardio");

// Rewrites every qualified name outside string literals: "Db..obj" and "Db.dbo.obj"
// become "db.obj" (PostgreSQL schema) or, for the default database on SQLite, "main.obj".
QString mapNames(const QString& sql, Backend backend);

// "database.object" in lower case, for any spelling of a procedure's name;
// an unqualified name belongs to the default database.
QString normalisedName(const QString& name);

} // namespace platform::db
