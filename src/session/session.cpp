#include "session/session.h"

namespace session {
namespace {
Session& instance()
{
    static Session s;
    return s;
}
} // namespace

Session& state() { return instance(); }

void reset() { instance() = Session(); }

} // namespace session
