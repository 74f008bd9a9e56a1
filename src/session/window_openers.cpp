#include "session/window_openers.h"

namespace session {

WindowOpeners& openers()
{
    static WindowOpeners o;
    return o;
}

} // namespace session
