// Two desks of one hall acting on the same tables at the same moment: desk A's action is
// held open at the point of the race, desk B's runs into it, and A commits once B waits.
// B must then act on what A left (or be refused), and the hall must be whole: every table's
// counts its players' rows, no player or charge step without its table or player, every
// till the sum of its sales, and no table time charged twice.
#include <gtest/gtest.h>

#include <functional>

#include <QSqlQuery>
#include <QSqlRecord>

#include "data/clock.h"
#include "data/audit.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "sale/pendinglines.h"
#include "sale/openorders.h"
#include "sale/payment.h"
#include "sale/posting.h"
#include "sale/tabletime.h"
#include "layout/layoutstore.h"
#include "floor/moveplayers.h"
#include "tabletime/accrual.h"
#include "floor/resettables.h"
#include "floor/signin.h"
#include "floor/signout.h"
#include "tests/support/qtprinters.h"
#include "tests/support/racingdesks.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"
#include "tests/support/testserver.h"

namespace {

const QDateTime kSignedIn(QDate(2026, 12, 24), QTime(18, 0));
// Forty minutes after the sign-in, so there is table time to sell when the desks meet.
const QDateTime kRace(QDate(2026, 12, 24), QTime(18, 40));
constexpr int kTables = 8;

// Runs once, while the database is created. The cola's opening stock of 5 and the eight tables are
// what the races below count from.
void seedHall(Database& db)
{
    db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
    for (int t = 1; t <= kTables; ++t)
        fixturePoolTable(db, t, {8.0, 9.0, 10.5});
    fixtureTill(db, QStringLiteral("A"));
    fixtureTill(db, QStringLiteral("B"));
    fixtureItem(db, QStringLiteral("CK"), QStringLiteral("Cola"), Currency::fromWhole(2), 5);
}

// A sale of colas at the desk of this till, paid exactly.
SaleToPost colas(Database& db, const QString& till, qint32 purchase, int count)
{
    // The line is written to the database at once, under its purchase number; only the returned
    // sale waits for the race. The desks use purchases 1 and 2, so their lines do not mix.
    addItemLine(db, purchase, QStringLiteral("CK"), count, Currency::fromWhole(2) * count, till);
    SaleToPost s;
    s.purchaseID = purchase;
    s.till = till;
    s.saleTotal = Currency::fromWhole(2) * count;
    s.paid[PaymentMethod::Cash] = s.saleTotal;
    return s;
}

QList<PlayerEntry> party(int players)
{
    QList<PlayerEntry> entries;
    for (int i = 1; i <= players; ++i)
        entries.append({QString(), QStringLiteral("Guest %1").arg(i)});
    return entries;
}

// Tables 1 to 3 are in play from 18:00: two players at 1, one at 2, two at 3.
void floorInPlay(Database& db)
{
    // Three tables and five players in all, the numbers that the reset, sale and move races expect
    // to find or to see reduced.
    ManualClock clock(kSignedIn);
    for (auto [table, players] : {std::pair{1, 2}, {2, 1}, {3, 2}})
        ASSERT_EQ(signInTable(db, clock, table, party(players), PendingAlarm()),
                  SignInOutcome::Stored);
}

// A sale of table 3's time (player 0: the whole table), handed over at the race's moment,
// paid exactly in cash into the desk's till.
SaleToPost saleOfTime(Database& db, const QString& till, qint32 purchase, qint16 player)
{
    // A single player's hand-off is dereferenced unchecked, so the player must still be at table 3
    // when this is called. That is why it belongs in a race's before step and not in the race
    // itself.
    const HandOff h = player == 0 ? wholeTableHandOff(db, kRace, 3)
                                  : *playerHandOff(db, kRace, 3, player);
    // Both desks' sales are prepared over desk A's connection; only the till and the purchase
    // number make one of them desk B's.
    const BroughtIn in = bringInTableTime(db, purchase, till, 3, player, h.tableCost);
    SaleToPost s;
    s.purchaseID = purchase;
    s.till = till;
    s.saleTotal = saleTotalFor(in.subTotal, 0.0);
    s.paid[PaymentMethod::Cash] = s.saleTotal;
    s.tableTimeIncluded = true;
    s.saleTable = 3;
    s.salePlayer = player;
    // The sale carries the players as they stood at the hand-off, so posting can be tried after
    // the other desk has changed the table.
    s.salePlayers = h.players;
    return s;
}

QString outcomeText(PostedSale::Outcome o)
{
    // There is no default case, so a compiler can warn when an outcome is added. A value outside
    // the list gives an empty text, which matches no race's expected outcome.
    switch (o) {
    case PostedSale::Outcome::Posted: return QStringLiteral("posted");
    case PostedSale::Outcome::TimeGone: return QStringLiteral("time gone");
    case PostedSale::Outcome::TillMissing: return QStringLiteral("till missing");
    case PostedSale::Outcome::TillElsewhere: return QStringLiteral("till elsewhere");
    case PostedSale::Outcome::NoLines: return QStringLiteral("no lines");
    case PostedSale::Outcome::TotalChanged: return QStringLiteral("total changed");
    case PostedSale::Outcome::TabChanged: return QStringLiteral("tab changed");
    }
    return QString();
}

QString signInText(SignInOutcome o)
{
    switch (o) {
    case SignInOutcome::Stored: return QStringLiteral("stored");
    case SignInOutcome::TableMissing: return QStringLiteral("table missing");
    case SignInOutcome::TableOccupied: return QStringLiteral("table occupied");
    }
    return QString();
}

QString moveText(const MoveOutcome& m)
{
    if (!m.moved)
        return m.refusal;
    // Each pair is a player's number before and after the move: player 1 who becomes player 2 at
    // the new table reads as "1->2".
    QStringList numbers;
    for (const auto& [before, after] : m.numbers)
        numbers << QStringLiteral("%1->%2").arg(before).arg(after);
    return QStringLiteral("moved ") + numbers.join(u' ');
}

QString removeText(RemoveTableOutcome o)
{
    switch (o) {
    case RemoveTableOutcome::Removed: return QStringLiteral("removed");
    case RemoveTableOutcome::NotFound: return QStringLiteral("not found");
    case RemoveTableOutcome::Active: return QStringLiteral("in use");
    case RemoveTableOutcome::HasOpenOrders: return QStringLiteral("open orders");
    case RemoveTableOutcome::FloorChanged: return QStringLiteral("floor changed");
    }
    return QString();
}

QString rows(Database& db, const QString& sql)
{
    // Columns are joined by commas and rows by spaces, with nothing escaped, so an item name's own
    // spaces look like row breaks. Two rows read "A,Table 3 Player 1 Table Time B,Table 3 Player 2
    // Table Time", and no rows give an empty text.
    QStringList out;
    QSqlQuery q = db.read(sql);
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i).toString();
        out << values.join(u',');
    }
    return out.join(u' ');
}

