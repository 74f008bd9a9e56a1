#pragma once
// Whether the PostgreSQL cases have a server to run on, and what a case
// skipped without one says.
#include <QtGlobal>

namespace support {

inline bool serverNamed() { return !qEnvironmentVariableIsEmpty("QUELLIX_TEST_PG"); }

inline constexpr const char* kNoServer = "no PostgreSQL server: QUELLIX_TEST_PG names none (make test starts one)";

} // namespace support
