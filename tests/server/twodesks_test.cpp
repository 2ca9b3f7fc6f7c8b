// Two desks of one hall on one shared server, each with its own connection on its own thread,
// doing the same things at the same moments: signing in the same free table, running the
// minute's accrual, posting sales into their own tills. After every round the hall must be
// as one desk alone would have left it.
#include <gtest/gtest.h>

#include <barrier>
#include <functional>
#include <thread>

#include <QSqlQuery>

#include "core/workstationtill.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "sale/payment.h"
#include "sale/tabletime.h"
#include "floor/moveplayers.h"
#include "floor/playeractions.h"
#include "tabletime/accrual.h"
#include "floor/resettables.h"
#include "floor/signout.h"
#include "floor/signin.h"
#include "tests/support/racingdesks.h"
#include "tests/support/testdb.h"
#include "tests/support/testserver.h"

namespace {

constexpr int kRounds = 12;
const QDateTime kStart(QDate(2026, 12, 24), QTime(18, 0));

QDateTime roundMoment(int round)
{
    return kStart.addSecs(round * 97);
}

void seedHall(Database& db)
{
    db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
    for (int t = 1; t <= kRounds; ++t)
        fixturePoolTable(db, t, {8.0, 9.0, 10.5});
    fixtureTill(db, QStringLiteral("A"));
    fixtureTill(db, QStringLiteral("B"));
    fixtureItem(db, QStringLiteral("COLA"), QStringLiteral("Cola"), Currency::fromWhole(2));
}

// What one desk does in a round; the outcome of its sign-in comes back.
struct DeskResult
{
    SignInOutcome signIn = SignInOutcome::TableMissing;
    QString error;
};

DeskResult playRound(Database& db, int round, const QString& desk, int players,
                     std::barrier<>& sync, bool alone = false)
{
    DeskResult r;
    ManualClock clock(roundMoment(round));
    QList<PlayerEntry> entries;
    for (int i = 0; i < players; ++i)
        entries.append({QString(), desk + QString::number(i + 1)});
    // Every step starts at the same moment at both desks, whatever the step before did.
    const auto step = [&](const std::function<void()>& work) {
        if (!alone)
            sync.arrive_and_wait();
        try {
            work();
        } catch (const DbError& e) {
            r.error += e.text() + u'\n';
        }
    };
    step([&] { r.signIn = signInTable(db, clock, round + 1, entries, PendingAlarm(), desk); });
    step([&] { accrueTableTime(db, clock); });
    step([&] {
        // One cola, paid in cash with a five, into the desk's own till.
        const qint32 purchase = 100000 + round * 10 + (desk == u"A" ? 1 : 2);
        addItemLine(db, purchase, QStringLiteral("COLA"), 1, Currency::fromWhole(2), desk);
        SaleToPost sale;
        sale.purchaseID = purchase;
        sale.till = desk;
        sale.saleTotal = Currency::fromWhole(2);
        sale.paid[PaymentMethod::Cash] = Currency::fromWhole(5);
        if (postSale(db, clock, sale).outcome != PostedSale::Outcome::Posted)
            r.error += QStringLiteral("sale not posted\n");
    });
    return r;
}

// The players' accrued costs, table by table, as text.
QString accrued(Database& db)
{
    QString out;
    QSqlQuery q = db.read(QStringLiteral("SELECT tableNo, playerNo, playerTableCost, "
                                         "intervalBilled FROM tblPlayer "
                                         "ORDER BY tableNo, playerNo"));
    while (q.next())
        out += QStringLiteral("%1/%2 %3 %4\n")
                   .arg(q.value(0).toInt())
                   .arg(q.value(1).toInt())
                   .arg(q.value(2).toLongLong())
                   .arg(q.value(3).toLongLong());
    return out;
}

} // namespace

