#pragma once
// What the patient lists share: the keys of their search box, the row of their choose buttons.
#include <functional>

class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QWidget;

namespace requests {

// A key pressed in the search box: Enter searches, Down goes to the list, a
// printable key is typed in upper case where the workstation says so.
// Answers true when the key was taken.
bool searchBoxKey(QLineEdit& box, const QKeyEvent& key, const std::function<void()>& search, const std::function<void()>& toList);

// The hint to double click or choose, then the Choose and Cancel buttons at the right.
QHBoxLayout* chooseOrCancelRow(QWidget* parent, QPushButton* choose, QPushButton* cancel);

} // namespace requests