// Each sale's table time against the time handed over: a table-time line posted twice, or
// one posted after the time it sells was sold, shows as two lines of one player.
QString tableTimeLines(Database& db)
{
    // Sorted by till, so the expected text does not depend on which desk posted first.
    return rows(db, QStringLiteral("SELECT t.empid, l.itemID FROM tblLineItem l JOIN "
                                   "tblTransaction t ON t.transactionID = l.transactionID "
                                   "WHERE l.isTable <> 0 ORDER BY t.empid"));
}

// The open-order lines posted, by till: each tab charged once at most.
QString tabLines(Database& db)
{
    // This takes in every posted line that is not table time, so it tells of tabs only in races
    // that sell no other items.
    return rows(db, QStringLiteral("SELECT t.empid, l.itemID FROM tblLineItem l JOIN "
                                   "tblTransaction t ON t.transactionID = l.transactionID "
                                   "WHERE l.isTable = 0 ORDER BY t.empid"));
}

// The entries of kRaces fill these members by position. The steps before and after may be left
// empty and are then skipped, but atA and atB are needed in each race.
struct Race
{
    // Also becomes the name of the test, so it must be unique and hold no spaces or punctuation.
    const char* name;
    std::function<void(Database&)> before; // on the floor in play, at desk A
    // Desk A's action, held open; then desk B's, which runs into it. Each tells its outcome.
    std::function<QString(Database&)> atA;
    std::function<QString(Database&)> atB;
    // Compared word for word with what atA returns, as outcomeB is with atB.
    QString outcomeA;
    QString outcomeB;
    std::function<void(Database&)> after; // what else must hold once both have ended
};

