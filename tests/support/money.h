#pragma once

#include "data/currency.h"

// An amount as a test writes it, a number of dollars: 12.5 is $12.50 (rounded half to even
// to four decimals, as every conversion from double is).
inline Currency money(double amount)
{
    return Currency::roundFromDouble(amount);
}
