// A table left free at this desk is offered to the first party on the waiting list that fits;
// Yes seats the party there, No leaves the list as it is.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QSqlQuery>

#include "data/audit.h"
#include "floor/floorplan.h"
#include "floor/moveplayers.h"
#include "floor/resettables.h"
#include "floor/tabletile.h"
#include "reservations/reservations.h"
#include "reservations/tableoffers.h"
#include "reservations/waitinglist.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/saledriver.h"

namespace {

// Puts a party on the list through the real store function, with the waiting time starting at the
// test's clock. Parties are offered tables in the order they are added here.
qint64 wait(MainScreenFixture& f, const char* name, int size)
{
    WaitingParty p;
    p.partyName = QLatin1String(name);
    p.partySize = size;
    return addWaitingParty(f.db(), f.t.clock, p);
}

// Joins the first column of the result with commas; further columns are ignored, and no rows give
// an empty string.
QString column(Database& db, const QString& sql)
{
    QSqlQuery q = db.read(sql);
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString();
    return rows.join(u',');
}

// The offers asked so far, in order.
QStringList offers(const ScriptedDialogs& dialogs)
{
    QStringList asked;
    for (const ShownBox& box : dialogs.shown) {
        // Other questions, such as the one Reset Tables asks, go through the same scripted
        // dialogs; the title sorts them out.
        if (box.title == QLatin1String("Waiting List"))
            asked << box.text;
    }
    return asked;
}

// Runs the queued work that follows an announcement, so that an offer has been asked before the
// test looks for it. Several rounds let work that queues further work finish too.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST(TableOffers, ATableLeftFreeHereIsOfferedToTheFirstPartyThatFits)
{
    // Each case starts from the same hall and differs only in its action. A null offer means that
    // no question may be asked at all.
    const struct Case
    {
        const char* what;
        std::function<void(MainScreenFixture&)> action;
        const char* offered; // the one question asked, or none
    } cases[] = {
        {"its players moved away",
         [](MainScreenFixture& f) {
             // Player 0 stands for the whole table: everybody at table 1 goes to table 3, which
             // leaves table 1 empty.
             ASSERT_TRUE(movePlayers(f.db(), f.t.clock, 1, 0, 3).moved);
             announceTablesChanged(f.t.services, {1, 3}, Repricing::Now);
         },
         "Table 1 is free. Seat Garcia (3)? (Y/N)"},
        {"the tables reset, announced for every table",
         [](MainScreenFixture& f) {
             // This frees tables 1 and 2 together, and the 0 in the announcement stands for every
             // table.
             resetTables(f.db(), f.t.clock);
             announceTablesChanged(f.t.services, {0}, Repricing::AfterSale);
         },
         "Table 1 is free. Seat Garcia (3)? (Y/N)"},
        {"a table freed at another desk is offered there",
         [](MainScreenFixture& f) {
             resetTables(f.db(), f.t.clock);
             // The signal is sent on its own, without announceTablesChanged, the way a change made
             // elsewhere is heard here. The tables are just as free as in the case before, so only
             // the route of the news differs.
             emit f.t.services.changes.tablesChanged(0);
         },
         nullptr},
        {"a free table announced again is no news",
         [](MainScreenFixture& f) { announceTablesChanged(f.t.services, {3}, Repricing::None); },
         nullptr},
        {"a table reserved within the lead time is kept for its party",
         [](MainScreenFixture& f) {
             // Smith is due at table 1 in 20 minutes. Apart from this reservation the case repeats
             // the first one, so the missing offer can only come from it.
             Reservation r;
             r.partyName = QStringLiteral("Smith");
             r.tableNo = 1;
             r.start = f.t.clock.now().addSecs(20 * 60);
             r.takenBy = QStringLiteral("1");
             // An empty refusal means the reservation was stored; without this check a refused one
             // would make the case look at the wrong thing.
             ASSERT_EQ(addReservation(f.db(), AuditStamp{f.t.clock.now(), QString()}, r).refusal,
                       QString());
             ASSERT_TRUE(movePlayers(f.db(), f.t.clock, 1, 0, 3).moved);
             announceTablesChanged(f.t.services, {1, 3}, Repricing::Now);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainScreenFixture f(4);
        // Tables 1 and 2 are in use, 3 and 4 are free.
        fixtureSignIn(f.db(), f.t.clock, 1, 2);
        fixtureSignIn(f.db(), f.t.clock, 2, 1);
        // Makes the desk aware of which tables are in use before anybody waits. The order matters:
        // were the parties added first, the free tables 3 and 4 could already be offered to them.
        announceTablesChanged(f.t.services, {1, 2}, Repricing::Now);
        settle();
        wait(f, "Garcia", 3);
        wait(f, "Lee", 2);
        // Drops what was shown during the preparation, so that the first box found later belongs
        // to the action.
        f.t.dialogs.clear();
        // Queued in the cases without an offer as well; there an unexpected question would be
        // answered Yes, and the count of two waiting parties would show it.
        f.t.dialogs.answerMessage(DialogButton::Yes);
        c.action(f);
        settle();
        const QStringList asked = offers(f.t.dialogs);
        if (!c.offered) {
            EXPECT_EQ(asked, QStringList());
            EXPECT_EQ(column(f.db(), QStringLiteral("SELECT count(*) FROM tblWaiting WHERE "
                                                    "status = 0")),
                      QStringLiteral("2"));
            continue;
        }
        ASSERT_FALSE(asked.isEmpty());
        // Only the first question is compared, since the reset also frees table 2 and may lead to
        // another one.
        EXPECT_EQ(asked.first(), QLatin1String(c.offered));
        // No is the default button, so an Enter pressed by habit does not seat anybody.
        EXPECT_EQ(f.t.dialogs.shown.first().kind, MessageKind::QuestionDefaultNo);
        // Yes: Garcia is signed in at table 1 under its name and leaves the list.
        EXPECT_EQ(column(f.db(), QStringLiteral("SELECT playersActive FROM tblPoolTable "
                                                "WHERE tableNo = 1")),
                  QStringLiteral("3"));
        EXPECT_EQ(column(f.db(), QStringLiteral("SELECT Name FROM tblPlayer WHERE tableNo = 1 "
                                                "AND playerNo = 1")),
                  QStringLiteral("Garcia"));
        EXPECT_EQ(column(f.db(), QStringLiteral("SELECT partyName FROM tblWaiting WHERE "
                                                "status = 0")),
                  QStringLiteral("Lee"));
        // The tile on the floor must show the change too, not just the file.
        EXPECT_TRUE(f.main().floor().tile(1)->busy());
    }
}

// Reset Tables from the menu frees two tables: the first goes to Garcia, the second is
// offered to Lee, who is not seated on No; nothing more is asked.
TEST(TableOffers, EachTableAResetFreesIsOfferedInTurnUntilNo)
{
    MainScreenFixture f(4);
    fixtureSignIn(f.db(), f.t.clock, 2, 2);
    fixtureSignIn(f.db(), f.t.clock, 4, 1);
    f.main().redrawTables();
    // Tables 1 and 3 are free at this point, so they are no news afterwards; just 2 and 4 can be
    // newly freed by the reset. The fixture sign-ins write to the file alone, hence the redraw
    // before it.
    f.main().tableOffers().takeStock();
    wait(f, "Garcia", 3);
    wait(f, "Lee", 2);
    wait(f, "Kim", 2);
    f.t.dialogs.answerMessage(DialogButton::Yes); // the reset's own question
    // The answers are used up in the order the questions come: this Yes is for Garcia, the No
    // after it for Lee.
    f.t.dialogs.answerMessage(DialogButton::Yes);
    f.t.dialogs.answerMessage(DialogButton::No);
    f.find<QAction>(QStringLiteral("mnuResetTables"))->trigger();
    settle();
    // Garcia takes table 2, so table 4 goes to the next on the list. Lee's No ends the round:
    // Kim's party of two would fit table 4 as well but is not asked.
    EXPECT_EQ(offers(f.t.dialogs),
              (QStringList{QStringLiteral("Table 2 is free. Seat Garcia (3)? (Y/N)"),
                           QStringLiteral("Table 4 is free. Seat Lee (2)? (Y/N)")}));
    // Table 2 is in use again because Garcia sits there; every other table stayed empty after the
    // reset.
    EXPECT_EQ(column(f.db(), QStringLiteral("SELECT tableNo FROM tblPoolTable WHERE "
                                            "playersActive > 0")),
              QStringLiteral("2"));
    EXPECT_EQ(column(f.db(), QStringLiteral("SELECT partyName FROM tblWaiting WHERE status = 0 "
                                            "ORDER BY waitID")),
              QStringLiteral("Lee,Kim"));
    EXPECT_FALSE(f.main().floor().tile(4)->busy());
}

// The last player sold through the sale screen: once the sale is posted and its screen
// closed, the table is offered.
TEST(TableOffers, ATableSoldThroughTheSaleScreenIsOffered)
{
    MainScreenFixture f(4);
    fixtureSignIn(f.db(), f.t.clock, 2, 1);
    f.main().redrawTables();
    f.main().tableOffers().takeStock();
    // Half an hour of play gives the sale some table time to charge.
    f.t.clock.advanceSeconds(30 * 60);
    f.main().buildSummary();
    // Table 2 is still in use while Garcia joins the list, so the offer can only follow from the
    // sale.
    wait(f, "Garcia", 3);
    f.main().showTableStatus(2);
    f.type(QStringLiteral("T"));
    SaleDriver sale;
    ASSERT_TRUE(sale.attach());
    sale.sell({}); // into the code box: the table time is all there is to pay
    sale.toPayment();
    sale.pay(QStringLiteral("Cash"), QStringLiteral("20"));
    // Queued ahead of Y, which posts the sale, because the offer follows from it without another
    // key.
    f.t.dialogs.answerMessage(DialogButton::No);
    sale.key(Qt::Key_Y);
    ASSERT_TRUE(sale.closed());
    settle();
    // Exactly one offer: the posting and the closing of the sale screen must not each ask.
    EXPECT_EQ(offers(f.t.dialogs),
              QStringList{QStringLiteral("Table 2 is free. Seat Garcia (3)? (Y/N)")});
    // Garcia was turned down with No and therefore still waits.
    EXPECT_EQ(column(f.db(), QStringLiteral("SELECT count(*) FROM tblWaiting WHERE status = 0")),
              QStringLiteral("1"));
}
