#include "data/currency.h"

#include <cfenv>
#include <cmath>
#include <limits>
#include <stdexcept>

Currency Currency::roundFromDouble(double value)
{
    const double scaled = value * static_cast<double>(kScale);
    // 2^63 itself is out of range; anything at or past it (or NaN) does not fit.
    if (!(std::fabs(scaled) < 9.2233720368547758e18))
        throw std::range_error("amount out of range");
    // nearbyint follows the current rounding mode; the program never changes it from
    // round-to-nearest-even, but say so here rather than rely on it silently.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    return fromUnits(static_cast<std::int64_t>(rounded));
}

Currency Currency::mulDiv(Currency a, std::int64_t b, std::int64_t c, Rounding rounding,
                          Step step)
{
    const auto grain = static_cast<std::int64_t>(step);
    if (c == 0)
        throw std::domain_error("division by zero");
    if (grain <= 0)
        throw std::domain_error("rounding step must be positive");
    // Work on magnitudes and put the sign back at the end, so every mode is symmetric
    // around zero as its name says.
    __int128 numerator = static_cast<__int128>(a.units()) * b;
    __int128 denominator = static_cast<__int128>(c) * grain;
    const bool negative = (numerator < 0) != (denominator < 0) && numerator != 0;
    if (numerator < 0)
        numerator = -numerator;
    if (denominator < 0)
        denominator = -denominator;
    __int128 steps = numerator / denominator;
    const __int128 rest = numerator % denominator;
    bool up = false;
    switch (rounding) {
    case Rounding::HalfAwayFromZero:
        up = 2 * rest >= denominator;
        break;
    case Rounding::HalfToEven:
        up = 2 * rest > denominator || (2 * rest == denominator && steps % 2 != 0);
        break;
    case Rounding::TowardZero:
        break;
    case Rounding::AwayFromZero:
        up = rest != 0;
        break;
    }
    if (up)
        ++steps;
    const __int128 units = steps * grain;
    constexpr __int128 kMax = std::numeric_limits<std::int64_t>::max();
    if (units > kMax)
        throw std::range_error("amount out of range");
    return fromUnits(static_cast<std::int64_t>(negative ? -units : units));
}
