#include "timekeeping/resettables.h"

#include "data/database.h"
#include "data/transaction.h"

void resetTables(Database& db)
{
    Transaction t(db);
    // Lines of a sale in progress carry table 0 and stay.
    db.write(QStringLiteral("DELETE FROM tblOpenOrders WHERE \"table\" > 0"));
    db.write(QStringLiteral("DELETE FROM tblPlayer"));
    db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 0, playersInactive = 0, "
                            "alarmset = 0, costAlarmSet = 0, timeLimitAlarmSet = 0, "
                            "timeLimitAlarm = 0"));
    t.commit();
}
