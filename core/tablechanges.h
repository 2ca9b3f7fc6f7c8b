#pragma once

#include <QList>
#include <QObject>

class QWidget;
struct Services;

// What a change of tables does to the running table time, and so to the summary.
enum class Repricing {
    None,      // a player added: the views redraw, the summary waits for its next rebuild
    Now,       // a sign-in, a pause or a resume: the whole floor is priced again now
    AfterSale, // a posted sale: priced again now, the next automatic rebuild an interval later
};

// Announces that tables of the floor changed, once the rule that changed them has committed,
// so no action redraws each view by hand. The floor and the status panel follow
// tablesChanged; the summary follows pricingChanged, which comes after it.
//
// A follower of tablesChanged only reads and redraws: it opens no box and no transaction,
// and no timer tick runs while it does. The summary's rebuild, which writes (the accrual)
// and may ask (the alarms), follows pricingChanged, when every view already shows the change.
class TableChanges : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // What the other desks' changes of the reservations wait under while this desk is busy.
    const QObject& reservationsKey() const { return m_reservationsKey; }

signals:
    // tableNo 0: any table may have changed.
    void tablesChanged(int tableNo);
    void pricingChanged(bool afterSale);
    // Last of an announcement made at this desk, never of another desk's change: the tables
    // this desk's action changed (0: any).
    void announcedHere(const QList<int>& tableNos);
    // The reservations, the league nights or the waiting list changed, here or at another
    // desk. Its followers only read and redraw.
    void reservationsChanged();

private:
    QObject m_reservationsKey;
};

// Announces a change of these tables (0: of any table) through services.changes: each
// table to the views, then the repricing once. Never with a transaction open: rules announce
// after they commit.
void announceTablesChanged(Services& services, const QList<int>& tableNos,
                           Repricing repricing);

// Announces that the reservations, the league nights or the waiting list changed, once the
// rule has committed; on the shared server the other desks are told too.
void announceReservationsChanged(Services& services);

// A follower that could not read what it shows: the "Database Error" box over parent comes
// once the announcement is over, since a follower opens no box itself.
void reportAfterAnnouncement(Services& services, QWidget* parent, const QString& text);

// On the shared server: every change this desk announces is told to the other desks, and
// what they tell makes this desk's floor and summary follow (tablesChanged(0), then a
// repricing) as soon as no box or transaction is open here. Does nothing on the file.
void followOtherDesks(Services& services);
