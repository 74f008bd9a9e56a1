#pragma once
// Exact amounts: the original's currency held four decimals, so do we.
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace platform {

class Money {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t units) { return Money(units); }
    static constexpr Money fromInt(std::int64_t whole) { return Money(whole * kScale); }
    // Parses "1234", "-12.5", "1,234.5678", " .50 "; more than four decimals round half away from zero.
    static std::optional<Money> parse(const QString& text);
    // Like parse, but text that is no number reads as zero (the original's Val()).
    static Money fromText(const QString& text);

    constexpr std::int64_t units() const { return units_; }
    constexpr bool isZero() const { return units_ == 0; }

    constexpr Money operator+(Money o) const { return Money(units_ + o.units_); }
    constexpr Money operator-(Money o) const { return Money(units_ - o.units_); }
    constexpr Money operator-() const { return Money(-units_); }
    Money& operator+=(Money o) { units_ += o.units_; return *this; }
    Money& operator-=(Money o) { units_ -= o.units_; return *this; }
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
    std::int64_t units_ = 0;
};

} // namespace platform
