#pragma once

#include <QList>
#include <QObject>
#include <QSet>

class QWidget;
struct Services;

// When an action at this desk leaves a table free (its last player sold, Reset Tables, its
// players moved away), the desk offers the table to the first party on the waiting list that
// fits: "Table 3 is free. Seat Smith (4)? (Y/N)"; Yes seats the party there as seating from
// the list does. The tables one action frees are offered in table order, each once, until the
// operator answers No. A table another desk frees is offered there, not here.
class TableOffers : public QObject
{
    Q_OBJECT
public:
    TableOffers(Services& services, QWidget& desk);

    // Reads which tables are busy now: what the next action here is compared with.
    void takeStock();

private:
    void followHere(const QList<int>& tableNos);
    void offerFreedTables();

    Services& m_services;
    QWidget& m_desk;
    QSet<int> m_busy;
    QList<int> m_freed; // waiting to be offered, ascending
    bool m_stockPending = false;
};
