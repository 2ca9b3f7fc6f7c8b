#pragma once

#include <compare>
#include <cstdint>

#include <QMetaType>

// Money: a 64-bit count of ten-thousandths (12.50 is 125000).
// There is no implicit conversion from double. roundFromDouble() is the one way in from
// floating point: it scales by 10000 in double precision and rounds that to the nearest
// integer, ties to even (0.00125 becomes 0.0012). It throws std::range_error when the
// value does not fit. Sums and differences are exact. roundedToCents() settles an amount in
// whole cents, half away from zero, the rounding every money text shows.
class Currency
{
public:
    static constexpr std::int64_t kScale = 10000;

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
