/*
 * Collects the numbers in use, draws at random until one is free and, failing that, walks up from
 * 0; nothing is written, so the caller must hold the number it gets.
 */
#include "sale/purchaseid.h"

#include <cmath>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(purchaseid)
};

} // namespace

qint32 drawPurchaseID(Database& db, const std::function<double()>& nextFraction,
                      const QSet<qint32>& heldElsewhere)
{
    QSet<qint32> taken = heldElsewhere;
    {
        QSqlQuery q = db.read(QStringLiteral("SELECT DISTINCT lineItemID FROM tblOpenOrders"));
        while (q.next())
            taken.insert(q.value(0).toInt());
    }
    // Random draws find a free number quickly unless nearly all are taken; then walk.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        // A fraction of 0.999999 gives 99999.9 and so 100000; truncating would never reach the top
        // number.
        const auto id = static_cast<qint32>(std::nearbyint(nextFraction() * kLargestPurchaseID));
        if (!taken.contains(id))
            return id;
    }
    // Ends the search for certain: the lowest free number, or proof that none is left.
    for (qint32 id = 0; id <= kLargestPurchaseID; ++id) {
        if (!taken.contains(id))
            return id;
    }
    throw DbError(Texts::tr("Every purchase ID is in use by a sale in progress."));
}

qint32 drawPurchaseID(Database& db, const Clock& clock, const QSet<qint32>& heldElsewhere)
{
    // Draws within the same millisecond repeat the same sequence, so only the taken set keeps
    // their numbers apart.
    QRandomGenerator generator(static_cast<quint32>(clock.now().toMSecsSinceEpoch()));
    return drawPurchaseID(db, [&generator] { return generator.generateDouble(); },
                          heldElsewhere);
}
