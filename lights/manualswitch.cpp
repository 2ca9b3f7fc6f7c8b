/*
 * Leads the operator through switching one table's light by hand: find the light, authorize, ask
 * for a reason, store, announce. Each step can end the whole thing, and nothing is stored before
 * the last question is answered. The switch itself is a change of the wanted state made by
 * switchLightByHand.
 */
#include "lights/manualswitch.h"

#include <QCoreApplication>

#include "core/services.h"
#include "core/tablechanges.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "lights/lightstate.h"
#include "staff/authorization.h"
#include "ui/dialogs.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ManualSwitch)
};

} // namespace

void switchLightAt(Services& services, QWidget* parent, int tableNo)
{
    std::optional<TableLightState> light;
    try {
        for (const TableLightState& s : readTableLights(services.db))
            if (s.tableNo == tableNo)
                light = s;
    } catch (const DbError& e) {
        services.dialogs.critical(parent, e.text(), Texts::tr("Database Error"));
        return;
    }
    // Asked before the login, so nobody has to identify themselves for a table that has no light.
    if (!light) {
        services.dialogs.inform(parent, Texts::tr("Table %1 has no light set up.").arg(tableNo),
                                Texts::tr("Switch Light"));
        return;
    }
    const Access access = authorize(services, parent, Right::tableManagement);
    if (!access)
        return;
    // Turns round the wanted state, not the confirmed one. It is settled before the question is
    // put, so what gets stored is what the operator was asked about.
    const bool on = !light->wanted;
    const QString reason =
        services.dialogs
            .input(parent,
                   on ? Texts::tr("Why is table %1's light switched on?").arg(tableNo)
                      : Texts::tr("Why is table %1's light switched off?").arg(tableNo),
                   Texts::tr("Switch Light"))
            .trimmed();
    if (reason.isEmpty()) {
        services.dialogs.inform(parent, Texts::tr("Nothing was switched: a reason is needed."),
                                Texts::tr("Switch Light"));
        return;
    }
    try {
        switchLightByHand(services.db, AuditStamp{services.clock.now(), access.empid}, tableNo, on,
                          reason.left(200));
    } catch (const DbError& e) {
        services.dialogs.critical(parent, e.text(), Texts::tr("Database Error"));
        return;
    }
    // Reached only once the change is stored, so listeners that read the table again find the new
    // state.
    announceTablesChanged(services, {tableNo}, Repricing::None);
}
