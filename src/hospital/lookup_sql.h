#pragma once
// What every hospital search shares besides its SQL.
#include "hospital/outside_objects.h"
#include "platform/db/text_match.h"

namespace hospital {

using platform::db::escapeLike;
using platform::db::prefixRange;

// Whether the object may open its pick list now: not when told to answer by
// exact key only, nor inside a save's or a load's transaction.
bool mayOpenList(const ListingObject& object, const ConnectionPtr& connection);

} // namespace hospital