// googletest finds this by its name and prints the race's name with a failure; without it the
// struct would be shown as raw bytes.
void PrintTo(const Race& r, std::ostream* os)
{
    *os << r.name;
}

// The clock stands at the moment the time was handed over, so no minutes pass between preparing a
// sale and posting it.
QString posting(Database& db, const SaleToPost& sale)
{
    ManualClock clock(kRace);
    return outcomeText(postSale(db, clock, sale).outcome);
}

// The sales each desk started from the floor before the race, kept for the race itself.
SaleToPost saleA;
// These stand outside the races because a race's functions are given only a database. A race that
// posts one of them must set it in its before step, or it would post what an earlier race left
// there.
SaleToPost saleB;

Race salesOfTable3(const char* name, qint16 playerA, qint16 playerB, const QString& outcomeB,
                   const QString& linesAfter)
{
    // The lambdas capture by value, since they run long after this function has returned and its
    // arguments are gone.
    return {name,
            [=](Database& db) {
                // Both sales take in their time before either is posted. With player 2 at both
                // desks, the same forty minutes sit in two sales, and only the posting can tell
                // that they were already sold.
                saleA = saleOfTime(db, QStringLiteral("A"), 1, playerA);
                saleB = saleOfTime(db, QStringLiteral("B"), 2, playerB);
            },
            [](Database& db) { return posting(db, saleA); },
            [](Database& db) { return posting(db, saleB); },
            QStringLiteral("posted"),
            outcomeB,
            [=](Database& db) { EXPECT_EQ(tableTimeLines(db), linesAfter); }};
}

QString movingAt(Database& db, int from, int player, int to)
{
    ManualClock clock(kRace);
    return moveText(movePlayers(db, clock, from, player, to));
}

QString signingIn(Database& db, int table, int players)
{
    ManualClock clock(kRace);
    return signInText(signInTable(db, clock, table, party(players), PendingAlarm()));
}

QString leavingOpen(Database& db, qint32 purchase, qint16 table, qint16 player)
{
    // The 3.00 is the price of the one X that the before step puts under this purchase.
    return leaveOrderOpen(db, purchase, table, player, Currency::fromWhole(3))
               ? QStringLiteral("left open")
               : QStringLiteral("no such player");
}

QString resetting(Database& db)
{
    ManualClock clock(kRace);
    resetTables(db, clock);
    // The text is fixed and tells only that the call came back; what the reset removed is read
    // from its audit rows.
    return QStringLiteral("reset");
}

QString accruing(Database& db)
{
    // Half a minute past the hand-off, so the accrual runs at a later time than the one the sale
    // was priced at.
    ManualClock clock(kRace.addSecs(30));
    accrueTableTime(db, clock);
    return QStringLiteral("accrued");
}

QString resetAudits(Database& db)
{
    return rows(db, QStringLiteral("SELECT detail FROM tblAudit WHERE action = 'Reset Tables' "
                                   "ORDER BY auditID"));
}

