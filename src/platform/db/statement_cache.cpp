/*
 * Keeps prepared queries keyed by the caller's SQL text, before names are mapped for the backend,
 * so a repeated text is not prepared again. Queries forgotten with `retire` stay alive in a second
 * list.
 */
#include "platform/db/statement_cache.h"

#include "platform/db/error.h"

#include <QSqlError>
#include <QSqlQuery>

namespace platform::db {

KeptStatement StatementCache::prepare(QSqlDatabase& db, const QString& sql, Backend backend)
{
    auto q = std::make_shared<QSqlQuery>(db);
    q->setForwardOnly(true);
    q->setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q->prepare(mapNames(sql, backend)))
        throw DbError::fromSql(q->lastError(), sql);
    return KeptStatement{std::move(q), nullptr};
}

// The pointer is good only while its entry stays: forgetting it, or kept() emptying a full cache,
// destroys it.
KeptStatement* StatementCache::find(const QString& sql)
{
    const auto it = statements_.find(sql);
    return it == statements_.end() ? nullptr : &*it;
}

KeptStatement& StatementCache::kept(QSqlDatabase& db, const QString& sql, Backend backend)
{
    if (auto it = statements_.find(sql); it != statements_.end())
        return *it;
    // Checked after the lookup, so only a new text empties a full cache, and it drops every entry
    // at once.
    if (statements_.size() >= kStatementCacheLimit)
        statements_.clear();
    // A failed prepare() throws before the insert, so no broken entry is kept.
    return *statements_.insert(sql, prepare(db, sql, backend));
}

void StatementCache::forget(const QString& sql, bool retire)
{
    const auto it = statements_.find(sql);
    if (it == statements_.end())
        return;
    // The driver deallocates its statement as it is destroyed.
    if (retire)
        retired_.push_back(it->query);
    statements_.erase(it);
}

void StatementCache::forgetAll(bool retire)
{
    if (retire)
        for (const KeptStatement& s : std::as_const(statements_))
            retired_.push_back(s.query);
    statements_.clear();
}

// Unlike forgetAll(), drops the retired queries too.
void StatementCache::clear()
{
    statements_.clear();
    retired_.clear();
}

} // namespace platform::db
