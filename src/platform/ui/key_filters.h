#pragma once
// Key rules of single boxes: a typed character passed through a key map (an
// apostrophe as a backtick, a letter in upper case), and Enter that runs a
// handler, or moves the focus on instead of breaking the line of a
// multi-line box.
#include <QWidget>
#include <functional>

class QLineEdit;

namespace platform::ui {

void mapTypedKeys(QWidget& box, std::function<int(int)> map);
// The handler runs under the handler guard; the box never sees the Enter.
void onEnter(QWidget& box, std::function<void()> run);
void enterMovesOn(QWidget& box);
// Typing and pasting stop at width characters (none for 0). Unlike a maximum
// length, a longer text set by the program stays whole: it can be shortened,
// never lengthened, and the save's own width check names it.
void limitTyping(QLineEdit& box, int width);

} // namespace platform::ui