// Desk A is always the one held open, so a pair of actions is tried in both orders only by listing
// it twice with the desks changed over, as with a sale and a reset.
const Race kRaces[] = {
    salesOfTable3("TheSamePlayerSoldAtBothDesks", 2, 2, QStringLiteral("time gone"),
                  QStringLiteral("A,Table 3 Player 2 Table Time")),
    salesOfTable3("TheWholeTableAndOneOfItsPlayers", 0, 2, QStringLiteral("time gone"),
                  QStringLiteral("A,Table 3 Table Time")),
    salesOfTable3("OnePlayerAndThenTheWholeTable", 2, 0, QStringLiteral("time gone"),
                  QStringLiteral("A,Table 3 Player 2 Table Time")),
    salesOfTable3("TwoPlayersOfOneTableEachAtADesk", 1, 2, QStringLiteral("posted"),
                  QStringLiteral("A,Table 3 Player 1 Table Time B,Table 3 Player 2 Table Time")),
    {"TwoSalesOfOneStockedItem", [](Database& db) {
         // Each sale takes two colas from a stock of five: 5 - 2 - 2 leaves 1. A desk that wrote
         // back a count it had read before the other's commit would leave 3.
         saleA = colas(db, QStringLiteral("A"), 1, 2);
         saleB = colas(db, QStringLiteral("B"), 2, 2);
     },
     [](Database& db) { return posting(db, saleA); },
     [](Database& db) { return posting(db, saleB); }, QStringLiteral("posted"),
     QStringLiteral("posted"),
     [](Database& db) { EXPECT_EQ(stockOf(db, QStringLiteral("CK")), 1); }},
    {"ASaleWhileTheMinutesAccrualRuns", [](Database& db) {
         // Sold as of 18:40 and posted after an accrual at 18:40:30: the later accrual must not
         // make the time count as gone.
         saleB = saleOfTime(db, QStringLiteral("B"), 2, 2);
     },
     accruing, [](Database& db) { return posting(db, saleB); }, QStringLiteral("accrued"),
     QStringLiteral("posted"), {}},
    {"TheMinutesAccrualWhileASaleIsPosted", [](Database& db) {
         // The other order. It has no after step, so the check of the whole hall has to show any
         // step left behind without its player.
         saleA = saleOfTime(db, QStringLiteral("A"), 1, 2);
     },
     [](Database& db) { return posting(db, saleA); }, accruing, QStringLiteral("posted"),
     QStringLiteral("accrued"), {}},
    {"AnOrderLeftOpenForThePlayerBeingSold", [](Database& db) {
         saleA = saleOfTime(db, QStringLiteral("A"), 1, 2);
         // Purchase 9 is kept apart from the sales' 1 and 2. Its order has nobody to be left open
         // for once desk A has sold player 2.
         addItemLine(db, 9, QStringLiteral("X"), 1, Currency::fromWhole(3), QStringLiteral("B"));
     },
     [](Database& db) { return posting(db, saleA); },
     [](Database& db) { return leavingOpen(db, 9, 3, 2); }, QStringLiteral("posted"),
     QStringLiteral("no such player"), {}},
    {"ASaleOfThePlayerAnOrderIsLeftOpenFor", [](Database& db) {
         // The sale is prepared before the order is left open and knows nothing of it. Posting it
         // would sell the player and leave his tab behind, so it is refused and no table time is
         // posted.
         saleB = saleOfTime(db, QStringLiteral("B"), 2, 2);
         addItemLine(db, 9, QStringLiteral("X"), 1, Currency::fromWhole(3), QStringLiteral("A"));
     },
     [](Database& db) { return leavingOpen(db, 9, 3, 2); },
     [](Database& db) { return posting(db, saleB); }, QStringLiteral("left open"),
     QStringLiteral("tab changed"),
     [](Database& db) { EXPECT_EQ(tableTimeLines(db), QString()); }},
    {"ASaleStartedForThePlayerBeingSold", [](Database& db) {
         // The order must be on file before the sale is prepared, so that desk A's sale brings it
         // in and posts it. Desk B then finds 0 orders.
         fixtureOpenOrder(db, 0, QStringLiteral("X"), 1, Currency::fromWhole(3), 3, 2);
         saleA = saleOfTime(db, QStringLiteral("A"), 1, 2);
     },
     [](Database& db) { return posting(db, saleA); },
     [](Database& db) {
         const BroughtIn in = bringInTableTime(db, 2, QStringLiteral("B"), 3, 2,
                                               Currency::fromWhole(1));
         return QStringLiteral("%1 orders").arg(in.openOrders.size());
     },
     QStringLiteral("posted"), QStringLiteral("0 orders"),
     [](Database& db) { EXPECT_EQ(tabLines(db), QStringLiteral("A,X")); }},
    {"ASaleOfThePlayerWhoseTabIsTakenAtTheOtherDesk", [](Database& db) {
         fixtureOpenOrder(db, 0, QStringLiteral("X"), 1, Currency::fromWhole(3), 3, 2);
         // Desk B's sale has already brought in the tab when desk A takes it as well. Posting B's
         // sale regardless would charge for an order that now belongs to A's sale.
         saleB = saleOfTime(db, QStringLiteral("B"), 2, 2);
     },
     [](Database& db) {
         const BroughtIn in = bringInTableTime(db, 1, QStringLiteral("A"), 3, 2,
                                               Currency::fromWhole(1));
         return QStringLiteral("%1 orders").arg(in.openOrders.size());
     },
     [](Database& db) { return posting(db, saleB); }, QStringLiteral("1 orders"),
     QStringLiteral("tab changed"),
     [](Database& db) {
         EXPECT_EQ(tabLines(db), QString());
         // A single value also shows that X is on file once; a second row would add another value
         // after a space.
         EXPECT_EQ(rows(db, QStringLiteral("SELECT lineItemID FROM tblOpenOrders WHERE itemID "
                                           "= 'X'")),
                   QStringLiteral("1"));
     }},
    {"ResetWhileATableIsSignedIn", {}, [](Database& db) { return signingIn(db, 5, 3); },
     resetting, QStringLiteral("stored"), QStringLiteral("reset"),
     [](Database& db) {
         // The sign-in was committed first, so the reset must take it too: the 3 tables and 5
         // players in play plus table 5 with its 3 make 4 tables and 8 players.
         EXPECT_EQ(rowCount(db, QStringLiteral("tblPlayer")), 0);
         EXPECT_TRUE(resetAudits(db).contains(QStringLiteral("4 tables, 8 players")))
             << resetAudits(db).toStdString();
     }},
    {"ASignInWhileTheTablesAreReset", {}, resetting,
     [](Database& db) { return signingIn(db, 5, 3); }, QStringLiteral("reset"),
     QStringLiteral("stored"),
     [](Database& db) {
         // The five earlier players are gone and the three new ones stay: a sign-in that waited
         // for the reset must not be swept away by it.
         EXPECT_EQ(rows(db, QStringLiteral("SELECT tableNo, count(*) FROM tblPlayer GROUP BY "
                                           "tableNo")),
                   QStringLiteral("5,3"));
     }},
    {"ResetAtBothDesks", {}, resetting, resetting, QStringLiteral("reset"),
     QStringLiteral("reset"),
     [](Database& db) {
         // What the first reset removed is recorded once; the second found nothing.
         EXPECT_EQ(rows(db, QStringLiteral("SELECT count(*) FROM tblAudit WHERE action = "
                                           "'Reset Tables' AND detail LIKE '3 tables, 5 "
                                           "players%'")),
                   QStringLiteral("1"));
         EXPECT_EQ(rows(db, QStringLiteral("SELECT count(*) FROM tblAudit WHERE action = "
                                           "'Reset Tables' AND detail LIKE '0 tables, 0 "
                                           "players%'")),
                   QStringLiteral("1"));
     }},
    {"ResetWhileASaleIsPosted", [](Database& db) {
         saleA = saleOfTime(db, QStringLiteral("A"), 1, 2);
     },
     [](Database& db) { return posting(db, saleA); }, resetting, QStringLiteral("posted"),
     QStringLiteral("reset"),
     [](Database& db) {
         // The reset clears the floor but leaves the posted sale alone.
         EXPECT_EQ(tableTimeLines(db), QStringLiteral("A,Table 3 Player 2 Table Time"));
         // The sale took one of the five players. Table 3 still had its other player, so the reset
         // finds three tables and four players.
         EXPECT_TRUE(resetAudits(db).startsWith(QStringLiteral("3 tables, 4 players")))
             << resetAudits(db).toStdString();
     }},
    {"ASaleWhileTheTablesAreReset", [](Database& db) {
         // The reset has removed the player along with his time, so the sale prepared beforehand
         // is refused and must leave no line.
         saleB = saleOfTime(db, QStringLiteral("B"), 2, 2);
     },
     resetting, [](Database& db) { return posting(db, saleB); }, QStringLiteral("reset"),
     QStringLiteral("time gone"),
     [](Database& db) { EXPECT_EQ(tableTimeLines(db), QString()); }},
    {"TwoMovesIntoTheSameFreeTable", {}, [](Database& db) { return movingAt(db, 1, 1, 6); },
     [](Database& db) { return movingAt(db, 2, 1, 6); }, QStringLiteral("moved 1->1"),
     QStringLiteral("moved 1->2"),
     [](Database& db) {
         // Desk B must add its player to the count that desk A left. Working from the empty table
         // it saw before waiting, it would store 1 and give out player number 1 twice.
         EXPECT_EQ(rows(db, QStringLiteral("SELECT playersActive FROM tblPoolTable WHERE "
                                           "tableNo = 6")),
                   QStringLiteral("2"));
     }},
    {"AMoveOfThePlayerBeingSold", [](Database& db) {
         // The sale leaves four of the five players, and the refused move must neither bring the
         // sold one back nor lose another.
         saleA = saleOfTime(db, QStringLiteral("A"), 1, 2);
     },
     [](Database& db) { return posting(db, saleA); },
     [](Database& db) { return movingAt(db, 3, 2, 6); }, QStringLiteral("posted"),
     QStringLiteral("No player on file: Player 2 on table 3."),
     [](Database& db) { EXPECT_EQ(rowCount(db, QStringLiteral("tblPlayer")), 4); }},
    {"ASaleOfThePlayerBeingMoved", [](Database& db) {
         // The player is now number 1 at table 6, while the sale still names player 2 at table 3.
         // The time may not be sold under the old place.
         saleB = saleOfTime(db, QStringLiteral("B"), 2, 2);
     },
     [](Database& db) { return movingAt(db, 3, 2, 6); },
     [](Database& db) { return posting(db, saleB); }, QStringLiteral("moved 2->1"),
     QStringLiteral("time gone"),
     [](Database& db) { EXPECT_EQ(tableTimeLines(db), QString()); }},
    {"RemovingATableWhileItIsSignedIn", {}, [](Database& db) { return signingIn(db, 7, 2); },
     [](Database& db) {
         return removeText(removeTable(db, AuditStamp{kRace, QString()}, 7, {}));
     },
     QStringLiteral("stored"), QStringLiteral("in use"),
     [](Database& db) {
         EXPECT_EQ(rows(db, QStringLiteral("SELECT count(*) FROM tblPoolTable")),
                   QString::number(kTables));
     }},
    {"ASignInWhileAnEarlierTableIsRemoved", {},
     [](Database& db) { return removeText(removeTable(db, AuditStamp{kRace, QString()}, 4, {})); },
     [](Database& db) { return signingIn(db, kTables, 2); }, QStringLiteral("removed"),
     QStringLiteral("table missing"),
     [](Database& db) {
         // The numbers close up after a removal: with table 4 gone the old table 8 is number 7, so
         // the highest is 7 and a sign-in at 8 finds no table.
         EXPECT_EQ(rows(db, QStringLiteral("SELECT max(tableNo) FROM tblPoolTable")),
                   QString::number(kTables - 1));
     }},
    {"ASignInAtTheTableBeingRemoved", {},
     [](Database& db) { return removeText(removeTable(db, AuditStamp{kRace, QString()}, 7, {})); },
     [](Database& db) { return signingIn(db, 7, 2); }, QStringLiteral("removed"),
     QStringLiteral("table missing"),
     [](Database& db) { EXPECT_EQ(rowCount(db, QStringLiteral("tblPlayer")), 5); }},
    {"TwoDesksRemoveTheSameTable", {},
     [](Database& db) { return removeText(removeTable(db, AuditStamp{kRace, QString()}, 7, {})); },
     [](Database& db) {
         // As this desk shows the floor: the eight tables before the other desk's removal.
         ShownTables shown;
         for (int t = 1; t <= kTables; ++t)
             shown.insert(t, TableRect{100.0 * t, 100, 800, 400});
         // Once desk A has removed table 7, that number belongs to the former table 8. The floor
         // as shown lists eight tables against the seven on file, so the removal is refused and
         // the wrong table is not lost.
         return removeText(removeTable(db, AuditStamp{kRace, QString()}, 7, shown));
     },
     QStringLiteral("removed"), QStringLiteral("floor changed"),
     [](Database& db) {
         // Seven, not six: only one of the two removals took effect.
         EXPECT_EQ(rows(db, QStringLiteral("SELECT count(*) FROM tblPoolTable")),
                   QString::number(kTables - 1));
     }},
    {"TwoDesksAddATable", {},
     [](Database& db) {
         return QString::number(addTable(db, {}, {1000, 1000}).tableNo);
     },
     [](Database& db) {
         // Desk B has to number its table after seeing the one desk A added, which gives 9 and
         // then 10. Counting from the old floor would give 9 at both desks.
         return QString::number(addTable(db, {}, {1000, 1000}).tableNo);
     },
     QString::number(kTables + 1), QString::number(kTables + 2), {}},
};

