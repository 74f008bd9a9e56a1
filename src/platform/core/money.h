#pragma once
// Exact amounts: the original's currency held four decimals, so do we.
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace platform {

// An amount outside the currency's range, -922,337,203,685,477.5808 to
// 922,337,203,685,477.5807 (four decimals in 64 bits, as the original's currency).
class MoneyRangeError : public std::range_error {
public:
    MoneyRangeError() : std::range_error("The amount is out of range (-922,337,203,685,477.5808 to 922,337,203,685,477.5807).") {}
};

class Money {
public:
    static constexpr std::int64_t kScale = 10000;
    static constexpr int kDecimals = 4;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t units) { return Money(units); }
    static constexpr Money fromInt(std::int64_t whole)
    {
        std::int64_t r = 0;
        const bool overflowed = __builtin_mul_overflow(whole, kScale, &r);
        return Money(checked(overflowed, r));
    }
    // Parses "1234", "-12.5", "1,234.5678", " .50 "; more than four decimals round half away from zero.
    // A number outside the range is no amount either.
    static std::optional<Money> parse(const QString& text);
    // Like parse, but text that is no number reads as zero (the original's Val());
    // a number outside the range throws MoneyRangeError.
    static Money fromText(const QString& text);

    constexpr std::int64_t units() const { return units_; }
    constexpr bool isZero() const { return units_ == 0; }

    // Arithmetic whose result leaves the range throws MoneyRangeError.
    constexpr Money operator+(Money o) const
    {
        std::int64_t r = 0;
        const bool overflowed = __builtin_add_overflow(units_, o.units_, &r);
        return Money(checked(overflowed, r));
    }
    constexpr Money operator-(Money o) const
    {
        std::int64_t r = 0;
        const bool overflowed = __builtin_sub_overflow(units_, o.units_, &r);
        return Money(checked(overflowed, r));
    }
    constexpr Money operator-() const { return Money() - *this; }
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }
    // Product with a quantity or percentage given as an exact decimal; rounds half away from zero.
    Money times(Money factor) const;
    Money percent(Money pct) const { return times(pct).dividedBy(100); }
    Money dividedBy(std::int64_t divisor) const;
    constexpr auto operator<=>(const Money&) const = default;

    // Four decimals, as the database stores it ("1234.5000").
    QString toText() const;
    // "0.00": always a digit before the point.
    QString format0_00() const;
    // "#####.00": no digit forced before the point, so zero reads ".00".
    QString formatHash00() const;
    // "##,###.00": thousands separated, no digit forced before the point.
    QString formatThousands() const;

private:
    constexpr explicit Money(std::int64_t units) : units_(units) {}
    static constexpr std::int64_t checked(bool overflowed, std::int64_t value)
    {
        if (overflowed)
            throw MoneyRangeError();
        return value;
    }
    std::int64_t units_ = 0;
};

} // namespace platform
