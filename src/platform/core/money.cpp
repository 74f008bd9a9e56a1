/*
 * Keeps an amount as a 64-bit count of units, kScale of them to the whole, and calculates in 128
 * bits so that a result can be checked before it is narrowed. Text goes through parseUnits: parse
 * gives no value for anything unusable, while fromText takes what is no number as zero and throws
 * for what is out of range. toText writes all decimals; the format methods round to cents first.
 */
#include "platform/core/money.h"

#include <limits>

namespace platform {

__extension__ typedef __int128 Wide;
namespace {

constexpr Wide kLeast = std::numeric_limits<std::int64_t>::min();
constexpr Wide kMost = std::numeric_limits<std::int64_t>::max();

std::int64_t inRange(Wide units)
{
    if (units < kLeast || units > kMost)
        throw MoneyRangeError();
    return static_cast<std::int64_t>(units);
}

// Rounds half away from zero: 5 by 2 gives 3, -5 by 2 gives -3. The divisor must not be zero.
Wide roundedDivide(Wide value, Wide divisor)
{
    Wide q = value / divisor;
    Wide r = value % divisor;
    if (r < 0)
        r = -r;
    if (r * 2 >= (divisor < 0 ? -divisor : divisor))
        q += ((value < 0) != (divisor < 0)) ? -1 : 1;
    return q;
}

// A number too long for any amount; stops the digits from overflowing Wide.
constexpr int kMostWholeDigits = 20;

// Cents rounded half away from zero, as the original's Format did.
std::int64_t cents(std::int64_t units) { return static_cast<std::int64_t>(roundedDivide(units, Money::kScale / 100)); }

QString withThousands(const QString& digits)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes where a multiple of three digits remains: "1234567" gets one before the 2
        // and one before the 5.
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

QString formatCents(std::int64_t c, bool forceLeadingDigit, bool thousands)
{
    const bool negative = c < 0;
    const std::int64_t a = negative ? -c : c;   // cents never reach the least int64
    // Without the forced digit, 5 cents read ".05" and -5 cents "-.05".
    QString whole = a / 100 == 0 && !forceLeadingDigit ? QString() : QString::number(a / 100);
    if (thousands)
        whole = withThousands(whole);
    return (negative ? QStringLiteral("-") : QString()) + whole + '.' + QString::number(a % 100).rightJustified(2, '0');
}

} // namespace

namespace {

// The units of a number, out of range or not; no value for what is no number.
std::optional<Wide> parseUnits(const QString& input)
{
    QString text = input.trimmed();
    text.remove(',');
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    int i = 0;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        ++i;
    }
    Wide whole = 0;
    int wholeDigits = 0;
    Wide fraction = 0;
    int fractionDigits = 0;
    bool anyDigit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == '.' && !point) {
            point = true;
            continue;
        }
        if (!ch.isDigit())
            return std::nullopt;
        anyDigit = true;
        const int d = ch.digitValue();
        if (!point) {
            // Leading zeros do not count towards the length limit.
            if (whole > 0 || d > 0)
                ++wholeDigits;
            // Digits past the limit are dropped but the loop goes on, so a later letter still
            // makes the text no number.
            if (wholeDigits <= kMostWholeDigits)
                whole = whole * 10 + d;
        } else {
            fraction = fraction * 10 + d;
            ++fractionDigits;
            // Thirty digits still fit in 128 bits; a longer fraction is refused.
            if (fractionDigits > 30)
                return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    // One past the largest amount stands for any number too long, with either sign: parse then
    // gives no value and fromText throws.
    if (wholeDigits > kMostWholeDigits)
        return kMost + 1;
    Wide scaledFraction = 0;
    if (fractionDigits <= Money::kDecimals) {
        scaledFraction = fraction;
        // Fills up missing decimals, so ".5" and ".50" give the same units.
        for (int k = fractionDigits; k < Money::kDecimals; ++k)
            scaledFraction *= 10;
    } else {
        Wide divisor = 1;
        for (int k = Money::kDecimals; k < fractionDigits; ++k)
            divisor *= 10;
        // Rounds the size alone, the sign being put on at the end. A fraction rounded up to a full
        // whole carries over in the sum below.
        scaledFraction = roundedDivide(fraction, divisor);
    }
    const Wide units = whole * Money::kScale + scaledFraction;
    return negative ? -units : units;
}

} // namespace

std::optional<Money> Money::parse(const QString& text)
{
    const auto units = parseUnits(text);
    // The range must be checked before the cast, which would cut off the high bits.
    if (!units || *units < kLeast || *units > kMost)
        return std::nullopt;
    return Money(static_cast<std::int64_t>(*units));
}

Money Money::fromText(const QString& text)
{
    const auto units = parseUnits(text);
    return units ? Money(inRange(*units)) : Money();
}

// The product of two unit counts carries the scale twice, so one is divided out.
Money Money::times(Money factor) const { return Money(inRange(roundedDivide(Wide(units_) * factor.units_, kScale))); }

Money Money::dividedBy(std::int64_t divisor) const { return Money(inRange(roundedDivide(units_, divisor))); }

QString Money::toText() const
{
    const bool negative = units_ < 0;
    // The least amount has no positive twin in 64 bits.
    const std::uint64_t a = negative ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(a / kScale) + '.'
        + QString::number(a % kScale).rightJustified(kDecimals, '0');
}

// For half a unit of currency this gives "0.50", and the two below ".50"; 1234.5 gets its comma
// only from formatThousands.
QString Money::format0_00() const { return formatCents(cents(units_), true, false); }

QString Money::formatHash00() const { return formatCents(cents(units_), false, false); }

QString Money::formatThousands() const { return formatCents(cents(units_), false, true); }

} // namespace platform
