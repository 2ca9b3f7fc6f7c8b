/*
 * Lets two desks act on one PostgreSQL database at the same time and checks that the stored rows
 * still agree. An OtherDesk runs its action on a thread with a connection of its own; runHeldRace
 * holds desk A's transaction open until B is seen waiting for a lock or the wait gives up, then
 * commits and collects both outcomes. hallProblems can be run afterwards and returns one line for
 * each row that contradicts another, or an empty string.
 */
#include "tests/support/racingdesks.h"

#include <chrono>

#include <QSqlQuery>
#include <QSqlRecord>

#include "data/database.h"
#include "data/dberror.h"
#include "data/transaction.h"

OtherDesk::OtherDesk(const ServerConfig& hall, std::function<void(Database&)> action)
{
    // The connection is opened inside the thread because a Qt SQL connection may be used only by
    // the thread that created it. An exception leaving a std::thread ends the process, so a
    // DbError is kept as text for finish() to return.
    m_thread = std::thread([this, hall, action = std::move(action)] {
        try {
            auto opened = Database::openServer(hall);
            if (!opened.db)
                m_error = opened.problem;
            else
                action(*opened.db);
        } catch (const DbError& e) {
            m_error = e.text();
        }
        // Set after success and after a caught error alike, so waitsForLock stops polling once
        // this desk has ended without blocking.
        m_done = true;
    });
}

// Destroying a std::thread that is still joinable terminates the program. After finish() it no
// longer is, and nothing happens here.
OtherDesk::~OtherDesk()
{
    if (m_thread.joinable())
        m_thread.join();
}

// Polls the server every 10 ms for up to five seconds and returns true at the first sight of a
// session waiting for a lock. It counts sessions of the whole database, not this desk's alone, so
// no other work should run there meanwhile. False means that the desk finished first or the time
// ran out.
bool OtherDesk::waitsForLock(Database& watcher) const
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m_done && std::chrono::steady_clock::now() < until) {
        QSqlQuery q = watcher.read(QStringLiteral(
            "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
            "AND wait_event_type = 'Lock'"));
        if (q.next() && q.value(0).toInt() > 0)
            return true;
        q.finish();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

QString OtherDesk::finish()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_error;
}

HeldRace runHeldRace(const ServerConfig& hall, Database& deskA, Database& watcher,
                     const std::function<QString(Database&)>& atA,
                     const std::function<QString(Database&)>& atB)
{
    HeldRace race;
    // Opened before A acts, so the locks A's writes take are held until the commit below.
    Transaction held(deskA);
    race.outcomeA = atA(deskA);
    OtherDesk b(hall, [&](Database& db) { race.outcomeB = atB(db); });
    race.bWaited = b.waitsForLock(watcher);
    // Has to come before finish(): B may be waiting for A's locks, and joining it while they are
    // held would never return. outcomeB is written on B's thread and is complete once finish() has
    // joined it.
    held.commit();
    race.errorB = b.finish();
    return race;
}

namespace {

// Appends one line for each row the query returns, so a query that selects only contradictions
// adds nothing when there are none.
void listRows(Database& db, const QString& sql, const QString& what, QString& out)
{
    QSqlQuery q = db.read(sql);
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i).toString();
        out += what + QStringLiteral(": ") + values.join(QStringLiteral(", ")) + u'\n';
    }
}

} // namespace

