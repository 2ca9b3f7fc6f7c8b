#include "core/tablechanges.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "core/services.h"
#include "data/database.h"
#include "data/dberror.h"
#include "ui/dialogs.h"
#include "ui/tickgate.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tablechanges)
};

} // namespace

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
    if (services.db.engine() == Database::Engine::Server) {
        QStringList tables;
        for (const int tableNo : tableNos)
            tables << QString::number(tableNo);
        try {
            services.db.notifyOthers(QStringLiteral("tables ") + tables.join(u','));
        } catch (const DbError&) {
            // The others see the change at their next minute's rebuild.
        }
    }
}

void followOtherDesks(Services& services)
{
    services.db.listenToOthers([&services](const QString&) {
        // Coalesced: changes told while this desk is busy are followed once, for every table.
        services.ticks.run(&services.changes, [&services] {
            {
                TickGate::BusyScope redrawing(&services.ticks);
                emit services.changes.tablesChanged(0);
            }
            emit services.changes.pricingChanged(false);
        });
    });
}

void reportAfterAnnouncement(Services& services, QWidget* parent, const QString& text)
{
    QMetaObject::invokeMethod(
        parent,
        [&services, owner = QPointer<QWidget>(parent), text] {
            services.dialogs.critical(owner, text, Texts::tr("Database Error"));
        },
        Qt::QueuedConnection);
}