class FloorRace : public ::testing::TestWithParam<Race>
{
};

// Each race gets a hall of its own on the server, so no sale, player or audit row carries over
// from one race to the next.
TEST_P(FloorRace, TheSecondDeskActsOnWhatTheFirstLeftAndTheHallStaysWhole)
{
    REQUIRE_TEST_SERVER();
    const Race& race = GetParam();
    ScratchServerDatabase hall;
    Database::createOnServer(hall.config(), seedHall).reset();
    auto deskA = Database::openServer(hall.config());
    // The watcher is a third connection, apart from desk A, whose own is taken up by the action
    // held open.
    auto watcher = Database::openServer(hall.config());
    ASSERT_NE(deskA.db, nullptr) << deskA.problem.toStdString();
    ASSERT_NE(watcher.db, nullptr) << watcher.problem.toStdString();
    Database& a = *deskA.db;
    // The floor must be in play before the race's own step runs, since that step hands over time
    // from table 3.
    floorInPlay(a);
    if (race.before)
        race.before(a);

    const HeldRace run = runHeldRace(hall.config(), a, *watcher.db, race.atA, race.atB);
    // Checked ahead of the outcomes, so that an error at desk B is reported as such and not only
    // as a wrong text.
    EXPECT_EQ(run.errorB, QString());
    // Without this check a race could pass with the two actions simply run one after the other, as
    // many of the outcomes would be the same.
    EXPECT_TRUE(run.bWaited) << "desk B never waited for desk A: the race did not happen";
    EXPECT_EQ(run.outcomeA, race.outcomeA);
    EXPECT_EQ(run.outcomeB, race.outcomeB);
    // An empty text means that no problem was found. This runs for every race, and for those
    // without an after step it is the only look at the data they leave.
    EXPECT_EQ(hallProblems(a), QString());
    if (race.after)
        race.after(a);
}

// Names each test after its race in place of a bare index, so a single race can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Races, FloorRace, ::testing::ValuesIn(kRaces),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