TEST(TwoDesks, RacingSignInsAccrualsAndSalesLeaveTheHallAsOneDeskWould)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase hall;
    Database::createOnServer(hall.config(), seedHall).reset();
    // The same rounds by one desk alone, on a hall of its own, is the reference.
    ScratchServerDatabase reference;
    auto single = Database::createOnServer(reference.config(), seedHall);

    std::barrier<> sync(2);
    QList<DeskResult> resultsA;
    QList<DeskResult> resultsB;
    QStringList openProblems;
    const auto desk = [&](const QString& name, int players, QList<DeskResult>& results) {
        auto opened = Database::openServer(hall.config());
        if (!opened.db) {
            openProblems << opened.problem;
            // Keep the other desk from waiting for this one forever.
            for (int i = 0; i < 3 * kRounds; ++i)
                sync.arrive_and_wait();
            return;
        }
        for (int round = 0; round < kRounds; ++round)
            results.append(playRound(*opened.db, round, name, players, sync));
    };
    std::thread a(desk, QStringLiteral("A"), 2, std::ref(resultsA));
    std::thread b(desk, QStringLiteral("B"), 3, std::ref(resultsB));
    a.join();
    b.join();
    ASSERT_TRUE(openProblems.isEmpty()) << openProblems.join(u'\n').toStdString();

    auto shared = Database::openServer(hall.config());
    ASSERT_NE(shared.db, nullptr);
    Database& db = *shared.db;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const DeskResult& ra = resultsA[round];
        const DeskResult& rb = resultsB[round];
        EXPECT_EQ(ra.error, QString());
        EXPECT_EQ(rb.error, QString());
        // No table signed twice: one desk stored, the other was told it was taken.
        const bool aWon = ra.signIn == SignInOutcome::Stored;
        EXPECT_NE(aWon, rb.signIn == SignInOutcome::Stored);
        EXPECT_EQ(aWon ? rb.signIn : ra.signIn, SignInOutcome::TableOccupied);
        const int tableNo = round + 1;
        EXPECT_EQ(signedInAt(db, tableNo), aWon ? u"A" : u"B");
        QSqlQuery counts = db.read(QStringLiteral("SELECT t.playersActive, (SELECT count(*) "
                                                  "FROM tblPlayer p WHERE p.tableNo = "
                                                  "t.tableNo) FROM tblPoolTable t "
                                                  "WHERE t.tableNo = ?"),
                                   {tableNo});
        ASSERT_TRUE(counts.next());
        EXPECT_EQ(counts.value(0).toInt(), aWon ? 2 : 3);
        EXPECT_EQ(counts.value(1).toInt(), aWon ? 2 : 3);

        std::barrier<> none(1);
        playRound(*single, round, aWon ? QStringLiteral("A") : QStringLiteral("B"),
                  aWon ? 2 : 3, none, true);
    }
    // Accrued amounts equal a single desk's, though both desks ran every accrual.
    EXPECT_EQ(accrued(db), accrued(*single));

    // Till totals are the sum of their sales: 3 in change from each five.
    QSqlQuery tills = db.read(QStringLiteral(
        "SELECT t.empid, t.currentCash, (SELECT COALESCE(SUM(x.amountPaidCash - x.\"Change\"), 0) "
        "FROM tblTransaction x WHERE x.empid = t.empid), (SELECT count(*) FROM tblTransaction x "
        "WHERE x.empid = t.empid) FROM tblTill t ORDER BY t.empid"));
    int seen = 0;
    while (tills.next()) {
        ++seen;
        EXPECT_EQ(tills.value(1).toLongLong(), tills.value(2).toLongLong())
            << tills.value(0).toString().toStdString();
        EXPECT_EQ(tills.value(3).toInt(), kRounds);
        EXPECT_EQ(Currency::fromUnits(tills.value(1).toLongLong()),
                  Currency::fromWhole(2) * kRounds);
    }
    EXPECT_EQ(seen, 2);
}

// Both desks assign the same till at the same moment, round after round: one holds it, the
// other is told which desk does and keeps the till it had; no failure escapes either.
TEST(TwoDesks, RacingForOneTillLeavesItWithOneDeskAndTellsTheOtherWhich)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase hall;
    Database::createOnServer(hall.config(), [](Database& db) {
        db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
        for (int round = 1; round <= kRounds; ++round)
            fixtureTill(db, QStringLiteral("T%1").arg(round));
    }).reset();

    std::barrier<> sync(2);
    QStringList answersA;
    QStringList answersB;
    QStringList problems;
    const auto desk = [&](const QString& name, QStringList& answers) {
        auto opened = Database::openServer(hall.config());
        if (!opened.db) {
            problems << opened.problem;
            for (int round = 1; round <= kRounds; ++round)
                sync.arrive_and_wait();
            return;
        }
        opened.db->setWorkstation(name);
        for (int round = 1; round <= kRounds; ++round) {
            sync.arrive_and_wait();
            try {
                answers << assignTill(*opened.db, roundMoment(round),
                                      QStringLiteral("T%1").arg(round));
            } catch (const DbError& e) {
                answers << QStringLiteral("failed: ") + e.text();
            }
        }
    };
    std::thread a(desk, QStringLiteral("A"), std::ref(answersA));
    std::thread b(desk, QStringLiteral("B"), std::ref(answersB));
    a.join();
    b.join();
    ASSERT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    ASSERT_EQ(answersA.size(), kRounds);
    ASSERT_EQ(answersB.size(), kRounds);

    auto shared = Database::openServer(hall.config());
    ASSERT_NE(shared.db, nullptr);
    QString heldByA = QStringLiteral("-1");
    QString heldByB = QStringLiteral("-1");
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        const QString till = QStringLiteral("T%1").arg(round);
        const QString& ra = answersA[round - 1];
        const QString& rb = answersB[round - 1];
        EXPECT_NE(ra.isEmpty(), rb.isEmpty()) << ra.toStdString() << " / " << rb.toStdString();
        const bool aWon = ra.isEmpty();
        EXPECT_EQ(aWon ? rb : ra, QStringLiteral("Till %1 is assigned to workstation %2.")
                                      .arg(till, aWon ? QStringLiteral("A") : QStringLiteral("B")));
        (aWon ? heldByA : heldByB) = till;
    }
    // Each desk holds the last till it won, and no till is held twice.
    QSqlQuery q = shared.db->read(QStringLiteral("SELECT workstation, till FROM tblWorkstation "
                                                 "ORDER BY workstation"));
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString() + u'=' + q.value(1).toString();
    QStringList expected;
    if (heldByA != u"-1")
        expected << QStringLiteral("A=") + heldByA;
    if (heldByB != u"-1")
        expected << QStringLiteral("B=") + heldByB;
    EXPECT_EQ(rows, expected);
}

