/*
 * Applies changes of rates while tables are being played. Each change runs in one transaction that
 * closes the running intervals, stores the change and reprices the open steps, all at the stamp's
 * moment.
 */
#include "tabletime/rateperiodchanges.h"

#include <functional>

#include "data/audit.h"
#include "data/transaction.h"
#include "tabletime/accrual.h"
#include "tabletime/chargesteps.h"
#include "tabletime/rateperiodstore.h"
#include "tabletime/tablerates.h"

namespace {

const QString kChanged = QStringLiteral("Rate periods changed");

// Closing must come before change(): afterwards the time already played would be priced by the new
// rules.
void changeNow(Database& db, const AuditStamp& stamp, const std::function<void()>& change)
{
    Transaction tx(db);
    closeEveryRunningInterval(db, stamp.at, kChanged);
    change();
    repriceEveryOpenStep(db, stamp.at);
    tx.commit();
}

} // namespace

qint64 saveRatePeriodNow(Database& db, const AuditStamp& stamp, const RatePeriod& period)
{
    qint64 id = 0;
    // The id is set inside the transaction but returned only after the commit; an exception passes
    // on without one.
    changeNow(db, stamp, [&] { id = storeRatePeriod(db, stamp, period); });
    return id;
}

void removeRatePeriodNow(Database& db, const AuditStamp& stamp, qint64 id)
{
    changeNow(db, stamp, [&] { removeRatePeriod(db, stamp, id); });
}

void moveRatePeriodNow(Database& db, const AuditStamp& stamp, qint64 id, int step)
{
    changeNow(db, stamp, [&] { moveRatePeriod(db, stamp, id, step); });
}

bool changeTableRatesNow(Database& db, const AuditStamp& stamp, int tableNo,
                         const TableRates& rates)
{
    Transaction tx(db);
    closeRunningIntervals(db, tableNo, stamp.at);
    // Returning before the commit keeps the intervals closed above from being stored.
    if (!storeTableRates(db, stamp, tableNo, rates))
        return false;
    repriceOpenSteps(db, tableNo, stamp.at);
    tx.commit();
    return true;
}
