#pragma once
// The keys of a pick window's search text: Enter searches, Escape closes the
// window, Down goes to the list when it shows, and letters are typed in
// capitals.
#include <functional>

class QDialog;
class QEvent;
class QLineEdit;
class QWidget;

namespace results {

// True when the event was one of those keys and has been handled.
bool searchBoxKey(QLineEdit& box, QEvent* event, QDialog& window, QWidget& list, const std::function<void()>& search);

} // namespace results
