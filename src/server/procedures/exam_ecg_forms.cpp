// The stored result of a request by its form letter, for the forms that read
// their result back through the server rather than from their own table.
#include "platform/db/connection.h"
#include "platform/db/procedures.h"

#include <vector>

namespace server {

using namespace platform::db;

namespace {

// Where a stored result may be. "D" (the ECG examination) and "G" (the 24-hour
// blood pressure) name the table looked in first; the rest of the list follows
// in this order, for any letter or none, because the package forms and the
// ambulatory forms cannot always name their letter and a letter can name
// another client's form. No request has a result in two of them.
struct Place {
    const char* letter; // nullptr: reached only by the search of the whole list
    const char* table;
};
const Place kPlaces[] = {
    {"D", "Cardio..tbHrtECG"},
    {"G", "Cardio..tbHrtHolter"},
    {nullptr, "Cardio..tbHrt_ExamHemodynamic"},
    {nullptr, "Cardio..tbHrtDobutamine"},
    {nullptr, "Cardio..tbHrtAmbEcg"},
    {nullptr, "Cardio..tbHrtCard"},
};

// Whether this database holds the table yet: each result family brings its
// own table, and the list names them all.
bool holds(Connection& c, const QString& table)
{
    const QString name = normalisedName(table);
    const QString schema = name.section(u'.', 0, 0), object = name.section(u'.', 1);
    if (c.backend() == Backend::PostgreSQL)
        return !c.query(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = ? AND table_name = ?"), {schema, object})
                    .empty();
    const QString file = schema == kDefaultDatabase ? QStringLiteral("main") : schema;
    return !c.query(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE").arg(file), {object})
                .empty();
}

// Every column of the row in the table's own order: callers read some by position.
Rows storedRow(Connection& c, const char* table, const QString& requestNum)
{
    if (!holds(c, QLatin1String(table)))
        return {};
    return c.query(QStringLiteral("SELECT * FROM %1 WHERE RequestNum = ?").arg(QLatin1String(table)), {requestNum});
}

// Form letter and request number, both trimmed.
Rows searchResult(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtsearchresult"), args, {2});
    const QString letter = argTrimmed(args, 0);
    const QString requestNum = argTrimmed(args, 1);
    std::vector<const Place*> order;
    for (const Place& p : kPlaces)
        if (p.letter && letter == QLatin1String(p.letter))
            order.push_back(&p);
    for (const Place& p : kPlaces)
        if (order.empty() || order.front() != &p)
            order.push_back(&p);
    for (const Place* p : order) {
        Rows rows = storedRow(c, p->table, requestNum);
        if (!rows.empty())
            return rows;
    }
    return {};
}

} // namespace

QUELLIX_PROCEDURE("Cardio..sp_hrtsearchresult", searchResult);

} // namespace server
