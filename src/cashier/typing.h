#pragma once
class QLineEdit;

namespace cashier {

// Letters typed into the box become capitals, through the hospital's key filter.
void upperCaseTyping(QLineEdit* box);

} // namespace cashier
