/*
 * Rethrows a caught failure so that its type picks the message: a database error goes to
 * showDbError, another standard exception shows its what() text, anything else a fixed sentence.
 */
#include "platform/ui/handler_guard.h"

#include "platform/db/error.h"
#include "platform/ui/msg_box.h"

namespace platform::ui {

void showFailure(const std::exception_ptr& failure)
{
    try {
        // Needs a pointer that holds an exception; rethrowing a null one is undefined.
        std::rethrow_exception(failure);
    } catch (const db::DbError& e) {
        showDbError(e);
    } catch (const std::exception& e) {
        msgBox(QStringLiteral("ERROR : ") + QString::fromUtf8(e.what()), vbCritical, QStringLiteral("Message"));
    } catch (...) {
        msgBox(QStringLiteral("ERROR : an unexpected failure ended the last action."), vbCritical, QStringLiteral("Message"));
    }
}

} // namespace platform::ui
