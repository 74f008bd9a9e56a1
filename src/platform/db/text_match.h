#pragma once
// Matching typed text in SQL on both backends.
#include <QString>
#include <QVariantList>

namespace platform::db {

// The two bounds "col >= ? AND col < ?" that select every text beginning with
// `prefix`, letter case aside; unlike LIKE, the range runs on the column's
// index on both backends, and wildcards in the prefix mean themselves.
QVariantList prefixRange(const QString& prefix);

// Typed text for "LIKE ? ESCAPE '\'": its wildcards and escape character stand for themselves.
QString escapeLike(const QString& text);

} // namespace platform::db
