// Two desks counting tills down at the same moment on one shared server: the day closes'
// numbers stay one sequence with no gap and no number twice, whichever desk commits first,
// and a close that is rolled back leaves its number to the next one.
#include <gtest/gtest.h>

#include <optional>

#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "till/tillclosing.h"
#include "tests/support/racingdesks.h"
#include "tests/support/testdb.h"
#include "tests/support/testserver.h"

namespace {

// Every close in these tests gets this same moment, so the closing time cannot be what puts the
// numbers in order.
const ManualClock kClock(QDateTime(QDate(2026, 12, 24), QTime(23, 30)));

// "Z n", or what stopped the close.
QString closing(Database& db, const QString& till)
{
    TillCount count;
    count.tillNumber = till;
    const TillClosing closed = closeTill(db, kClock, count);
    // A refused close comes back as text beginning with a small n, a good one as text beginning
    // with Z. The loops in the last test tell the two apart by that first letter, so the prefixes
    // must stay different.
    if (closed.outcome != TillClosing::Outcome::Closed)
        return QStringLiteral("not closed: ") + closed.message;
    return QStringLiteral("Z %1").arg(closed.zNumber);
}

// All stored numbers in ascending order, joined by commas, so that a gap reads as "1,3" and a
// double as "1,1". Which till took which number is not shown.
QString zNumbers(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT zNumber FROM tblClosedTill ORDER BY zNumber"));
    QStringList numbers;
    while (q.next())
        numbers << q.value(0).toString();
    return numbers.join(u',');
}

class ZNumberRace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        // The database is made only here, after the server check, which is why the hall is an
        // optional and not a plain member.
        hall.emplace();
        Database::createOnServer(hall->config(), [](Database& db) {
            db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
            for (int till = 1; till <= 20; ++till)
                fixtureTill(db, QString::number(till));
        }).reset();
        deskA = std::move(Database::openServer(hall->config()).db);
        // A connection of its own, because desk A's may be inside an open transaction while the
        // test looks whether the other desk waits.
        watcher = std::move(Database::openServer(hall->config()).db);
        ASSERT_NE(deskA, nullptr);
        ASSERT_NE(watcher, nullptr);
    }

    // Declared before the two connections and so destroyed after them.
    std::optional<ScratchServerDatabase> hall;
    std::unique_ptr<Database> deskA;
    std::unique_ptr<Database> watcher;
};

} // namespace

TEST_F(ZNumberRace, TheDeskThatWaitsTakesTheNumberAfterTheOneCommitted)
{
    const HeldRace race = runHeldRace(
        hall->config(), *deskA, *watcher,
        [](Database& db) { return closing(db, QStringLiteral("1")); },
        [](Database& db) { return closing(db, QStringLiteral("2")); });
    // Two closes run one after the other would also give Z 1 and Z 2, so the numbers prove
    // something only if desk B had to wait.
    EXPECT_TRUE(race.bWaited) << "desk B never waited for desk A: the race did not happen";
    EXPECT_EQ(race.errorB, QString());
    EXPECT_EQ(race.outcomeA, QStringLiteral("Z 1"));
    EXPECT_EQ(race.outcomeB, QStringLiteral("Z 2"));
    EXPECT_EQ(zNumbers(*deskA), QStringLiteral("1,2"));
}

TEST_F(ZNumberRace, ACloseRolledBackWhileTheOtherDeskWaitsLeavesItsNumberToIt)
{
    QString outcomeB;
    // Held in an optional so that reset() can end the transaction in the middle of the test.
    std::optional<Transaction> held;
    held.emplace(*deskA);
    EXPECT_EQ(closing(*deskA, QStringLiteral("1")), QStringLiteral("Z 1"));
    OtherDesk b(hall->config(), [&](Database& db) { outcomeB = closing(db, QStringLiteral("2")); });
    EXPECT_TRUE(b.waitsForLock(*watcher));
    held.reset(); // uncommitted: desk A's close is undone
    // Desk B's work writes outcomeB, so it is read only after finish().
    EXPECT_EQ(b.finish(), QString());
    EXPECT_EQ(outcomeB, QStringLiteral("Z 1"));
    EXPECT_EQ(zNumbers(*deskA), QStringLiteral("1"));
    // Till 1's undone close used up no number: till 2 took 1, so till 3 gets 2.
    EXPECT_EQ(closing(*deskA, QStringLiteral("3")), QStringLiteral("Z 2"));
}

TEST_F(ZNumberRace, TwoDesksClosingTenTillsEachTakeTwentyNumbersInARow)
{
    // The odd tills, ten of them; the other desk takes the even ones, so the two share no till,
    // only the number sequence.
    OtherDesk bar(hall->config(), [](Database& db) {
        for (int till = 1; till <= 19; till += 2)
            if (closing(db, QString::number(till)).startsWith(u'n'))
                throw DbError(QStringLiteral("till %1 not closed").arg(till));
    });
    OtherDesk counter(hall->config(), [](Database& db) {
        for (int till = 2; till <= 20; till += 2)
            if (closing(db, QString::number(till)).startsWith(u'n'))
                throw DbError(QStringLiteral("till %1 not closed").arg(till));
    });
    EXPECT_EQ(bar.finish(), QString());
    EXPECT_EQ(counter.finish(), QString());
    QStringList expected;
    for (int n = 1; n <= 20; ++n)
        expected << QString::number(n);
    EXPECT_EQ(zNumbers(*deskA), expected.join(u','));
}
