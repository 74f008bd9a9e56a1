/*
 * Changes the registry's map of openers and emits changed() afterwards, so a listener already sees
 * the new map.
 */
#include "session/window_openers.h"

namespace session {

void WindowRegistry::remove(const QString& name)
{
    // An unknown name erases nothing and emits nothing.
    if (openers_.erase(name))
        emit changed();
}

void WindowRegistry::clear()
{
    openers_.clear();
    emit changed();
}

void WindowRegistry::restore(Openers openers)
{
    openers_ = std::move(openers);
    emit changed();
}

WindowRegistry& windows()
{
    static WindowRegistry registry;
    return registry;
}

} // namespace session
