#include "core/tablechanges.h"

#include "core/services.h"
#include "data/database.h"
#include "ui/tickgate.h"

void announceTablesChanged(Services& services, const QList<int>& tableNos,
                           Repricing repricing)
{
    Q_ASSERT(!services.db.inTransaction());
    {
        TickGate::BusyScope redrawing(&services.ticks);
        for (const int tableNo : tableNos)
            emit services.changes.tablesChanged(tableNo);
    }
    if (repricing != Repricing::None)
        emit services.changes.pricingChanged(repricing == Repricing::AfterSale);
}
