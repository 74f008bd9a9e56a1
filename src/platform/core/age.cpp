/*
 * Subtracts the years and takes one off while the birthday is still ahead: 15 June 2000 to 14 June
 * 2020 gives 19.
 */
#include "platform/core/age.h"

namespace platform {

int completedYears(const QDate& birth, const QDate& day)
{
    if (!birth.isValid() || !day.isValid() || day < birth)
        return 0;
    int years = day.year() - birth.year();
    if (day.month() < birth.month() || (day.month() == birth.month() && day.day() < birth.day()))
        --years;
    return years;
}

} // namespace platform
