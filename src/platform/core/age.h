#pragma once
// A person's age as the hospital counts it: whole years of life completed.
#include <QDate>

namespace platform {

// Completed years from birth to the day: the birthday itself counts, and a
// 29 February birthday comes on 1 March in other years. 0 for no birth date,
// no day, or a day before the birth.
int completedYears(const QDate& birth, const QDate& day);

} // namespace platform
