#include "data/currency.h"

#include <cfenv>
#include <cmath>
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