namespace {

// One desk's step of the busy evening below: what it does to which table is drawn from its own
// sequence, so both desks often pick the same table, player or item at the same moment.
void busyStep(Database& db, const Clock& clock, const QString& desk, quint32 draw,
              qint32 purchase)
{
    const int table = 1 + int(draw % 4);
    const int player = 1 + int((draw / 4) % 3);
    switch ((draw / 12) % 8) {
    case 0:
    case 1:
        signInTable(db, clock, table, {{QString(), desk + u'1'}, {QString(), desk + u'2'}},
                    PendingAlarm(), desk);
        break;
    case 2: {
        // A sale of one player's time and a cola, as the sale screen would post it; refused
        // or not, the sale is then quit, which gives back what it took.
        const std::optional<HandOff> h = playerHandOff(db, clock.now(), table, player);
        if (!h)
            break;
        const BroughtIn in = bringInTableTime(db, purchase, desk, qint16(table),
                                              qint16(player), h->tableCost);
        addItemLine(db, purchase, QStringLiteral("COLA"), 1, Currency::fromWhole(2), desk);
        SaleToPost sale;
        sale.purchaseID = purchase;
        sale.till = desk;
        sale.saleTotal = saleTotalFor(in.subTotal + Currency::fromWhole(2), 0.0);
        sale.paid[PaymentMethod::Cash] = sale.saleTotal;
        sale.tableTimeIncluded = true;
        sale.saleTable = qint16(table);
        sale.salePlayer = qint16(player);
        sale.salePlayers = h->players;
        if (postSale(db, clock, sale).outcome != PostedSale::Outcome::Posted)
            abandonPendingLines(db, clock, purchase);
        break;
    }
    case 3:
        movePlayers(db, clock, table, player, 1 + int((draw / 96) % 4));
        break;
    case 4:
        togglePlayer(db, clock, table, player);
        break;
    case 5:
        addPlayer(db, clock, table, QString(), desk);
        break;
    case 6:
        accrueTableTime(db, clock);
        break;
    case 7:
        if ((draw / 96) % 4 == 0)
            resetTables(db, clock);
        else
            accrueTable(db, table, clock.now());
        break;
    }
}

} // namespace

// Both desks busy on the same four tables at the same moments: signing in, selling a player's
// time with a cola, moving, pausing, adding players, accruing, now and then resetting. No
// action may fail (a crossing is run again, a refusal is an outcome), and after every step the
// hall is whole.
TEST(TwoDesks, ABusyEveningOnTheSameTablesLeavesTheHallWholeAfterEveryStep)
{
    REQUIRE_TEST_SERVER();
    constexpr int kSteps = 60;
    ScratchServerDatabase hall;
    Database::createOnServer(hall.config(), seedHall).reset();
    std::barrier<> sync(2);
    QStringList problems;
    QStringList errors[2];
    const auto desk = [&](int me) {
        auto opened = Database::openServer(hall.config());
        if (!opened.db) {
            errors[me] << opened.problem;
            for (int i = 0; i < 2 * kSteps; ++i)
                sync.arrive_and_wait();
            return;
        }
        Database& db = *opened.db;
        const QString name = me == 0 ? QStringLiteral("A") : QStringLiteral("B");
        quint32 draw = me == 0 ? 2463534242u : 88675123u;
        for (int step = 0; step < kSteps; ++step) {
            draw ^= draw << 13;
            draw ^= draw >> 17;
            draw ^= draw << 5;
            ManualClock clock(kStart.addSecs(step * 41));
            sync.arrive_and_wait();
            try {
                busyStep(db, clock, name, draw, 200000 + step * 10 + me);
            } catch (const DbError& e) {
                errors[me] << QStringLiteral("step %1: %2").arg(step).arg(e.text());
            }
            sync.arrive_and_wait();
            if (me == 0) {
                // The other desk waits at the next step's start while this one looks.
                if (const QString p = hallProblems(db); !p.isEmpty())
                    problems << QStringLiteral("after step %1:\n%2").arg(step).arg(p);
            }
        }
    };
    std::thread a(desk, 0);
    std::thread b(desk, 1);
    a.join();
    b.join();
    EXPECT_EQ(errors[0].join(u'\n'), QString());
    EXPECT_EQ(errors[1].join(u'\n'), QString());
    EXPECT_EQ(problems.join(u'\n'), QString());
}
