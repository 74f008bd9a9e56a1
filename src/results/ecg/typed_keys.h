#pragma once
// Key rules of single boxes: a typed character passed through a key map (an
// apostrophe as a backtick, a letter in upper case), and Enter that moves the
// focus on instead of breaking the line of a multi-line box.
#include <QWidget>
#include <functional>

namespace results {

void mapTypedKeys(QWidget& box, std::function<int(int)> map);
void enterMovesOn(QWidget& box);

} // namespace results
