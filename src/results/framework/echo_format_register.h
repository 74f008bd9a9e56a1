#pragma once
// The echo format register of a request, which the result inquiry reads to
// tell which echo form holds its result.
#include "platform/db/connection.h"

namespace results {

enum class EchoFormat { Adult, Pediatric }; // registered as "0" and "1"

// Registers the request's format with its hospital and admission numbers,
// each trimmed, inside the caller's save.
void registerEchoFormat(platform::db::Connection& c, EchoFormat format, const QString& requestNum, const QString& hospNum,
                        const QString& idNum);

} // namespace results
