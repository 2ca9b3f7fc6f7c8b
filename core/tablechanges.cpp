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

// What a desk tells the others when the reservations or the waiting list changed.
const QString kReservationsWord = QStringLiteral("reservations");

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
    emit services.changes.announcedHere(tableNos);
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

void announceReservationsChanged(Services& services)
{
    Q_ASSERT(!services.db.inTransaction());
    emit services.changes.reservationsChanged();
    try {
        services.db.notifyOthers(kReservationsWord);
    } catch (const DbError&) {
        // The others see the change when they next read the reservations.
    }
}

void followOtherDesks(Services& services)
{
    services.db.listenToOthers([&services](const QString& word) {
        if (word == kReservationsWord) {
            services.ticks.run(&services.changes.reservationsKey(),
                               [&services] { emit services.changes.reservationsChanged(); });
            return;
        }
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
