/*
 * Keeps the one session object, built on first use, and hands out references to it and to the
 * logged-in user's connection.
 */
#include "session/session.h"

#include "platform/db/error.h"

namespace session {
namespace {
Session& instance()
{
    static Session s;
    return s;
}
} // namespace

Session& state() { return instance(); }

// Assigns into the same object, so references obtained from state() stay valid.
void reset() { instance() = Session(); }

platform::db::Connection& userConnection()
{
    const auto& user = instance().gCurrentUser;
    const auto c = user ? user->SQLCONNECTION() : nullptr;
    if (!c)
        throw platform::db::DbError(QStringLiteral("The current user has no open connection."));
    return *c;
}

} // namespace session