QString hallProblems(Database& db)
{
    QString out;
    // Prints the stored counts before the counted ones: table 3 with playersActive 2 but one
    // active player and none paused gives "3, 2, 0, 1, 0".
    listRows(db, QStringLiteral(
                     "SELECT t.tableNo, t.playersActive, t.playersInactive, "
                     "(SELECT count(*) FROM tblPlayer p WHERE p.tableNo = t.tableNo AND "
                     "p.active <> 0), (SELECT count(*) FROM tblPlayer p WHERE p.tableNo = "
                     "t.tableNo AND p.active = 0) FROM tblPoolTable t WHERE t.playersActive <> "
                     "(SELECT count(*) FROM tblPlayer p WHERE p.tableNo = t.tableNo AND "
                     "p.active <> 0) OR t.playersInactive <> (SELECT count(*) FROM tblPlayer p "
                     "WHERE p.tableNo = t.tableNo AND p.active = 0) ORDER BY t.tableNo"),
             QStringLiteral("table counts against its players (active, paused)"), out);
    listRows(db, QStringLiteral("SELECT p.tableNo, p.playerNo FROM tblPlayer p WHERE NOT "
                                "EXISTS (SELECT 1 FROM tblPoolTable t WHERE t.tableNo = "
                                "p.tableNo) ORDER BY p.tableNo, p.playerNo"),
             QStringLiteral("player without his table"), out);
    // Only orders with a table number above zero need a player; the others are passed over.
    listRows(db, QStringLiteral("SELECT o.\"table\", o.player, o.itemID FROM tblOpenOrders o "
                                "WHERE o.\"table\" > 0 AND NOT EXISTS (SELECT 1 FROM tblPlayer "
                                "p WHERE p.tableNo = o.\"table\" AND p.playerNo = o.player) "
                                "ORDER BY o.recordNumber"),
             QStringLiteral("open order without its player"), out);
    listRows(db, QStringLiteral("SELECT s.tableNo, s.playerNo, s.stepNo FROM tblPlayerStep s "
                                "WHERE NOT EXISTS (SELECT 1 FROM tblPlayer p WHERE p.tableNo = "
                                "s.tableNo AND p.playerNo = s.playerNo) "
                                "ORDER BY s.tableNo, s.playerNo, s.stepNo"),
             QStringLiteral("charge step without its player"), out);
    // An open step (an active player's last, begun at his timeActive) is stored as it
    // began: what it billed since is his intervalBilled.
    const QString steps = QStringLiteral(
        "(SELECT COALESCE(SUM(s.amount), 0) FROM tblPlayerStep s WHERE s.tableNo = p.tableNo "
        "AND s.playerNo = p.playerNo) + CASE WHEN p.active <> 0 AND EXISTS (SELECT 1 FROM "
        "tblPlayerStep o WHERE o.tableNo = p.tableNo AND o.playerNo = p.playerNo AND "
        "o.fromTime IS p.timeActive AND o.stepNo = (SELECT MAX(x.stepNo) FROM tblPlayerStep x "
        "WHERE x.tableNo = p.tableNo AND x.playerNo = p.playerNo)) THEN p.intervalBilled "
        "ELSE 0 END");
    // The same sum is both shown and compared. Closed steps of 40000 and an open one with
    // intervalBilled 10000 call for a cost of 50000; a player without steps must have cost 0.
    listRows(db, QStringLiteral("SELECT p.tableNo, p.playerNo, p.playerTableCost, ") + steps
                     + QStringLiteral(" FROM tblPlayer p WHERE p.playerTableCost <> ") + steps
                     + QStringLiteral(" ORDER BY p.tableNo, p.playerNo"),
             QStringLiteral("player's cost against his charge steps"), out);
    // Change is taken off what was paid: a cash sale with 20000 handed over and 5000 returned must
    // have raised the till by 15000. startingCash is on neither side of the comparison.
    listRows(db, QStringLiteral(
                     "SELECT t.empid, t.currentCash + t.currentCheck + t.currentCredit, "
                     "(SELECT COALESCE(SUM(x.amountPaidCash - x.\"Change\" + x.amountPaidCheck "
                     "+ x.amountPaidCredit), 0) FROM tblTransaction x WHERE x.empid = t.empid) "
                     "FROM tblTill t WHERE t.currentCash + t.currentCheck + t.currentCredit <> "
                     "(SELECT COALESCE(SUM(x.amountPaidCash - x.\"Change\" + x.amountPaidCheck "
                     "+ x.amountPaidCredit), 0) FROM tblTransaction x WHERE x.empid = t.empid) "
                     "ORDER BY t.empid"),
             QStringLiteral("till against its sales"), out);
    return out;
}
