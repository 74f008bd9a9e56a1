#pragma once
// Pieces of the look-ups' SQL that every hospital search shares.
#include "hospital/outside_objects.h"

#include <QVariantList>

namespace hospital {

// The two bounds "col >= ? AND col < ?" that select every text beginning with
// `prefix`, letter case aside; unlike LIKE, the range runs on the column's
// index on both backends, and wildcards in the prefix mean themselves.
QVariantList prefixRange(const QString& prefix);

// Typed text for "LIKE ? ESCAPE '\'": its wildcards and escape character stand for themselves.
QString escapeLike(const QString& text);

// Whether the object may open its pick list now: not when told to answer by
// exact key only, nor inside a save's or a load's transaction.
bool mayOpenList(const ListingObject& object, const ConnectionPtr& connection);

} // namespace hospital
