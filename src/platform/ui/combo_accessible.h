#pragma once
// Every combo box as a screen reader meets it: named by its caption, with the
// chosen item as its value. On Unix Qt names a combo box by its current item,
// whatever it was named, so that the caption is never heard; its own
// interface cannot be extended without a second one for the box, so the
// box's interface is Qt's interface of a widget with a combo box's members.

namespace platform::ui {

// Once per program; the application object calls it.
void installComboAccessibility();

} // namespace platform::ui
