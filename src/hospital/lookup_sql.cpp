/*
 * Combines the exact-only flag and the connection's transaction depth into one answer.
 */
#include "hospital/lookup_sql.h"

namespace hospital {

bool mayOpenList(const ListingObject& object, const ConnectionPtr& connection)
{
    // A null connection counts as no transaction, so ExactOnly alone then decides.
    return !object.ExactOnly && !(connection && connection->transactionDepth() > 0);
}

} // namespace hospital
