#pragma once
// The driver's prepared statements a connection keeps, by text.
#include "platform/db/names.h"
#include "platform/db/rows.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class QSqlDatabase;
class QSqlQuery;

namespace platform::db {

// Statements kept per connection and backend store; a long session that
// builds many distinct texts starts a store afresh rather than growing without end.
inline constexpr int kStatementCacheLimit = 500;

struct KeptStatement {
    std::shared_ptr<QSqlQuery> query;
    // Its result's columns, read from the driver the first time it runs.
    std::shared_ptr<const ColumnTable> columns;
};

class StatementCache {
public:
    // Prepared for `backend` on `db`, in the form every statement of the layer takes.
    static KeptStatement prepare(QSqlDatabase& db, const QString& sql, Backend backend);

    // The kept statement of the text, if it is kept.
    KeptStatement* find(const QString& sql);
    // The kept statement of the text, prepared the first time it is asked for.
    KeptStatement& kept(QSqlDatabase& db, const QString& sql, Backend backend);
    // `retire`: the statement stays alive until releaseRetired(), as the
    // server driver's deallocation of it would fail an aborted transaction.
    void forget(const QString& sql, bool retire);
    void forgetAll(bool retire);
    void releaseRetired() { retired_.clear(); }
    void clear();

private:
    QHash<QString, KeptStatement> statements_;
    std::vector<std::shared_ptr<QSqlQuery>> retired_;
};

} // namespace platform::db
