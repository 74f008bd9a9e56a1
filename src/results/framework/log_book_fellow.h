#pragma once
// The cardiology fellow a stored result was filed with, which the log-book
// service does not hand back.
#include <QString>

namespace results {

class StaffRow;
enum class NameStyle;

// The fellow's code on the request's log-book row; empty when there is none.
QString storedFellowId(const QString& requestNum);

// The stored fellow into the row: the code as the log book keeps it, so that
// an untouched save writes it back, and the name the doctor list gives that
// code in `style` (none when the list no longer knows it).
void showStoredFellow(StaffRow& row, const QString& requestNum, NameStyle style);

} // namespace results
