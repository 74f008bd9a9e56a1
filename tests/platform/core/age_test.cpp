/*
 * Checks completedYears() against a table of birth dates and days, where a missing date or a birth
 * after the day counts as 0.
 */
#include "platform/core/age.h"

#include <gtest/gtest.h>

TEST(CompletedYears, CountsBirthdaysReached)
{
    struct Case {
        QDate born;
        QDate day;
        int years;
    };
    const Case cases[] = {
        {QDate(1980, 5, 10), QDate(2026, 5, 10), 46}, // birthday today
        {QDate(1980, 5, 11), QDate(2026, 5, 10), 45}, // birthday tomorrow
        {QDate(1990, 12, 31), QDate(1991, 1, 1), 0},  // a new calendar year is no birthday
        {QDate(2000, 2, 29), QDate(2025, 2, 28), 24},
        {QDate(2000, 2, 29), QDate(2025, 3, 1), 25},
        {QDate(2000, 2, 29), QDate(2028, 2, 29), 28},
        {QDate(2026, 5, 10), QDate(2026, 5, 10), 0},  // born today
        {QDate(2027, 1, 1), QDate(2026, 5, 10), 0},   // a birth date after the day
        {QDate(), QDate(2026, 5, 10), 0},
        {QDate(1980, 5, 10), QDate(), 0},
    };
    // The year difference drops by one until the birthday is reached: for 29 February 2000, 2025 -
    // 2000 = 25 gives 24 on 28 February and 25 on 1 March.
    for (const Case& c : cases)
        EXPECT_EQ(platform::completedYears(c.born, c.day), c.years) << c.born.toString().toStdString() << " on "
                                                                     << c.day.toString().toStdString();
}
