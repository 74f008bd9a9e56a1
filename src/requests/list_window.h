#pragma once
// What the patient lists share: the row of their choose buttons.

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace requests {

// The hint to double click or choose, then the Choose and Cancel buttons at the right.
QHBoxLayout* chooseOrCancelRow(QWidget* parent, QPushButton* choose, QPushButton* cancel);

} // namespace requests
