/*
 * Looks the list's window up by name at each call and passes it the action.
 */
#include "results/framework/result_inquiry_access.h"

#include "session/window_openers.h"

namespace results {

void ResultInquiryAccess::show() { session::windows().open<void(Action)>(kWindow, Action::Show); }

void ResultInquiryAccess::close() { session::windows().open<void(Action)>(kWindow, Action::Close); }

} // namespace results
