/*
 * Pins down the exact text and arithmetic of money amounts and the fixed text forms of dates.
 * Amounts keep four decimals, are rounded to two for display, and refuse to leave their range. The
 * date tests write and read the same moments in several forms, and one of them switches the
 * process-wide default locale and must put it back.
 */
#include "platform/core/date_text.h"
#include "platform/core/money.h"

#include <QLocale>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>

using platform::Money;

TEST(Money, ParsesAndFormatsExactly)
{
    // The input, the text toText() keeps with four decimals, and its three displayed forms.
    struct Case {
        const char* text;
        const char* stored;
        const char* zeroPoint;   // "0.00"
        const char* hashPoint;   // "#####.00"
        const char* thousands;   // "##,###.00"
    };
    // Halves round away from zero: 1234567.125 shows as .13 and -0.005 as -0.01, while 0.00005 is
    // already rounded to 0.0001 on parsing. The two hash forms drop a lone zero before the point,
    // so 0.5 becomes .50.
    const Case cases[] = {
        {"0", "0.0000", "0.00", ".00", ".00"},
        {"1234.5", "1234.5000", "1234.50", "1234.50", "1,234.50"},
        {" 1,234,567.125 ", "1234567.1250", "1234567.13", "1234567.13", "1,234,567.13"},
        {"-0.005", "-0.0050", "-0.01", "-.01", "-.01"},
        {".5", "0.5000", "0.50", ".50", ".50"},
        {"0.00005", "0.0001", "0.00", ".00", ".00"},
        {"999.994", "999.9940", "999.99", "999.99", "999.99"},
    };
    for (const Case& c : cases) {
        const auto m = Money::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(m.has_value()) << c.text;
        EXPECT_EQ(m->toText().toStdString(), c.stored) << c.text;
        EXPECT_EQ(m->format0_00().toStdString(), c.zeroPoint) << c.text;
        EXPECT_EQ(m->formatHash00().toStdString(), c.hashPoint) << c.text;
        EXPECT_EQ(m->formatThousands().toStdString(), c.thousands) << c.text;
    }
    // parse() reports text that is no number by an empty result, whereas fromText() turns such
    // text into zero.
    for (const char* bad : {"", "  ", "abc", "1.2.3", "12a", "-", "."})
        EXPECT_FALSE(Money::parse(QString::fromLatin1(bad)).has_value()) << bad;
    EXPECT_TRUE(Money::fromText(QStringLiteral("n/a")).isZero());
}

TEST(Money, ArithmeticStaysExact)
{
    // A tenth has no exact binary fraction, so a sum kept in floating point would drift over a
    // thousand additions. Here the result must equal 100 exactly.
    Money sum;
    for (int i = 0; i < 1000; ++i)
        sum += Money::fromText(QStringLiteral("0.10"));
    EXPECT_EQ(sum, Money::fromInt(100));
    // 350 * 25 / 100 = 87.5, written with four decimals. A quotient that does not end, such as 10
    // / 3, is kept to four decimals as well.
    EXPECT_EQ(Money::fromText(QStringLiteral("350")).percent(Money::fromText(QStringLiteral("25"))).toText(), QStringLiteral("87.5000"));
    EXPECT_EQ(Money::fromText(QStringLiteral("2500")).times(Money::fromText(QStringLiteral("3"))).format0_00(), QStringLiteral("7500.00"));
    EXPECT_EQ(Money::fromText(QStringLiteral("10")).dividedBy(3).toText(), QStringLiteral("3.3333"));
}

