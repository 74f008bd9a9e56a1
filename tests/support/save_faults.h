#pragma once
// The ways a save's statement can fail for reasons outside it: its COMMIT
// refused, the database busy, the server lost. Each stands in for the real
// procedure, with the reason the clerk is then told.
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "support/test_database.h"

#include <vector>

namespace support {

struct SaveFault {
    const char* name;
    platform::db::Procedure procedure;
    const char* why;
};

// installCommitFault must have run on the connection for the "commit" case.
inline std::vector<SaveFault> saveFaults(const platform::db::Procedure& real)
{
    using Kind = platform::db::DbError::Kind;
    return {
        {"commit", [real](platform::db::Connection& c, const QVariantList& a) {
             provokeCommitFault(c);
             return real(c, a);
         },
         "The entry conflicts with a record already on file."},
        {"busy", [](platform::db::Connection&, const QVariantList&) -> platform::db::Rows {
             throw platform::db::DbError(Kind::Busy, QStringLiteral("database is locked"));
         },
         "The database is busy on another workstation; try again."},
        {"lost", [](platform::db::Connection&, const QVariantList&) -> platform::db::Rows {
             throw platform::db::DbError(Kind::ConnectionLost, QStringLiteral("server closed the connection unexpectedly"));
         },
         "The connection to the database server was lost; try again."},
    };
}

} // namespace support
