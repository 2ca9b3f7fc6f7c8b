#include "data/upgrades.h"

#include "data/schema.h"

namespace {

const QList<SchemaUpgrade>* g_replaced = nullptr;

} // namespace

const QList<SchemaUpgrade>& schemaUpgrades()
{
    static const QList<SchemaUpgrade> steps = {
        // Version 1 is the first schema; steps 2, 3, ... follow here.
    };
    return g_replaced ? *g_replaced : steps;
}

int upgradeTargetVersion()
{
    if (g_replaced && !g_replaced->isEmpty())
        return g_replaced->last().toVersion;
    return kSchemaVersion;
}

ScopedUpgradeSteps::ScopedUpgradeSteps(QList<SchemaUpgrade> steps) : m_steps(std::move(steps))
{
    g_replaced = &m_steps;
}

ScopedUpgradeSteps::~ScopedUpgradeSteps()
{
    g_replaced = nullptr;
}
