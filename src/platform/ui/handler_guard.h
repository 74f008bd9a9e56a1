#pragma once
// What an event handler does with a failure: the person is told, the handler
// ends where it failed and the window keeps what it shows and what was typed.
#include <exception>
#include <utility>

namespace platform::ui {

// Tells the person about a failure that ended a handler: a database failure as
// showDbError does, anything else as "ERROR : " and its text.
void showFailure(const std::exception_ptr& failure);

// Runs the body of one event handler. A failure is shown and goes no further;
// true when the body ran to its end.
template <class Body>
bool guarded(Body&& body)
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        showFailure(std::current_exception());
        return false;
    }
}

} // namespace platform::ui
