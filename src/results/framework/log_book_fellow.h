#pragma once
// The cardiology fellow a stored result was filed with, which the log-book
// service does not hand back.
#include <QString>

namespace results {

// The fellow's code on the request's log-book row; empty when there is none.
QString storedFellowId(const QString& requestNum);

} // namespace results
