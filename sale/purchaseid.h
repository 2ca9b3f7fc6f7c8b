#pragma once

#include <functional>

#include <QSet>

class Clock;
class Database;

// A purchase ID is a number from 0 to 100000 keying a sale's lines in tblOpenOrders. It is
// drawn at random and never one that a tblOpenOrders row already carries or that another
// open sale screen holds (such a screen may not have written a row yet).
inline constexpr qint32 kLargestPurchaseID = 100000;

// nextFraction gives uniformly distributed fractions in [0, 1); each is scaled to 0..100000
// and rounded to the nearest whole number, ties to even.
qint32 drawPurchaseID(Database& db, const std::function<double()>& nextFraction,
                      const QSet<qint32>& heldElsewhere);
// The same with a pseudo-random generator seeded from the clock.
qint32 drawPurchaseID(Database& db, const Clock& clock, const QSet<qint32>& heldElsewhere);