TEST(Money, StaysInsideItsRangeAndReadsBackWhatItWrites)
{
    // The limits are those of a signed 64-bit count of ten-thousandths, so the negative side
    // reaches one unit further than the positive.
    const Money most = *Money::parse(QStringLiteral("922,337,203,685,477.5807"));
    const Money least = *Money::parse(QStringLiteral("-922337203685477.5808"));
    const Money unit = *Money::parse(QStringLiteral("0.0001"));
    // Sums of amounts that parse accepts, and what toText writes of them, read back unchanged.
    const Money half = *Money::parse(QStringLiteral("461168601842738.9999"));
    // The middle sums touch the limits without passing them: half + (most - half) is most again,
    // and least + most is -0.0001.
    for (const Money m : {most, least, half + (most - half), least + most, Money::fromInt(-900000000000000)})
        EXPECT_EQ(Money::parse(m.toText()), m) << m.toText().toStdString();
    EXPECT_EQ(least.toText(), QStringLiteral("-922337203685477.5808"));

    // Kept as functions so that each runs inside EXPECT_THROW below. Negating least, or dividing
    // it by -1, would need 922337203685477.5808, one unit past most; half + half gives
    // 922337203685477.9998.
    const std::function<Money()> overflows[] = {
        [&] { return half + half; },
        [&] { return most + unit; },
        [&] { return least - unit; },
        [&] { return -least; },
        [&] { return most.times(Money::fromInt(2)); },
        [&] { return least.dividedBy(-1); },
        [] { return Money::fromInt(1000000000000000); },
        [] { return Money::fromText(QStringLiteral("922337203685477.5808")); },
        [] { return Money::fromText(QStringLiteral("-123456789012345678901234567890")); },
    };
    for (std::size_t i = 0; i < std::size(overflows); ++i)
        EXPECT_THROW(overflows[i](), platform::MoneyRangeError) << "case " << i;
    // The second value lies beyond the range only once rounded: .58075 becomes .5808. For parse()
    // such amounts are an empty result, while fromText() throws for them.
    for (const char* beyond : {"922337203685477.5808", "922337203685477.58075", "-922337203685477.5809", "99999999999999999999999"})
        EXPECT_FALSE(Money::parse(QString::fromLatin1(beyond)).has_value()) << beyond;
    // The trailing letter makes this no number at all, so it counts as zero rather than as an
    // amount out of range.
    EXPECT_TRUE(Money::fromText(QStringLiteral("99999999999999999999999x")).isZero());
}

TEST(DateText, WritesAndReadsTheSystemsFormats)
{
    // An afternoon hour with single-digit parts shows both the 12-hour clock and the padding with
    // zeros.
    const QDateTime afternoon(QDate(2026, 3, 4), QTime(13, 5, 9));
    EXPECT_EQ(platform::toMdy(afternoon.date()), QStringLiteral("03/04/2026"));
    EXPECT_EQ(platform::toMdyTime(afternoon), QStringLiteral("03/04/2026 01:05:09 PM"));
    EXPECT_EQ(platform::toMdyTime(QDateTime(QDate(2026, 3, 4), QTime(0, 0, 0))), QStringLiteral("03/04/2026 12:00:00 AM"));
    EXPECT_EQ(platform::toYmdSlashed(afternoon.date()), QStringLiteral("2026/03/04"));
    EXPECT_EQ(platform::parseMdyTime(QStringLiteral("03/04/2026 01:05:09 PM")), afternoon);
    // Reading is looser than writing: digits need no padding and a 24-hour time without AM or PM
    // is taken. Month 13, 30 February and 13:00 PM are refused below with an invalid date.
    EXPECT_EQ(platform::parseMdyTime(QStringLiteral("3/4/2026 13:05:09")), afternoon);
    EXPECT_EQ(platform::parseMdy(QStringLiteral("12/31/2026")), QDate(2026, 12, 31));
    for (const char* bad : {"", "2026-03-04", "13/01/2026", "02/30/2026", "03/04/2026 13:00 PM"})
        EXPECT_FALSE(platform::parseMdyTime(QString::fromLatin1(bad)).isValid()) << bad;
    // Database values may arrive as text, with a space or a T before the time and with or without
    // milliseconds. A null gives an invalid moment.
    EXPECT_EQ(platform::fromDatabase(QVariant(QStringLiteral("2026-03-04 13:05:09"))), afternoon);
    EXPECT_EQ(platform::fromDatabase(QVariant(QStringLiteral("2026-03-04T13:05:09.000"))), afternoon);
    EXPECT_FALSE(platform::fromDatabase(QVariant()).isValid());
}

// One short date whatever the workstation's locale: the date alone at
// midnight, with the time of day otherwise.
TEST(DateText, GeneralDateIsTheShortDateWithTheTimeOfDayWhenItHasOne)
{
    // German dates are written with dots and a 24-hour clock, so any formatting that follows the
    // default locale would show up here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // One second past midnight already counts as having a time of day, and an invalid moment gives
    // empty text.
    const std::pair<QDateTime, const char*> cases[] = {
        {QDateTime(QDate(2026, 3, 4), QTime(0, 0)), "03/04/2026"},
        {QDateTime(QDate(2026, 3, 4), QTime(0, 0, 1)), "03/04/2026 12:00:01 AM"},
        {QDateTime(QDate(2026, 12, 21), QTime(13, 5, 9)), "12/21/2026 01:05:09 PM"},
        {QDateTime(), ""},
    };
    for (const auto& [moment, text] : cases)
        EXPECT_EQ(platform::toGeneralDate(moment), QString::fromLatin1(text)) << text;
    EXPECT_EQ(platform::toMdy(QDate(2026, 3, 4)), QStringLiteral("03/04/2026"));
    // The default locale belongs to the whole process, so leaving it German would reach tests that
    // run later.
    QLocale::setDefault(QLocale::c());
}
