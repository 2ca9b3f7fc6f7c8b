#include "data/upgrades.h"

const QList<SchemaUpgrade>& schemaUpgrades()
{
    static const QList<SchemaUpgrade> steps = {
        // Version 1 is the first schema; steps 2, 3, ... follow here.
    };
    return steps;
}
