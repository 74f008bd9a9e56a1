#pragma once
// The server's stored procedures: C++ functions registered under their
// qualified names, found whatever the name's case or qualifier style.
#include "platform/db/rows.h"

#include <QDateTime>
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
// The i-th argument without trailing blanks: the server compares keys blind to them.
QString argKey(const QVariantList& args, int i);
// The i-th argument without surrounding blanks.
QString argTrimmed(const QVariantList& args, int i);
// The trimmed i-th argument; an empty one is refused as a null for that column.
QString argRequired(const QVariantList& args, int i, const char* column);
// The i-th argument as an exact number's text (Money::toText); it must be a number.
QString argNumber(const QVariantList& args, int i);
// The i-th argument as the server converts text to money: empty is 0, anything else must be a number.
QString argMoney(const QVariantList& args, int i);
// "mm/dd/yyyy hh:mm:ss AMPM" (or 24-hour) text as a date and time.
QDateTime argMoment(const QVariantList& args, int i);
// A date argument as a date and time: a bound date or moment as it is, text as
// argMoment reads it; an empty one is a null moment.
QVariant argOptionalMoment(const QVariantList& args, int i);

// A stored quantity as a clerk writes it: "2", "1.5"; null stays empty.
QString quantityText(const QVariant& value);

struct ProcedureRegistration {
    ProcedureRegistration(const char* name, Procedure procedure) { registerProcedure(QString::fromUtf8(name), std::move(procedure)); }
};

} // namespace platform::db

#define QUELLIX_DB_CONCAT2(a, b) a##b
#define QUELLIX_DB_CONCAT(a, b) QUELLIX_DB_CONCAT2(a, b)
// Registers a procedure at program start: QUELLIX_PROCEDURE("Cardio..sp_x", fn);
#define QUELLIX_PROCEDURE(name, fn) \
    static const ::platform::db::ProcedureRegistration QUELLIX_DB_CONCAT(quellixProcedure_, __LINE__)(name, fn)
