#include "platform/core/money.h"

#include <cstdlib>

namespace platform {

__extension__ typedef __int128 Wide;
namespace {

std::int64_t roundedDivide(Wide value, Wide divisor)
{
    Wide q = value / divisor;
    Wide r = value % divisor;
    if (r < 0)
        r = -r;
    if (r * 2 >= (divisor < 0 ? -divisor : divisor))
        q += ((value < 0) != (divisor < 0)) ? -1 : 1;
    return static_cast<std::int64_t>(q);
}

// Cents rounded half away from zero, as the original's Format did.
std::int64_t cents(std::int64_t units) { return roundedDivide(units, Money::kScale / 100); }

QString withThousands(const QString& digits)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

QString formatCents(std::int64_t c, bool forceLeadingDigit, bool thousands)
{
    const bool negative = c < 0;
    const std::int64_t a = negative ? -c : c;
    QString whole = a / 100 == 0 && !forceLeadingDigit ? QString() : QString::number(a / 100);
    if (thousands)
        whole = withThousands(whole);
    return (negative ? QStringLiteral("-") : QString()) + whole + '.' + QString::number(a % 100).rightJustified(2, '0');
}

} // namespace

std::optional<Money> Money::parse(const QString& input)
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
            whole = whole * 10 + d;
            if (whole > (Wide(1) << 62) / kScale)
                return std::nullopt;
        } else {
            fraction = fraction * 10 + d;
            ++fractionDigits;
            if (fractionDigits > 30)
                return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    Wide scaledFraction = 0;
    if (fractionDigits <= 4) {
        scaledFraction = fraction;
        for (int k = fractionDigits; k < 4; ++k)
            scaledFraction *= 10;
    } else {
        Wide divisor = 1;
        for (int k = 4; k < fractionDigits; ++k)
            divisor *= 10;
        scaledFraction = roundedDivide(fraction, divisor);
    }
    const Wide units = whole * kScale + scaledFraction;
    return Money(static_cast<std::int64_t>(negative ? -units : units));
}

Money Money::fromText(const QString& text) { return parse(text).value_or(Money()); }

Money Money::times(Money factor) const
{
    return Money(roundedDivide(Wide(units_) * factor.units_, kScale));
}

Money Money::dividedBy(std::int64_t divisor) const { return Money(roundedDivide(units_, divisor)); }

QString Money::toText() const
{
    const bool negative = units_ < 0;
    const std::int64_t a = negative ? -units_ : units_;
    return (negative ? QStringLiteral("-") : QString()) + QString::number(a / kScale) + '.'
        + QString::number(a % kScale).rightJustified(4, '0');
}

QString Money::format0_00() const { return formatCents(cents(units_), true, false); }

QString Money::formatHash00() const { return formatCents(cents(units_), false, false); }

QString Money::formatThousands() const { return formatCents(cents(units_), false, true); }

} // namespace platform
