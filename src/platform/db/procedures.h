#pragma once
// The server's stored procedures: C++ functions registered under their
// qualified names, found whatever the name's case or qualifier style.
#include "platform/db/rows.h"

#include <QVariantList>
#include <functional>
#include <initializer_list>

namespace platform::db {

class Connection;

using Procedure = std::function<Rows(Connection&, const QVariantList&)>;

void registerProcedure(const QString& name, Procedure procedure);
// nullptr when the server has no such procedure.
const Procedure* findProcedure(const QString& name);

// Throws the server's error when the call does not pass one of the argument counts.
void requireArgumentCount(const QString& procedure, const QVariantList& args, std::initializer_list<int> counts);
// The i-th argument as text; a missing or null argument reads as "".
QString argText(const QVariantList& args, int i);

struct ProcedureRegistration {
    ProcedureRegistration(const char* name, Procedure procedure) { registerProcedure(QString::fromUtf8(name), std::move(procedure)); }
};

} // namespace platform::db

#define QUELLIX_DB_CONCAT2(a, b) a##b
#define QUELLIX_DB_CONCAT(a, b) QUELLIX_DB_CONCAT2(a, b)
// Registers a procedure at program start: QUELLIX_PROCEDURE("Cardio..sp_x", fn);
#define QUELLIX_PROCEDURE(name, fn) \
    static const ::platform::db::ProcedureRegistration QUELLIX_DB_CONCAT(quellixProcedure_, __LINE__)(name, fn)
