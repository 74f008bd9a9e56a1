#pragma once
// Enter as Tab, for forms that move on with Enter: on a command button Enter
// presses the button, in any other control it moves the focus on as Tab does.
class QKeyEvent;
class QWidget;

namespace platform::ui {

bool isEnterKey(const QKeyEvent& event);

// Presses the focused command button of `window` when `event` is Enter.
// True when it did.
bool enterPressesButton(QWidget& window, const QKeyEvent& event);

// Enter on a button of `window` presses it; anywhere else it moves the focus
// on. True when `event` was Enter.
bool enterAsTab(QWidget& window, const QKeyEvent& event);

} // namespace platform::ui
