/*
 * Picks the name afresh on each call; a variable of only blanks counts as unset.
 */
#include "data/workstationname.h"

#include <QSysInfo>

QString thisWorkstationName()
{
    const QString named = qEnvironmentVariable("TAVORO_WORKSTATION").trimmed();
    return named.isEmpty() ? QSysInfo::machineHostName() : named;
}
