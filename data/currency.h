#pragma once

#include <compare>
#include <cstdint>

#include <QMetaType>

// Money: a 64-bit count of ten-thousandths (12.50 is 125000).
// There is no implicit conversion from double. roundFromDouble() is the one way in from
// floating point: it scales by 10000 in double precision and rounds that to the nearest
// integer, ties to even (0.00125 becomes 0.0012). It throws std::range_error when the
// value does not fit. Sums and differences are exact. roundedToCents() settles an amount in
// whole cents, half away from zero, the rounding every money text shows. Products and
// shares (a rate times a time, a total with its tax, a part of a tab) go through mulDiv(),
// which names its rounding and its step at every call.
class Currency
{
public:
    static constexpr std::int64_t kScale = 10000;

    // How a result that falls between two steps is settled.
    enum class Rounding {
        HalfAwayFromZero, // 0.125 -> 0.13, -0.125 -> -0.13: what a customer is charged
        HalfToEven,       // 0.125 -> 0.12, 0.135 -> 0.14: many small steps do not drift
        TowardZero,       // any remainder is dropped
        AwayFromZero,     // any remainder takes the next step
    };
    // The grain a result is rounded to, in ten-thousandths. Any positive count is a step:
    // Step{500} rounds to nickels.
    enum class Step : std::int64_t { TenThousandth = 1, Cent = 100, Whole = 10000 };

    constexpr Currency() = default;

    static constexpr Currency fromUnits(std::int64_t tenThousandths)
    {
        Currency c;
        c.m_units = tenThousandths;
        return c;
    }
    static constexpr Currency fromCents(std::int64_t cents) { return fromUnits(cents * 100); }
    static constexpr Currency fromWhole(std::int64_t whole) { return fromUnits(whole * kScale); }
    static Currency roundFromDouble(double value);
    // a x b / c, worked out exactly (the product is held in 128 bits, so nothing is lost
    // before the one rounding) and rounded to a whole number of steps as `rounding` says.
    // The sign of the result is the sign of the exact quotient. Throws std::domain_error
    // when c is 0 or the step is not positive, and std::range_error when the result does
    // not fit.
    static Currency mulDiv(Currency a, std::int64_t b, std::int64_t c, Rounding rounding,
                           Step step);

    constexpr std::int64_t units() const { return m_units; }
    double toDouble() const { return static_cast<double>(m_units) / kScale; }
    constexpr bool isZero() const { return m_units == 0; }
    // Whole cents, half away from zero: 0.125 -> 0.13, -0.125 -> -0.13.
    constexpr std::int64_t cents() const
    {
        constexpr std::int64_t kUnitsPerCent = kScale / 100;
        const std::int64_t whole = m_units / kUnitsPerCent;
        const std::int64_t rest = m_units % kUnitsPerCent; // same sign as m_units
        if ((rest < 0 ? -rest : rest) * 2 >= kUnitsPerCent)
            return whole + (m_units < 0 ? -1 : 1);
        return whole;
    }
    constexpr Currency roundedToCents() const { return fromCents(cents()); }

    constexpr Currency operator+(Currency o) const { return fromUnits(m_units + o.m_units); }
    constexpr Currency operator-(Currency o) const { return fromUnits(m_units - o.m_units); }
    constexpr Currency operator-() const { return fromUnits(-m_units); }
    constexpr Currency operator*(std::int64_t n) const { return fromUnits(m_units * n); }
    constexpr Currency& operator+=(Currency o) { m_units += o.m_units; return *this; }
    constexpr Currency& operator-=(Currency o) { m_units -= o.m_units; return *this; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    std::int64_t m_units = 0;
};

Q_DECLARE_METATYPE(Currency)
