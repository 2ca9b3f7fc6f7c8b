/*
 * Checks that closing a till stores the count as a numbered record and empties the till's running
 * totals as one step, or else changes nothing. A fixture prepares a till with known totals and a
 * matching count, which the tests pass to closeTill before comparing the record, the till's row or
 * a dump of the whole database. A till in use or with changed totals comes back as an outcome,
 * while a missing till or a failed write is thrown as DbError.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/clock.h"
#include "data/dberror.h"
#include "till/closedtillrecord.h"
#include "till/tillclosing.h"
#include "tests/support/money.h"
#include "tests/support/testdb.h"

namespace {

// Gives an amount in the form the till's columns hold, whole ten-thousandths of a dollar:
// units(250) is 2500000. The cast gives a type that can be bound as a query value.
qlonglong units(double amount)
{
    return static_cast<qlonglong>(money(amount).units());
}

class CloseTill : public ::testing::Test
{
protected:
    CloseTill() : clock(QDateTime(QDate(2026, 12, 22), QTime(18, 30, 5)))
    {
        fixtureTill(t.db(), QStringLiteral("A1"), money(100));
        // No WHERE is needed while A1 is the only till. The account column gets a value too, so
        // that its reset to 0 can be seen.
        t.db().write(QStringLiteral("UPDATE tblTill SET currentCash = ?, currentCheck = ?, "
                                    "currentCredit = ?, currentAccount = 3"),
                     {units(250), units(40), units(60)});
        // Typed in lower case although the till is on file as A1: the closing must find it
        // regardless of case.
        count.tillNumber = QStringLiteral("a1");
        // Quantities run from hundreds down to pennies: 3 x 100 + 2 x 20 + 5 + 2 ones + 1 dollar
        // coin + 4 quarters + 7 pennies = 349.07.
        count.counts = {3, 0, 2, 0, 1, 0, 2, 1, 0, 4, 0, 0, 7};
        count.startingCash = money(100);
        count.counted[PaymentMethod::Cash] = cashCount(count.counts);
        // Half a tenth of a cent more than 40.12 would be lost in whole cents; the amount shows
        // that four decimals survive storing.
        count.counted[PaymentMethod::Check] = money(40.125);
        count.counted[PaymentMethod::Credit] = money(60);
    }

    // Reads the raw columns in a fixed order, which the expected lists in the tests follow:
    // starting cash, cash, check, credit, account.
    QList<QVariant> tillRow()
    {
        QSqlQuery q = t.db().read(QStringLiteral(
            "SELECT startingCash, currentCash, currentCheck, currentCredit, currentAccount "
            "FROM tblTill"));
        q.next();
        return {q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)};
    }

    TestDatabase t;
    ManualClock clock;
    TillCount count;
};

} // namespace

TEST_F(CloseTill, StoresTheCountAndResetsTheTill)
{
    const qint32 first = closeTill(t.db(), clock, count).recordNumber;

    const auto stored = loadClosedTill(t.db(), first);
    ASSERT_TRUE(stored);
    // The record keeps the till number as it was typed for the count, not as it is on file.
    EXPECT_EQ(stored->tillNumber, QStringLiteral("a1"));
    EXPECT_EQ(stored->counts, count.counts);
    // Expected cash includes the starting cash: 100 + 250.
    EXPECT_EQ(stored->totals[PaymentMethod::Cash], money(350));
    EXPECT_EQ(stored->totals[PaymentMethod::Check], money(40));
    EXPECT_EQ(stored->totals[PaymentMethod::Credit], money(60));
    EXPECT_EQ(stored->startingCash, money(100));
    EXPECT_EQ(stored->counted[PaymentMethod::Cash], money(349.07));
    EXPECT_EQ(stored->counted[PaymentMethod::Check], money(40.125));
    EXPECT_EQ(stored->counted[PaymentMethod::Credit], money(60));
    // Counted less expected: 449.195 - 450 = -0.805, so a shortage is negative.
    EXPECT_EQ(stored->variance, money(349.07 + 40.125 + 60 - 450));
    EXPECT_EQ(stored->dateClosed, clock.now());

    // Only the running totals go back to 0; the starting cash stays for the next shift.
    EXPECT_EQ(tillRow(), (QList<QVariant>{units(100), 0, 0, 0, 0}));

    // The next count gets the next report number; the till's totals are read afresh.
    t.db().write(QStringLiteral("UPDATE tblTill SET currentCash = ?"), {units(5)});
    clock.advanceSeconds(60);
    const qint32 second = closeTill(t.db(), clock, count).recordNumber;
    EXPECT_GT(second, first);
    const auto again = loadClosedTill(t.db(), second);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->totals[PaymentMethod::Cash], money(105));
    EXPECT_EQ(again->totals[PaymentMethod::Check], Currency());
    EXPECT_EQ(again->variance, money(349.07 + 40.125 + 60 - 105));
    // A number that has no record gives an empty result.
    EXPECT_FALSE(loadClosedTill(t.db(), second + 1));
}

TEST_F(CloseTill, AFailingWriteLeavesRecordAndTillAsTheyWere)
{
    // Fail each write in turn, the closed-till row and the till reset alike, until the
    // close goes through: every failure must leave the file exactly as it was.
    const QString before = dumpAllTables(t.db());
    int failing = 1;
    // The loop ends at the first closing that succeeds, so failing ends up one higher than the
    // number of writes a closing makes. The limit of 20 stops a closing that never gets through.
    for (;; ++failing) {
        t.db().failNthWrite(failing);
        try {
            closeTill(t.db(), clock, count);
            break;
        } catch (const DbError&) {
            EXPECT_EQ(dumpAllTables(t.db()), before) << "write " << failing;
        }
        ASSERT_LT(failing, 20);
    }
    // The planned failure has not been reached when the loop ends and could hit a later write, so
    // it is switched off.
    t.db().failNthWrite(0);
    // Success at 3 or later means at least two writes, so at least one attempt failed after an
    // earlier write had gone in.
    EXPECT_GE(failing, 3) << "the row and the reset are separate writes";
    EXPECT_EQ(tillRow(), (QList<QVariant>{units(100), 0, 0, 0, 0}));
    QSqlQuery q = t.db().read(QStringLiteral("SELECT COUNT(*) FROM tblClosedTill"));
    q.next();
    // One record in all: the failed attempts left none behind.
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST_F(CloseTill, ATillNoLongerOnFileStoresNothing)
{
    t.db().write(QStringLiteral("DELETE FROM tblTill"));
    const QString before = dumpAllTables(t.db());
    EXPECT_THROW(closeTill(t.db(), clock, count), DbError);
    EXPECT_EQ(dumpAllTables(t.db()), before);
}

// Inside the closing's transaction: a till that is now assigned to a workstation (this one or
// another) or taken by a sale in progress at any of them, or whose totals are not those the
// count was shown against, is not closed and nothing is stored.
TEST_F(CloseTill, ATillInUseOrChangedTotalsStoreNothing)
{
    // Names this workstation, so that COUNTER in the cases means here and BAR means another desk;
    // the messages differ accordingly.
    t.db().setWorkstation(QStringLiteral("COUNTER"));
    // Matches the totals the fixture stored, so a case is stopped only by its own holder or its
    // own shownCash.
    TillRow shown;
    shown.empid = QStringLiteral("A1");
    shown.startingCash = money(100);
    shown.current[PaymentMethod::Cash] = money(250);
    shown.current[PaymentMethod::Check] = money(40);
    shown.current[PaymentMethod::Credit] = money(60);
    const struct
    {
        const char* name;
        const char* holding; // the statement that puts the till in use, if any
        double shownCash;
        TillClosing::Outcome outcome;
        const char* message;
    } cases[] = {
        {"AssignedHere", "INSERT INTO tblWorkstation (workstation, till) VALUES ('COUNTER', 'A1')",
         250,
         TillClosing::Outcome::InUse,
         "Till \"a1\" is in use.\nYou must sign this till out before it may be counted."},
        {"AssignedHereInAnotherCase",
         "INSERT INTO tblWorkstation (workstation, till) VALUES ('counter', 'a1')", 250,
         TillClosing::Outcome::InUse,
         "Till \"a1\" is in use.\nYou must sign this till out before it may be counted."},
        {"AssignedAtAnotherDesk",
         "INSERT INTO tblWorkstation (workstation, till) VALUES ('BAR', 'A1')", 250,
         TillClosing::Outcome::InUse,
         "Till \"a1\" is in use at workstation BAR.\nIt must be signed out there before it may "
         "be counted."},
        {"ASaleInProgressAtAnotherDesk",
         "INSERT INTO tblOpenOrders (lineItemID, itemID, till, workstation) "
         "VALUES (5, 'COLA', 'A1', 'BAR')",
         250, TillClosing::Outcome::InUse,
         "Till \"a1\" has a sale in progress at workstation BAR.\nThe sale must be posted or "
         "quit before this till may be counted."},
        {"ASaleWentInAfterTheFiguresWereShown", nullptr, 220,
         TillClosing::Outcome::TotalsChanged, ""},
        {"AsShown", nullptr, 250, TillClosing::Outcome::Closed, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are cleared so that the holder of an earlier case does not stop this one.
        t.db().write(QStringLiteral("DELETE FROM tblWorkstation"));
        t.db().write(QStringLiteral("DELETE FROM tblOpenOrders"));
        if (c.holding)
            t.db().write(QString::fromLatin1(c.holding));
        // Taken after the holder is inserted, since that row is part of the state to be kept.
        const QString before = dumpAllTables(t.db());
        // The count lives on from case to case, so the shown figures are set afresh before the
        // cash is changed.
        count.shown = shown;
        count.shown->current[PaymentMethod::Cash] = money(c.shownCash);
        const TillClosing closed = closeTill(t.db(), clock, count);
        EXPECT_EQ(closed.outcome, c.outcome);
        if (c.outcome == TillClosing::Outcome::Closed) {
            EXPECT_GT(closed.recordNumber, 0);
            continue;
        }
        EXPECT_EQ(dumpAllTables(t.db()), before);
        if (c.outcome == TillClosing::Outcome::InUse) {
            EXPECT_EQ(closed.message, QString::fromLatin1(c.message));
        } else {
            // A TotalsChanged answer brings the till's row as it now stands: cash of 250, not the
            // 220 that was shown.
            ASSERT_TRUE(closed.till);
            EXPECT_EQ(closed.till->current[PaymentMethod::Cash], money(250));
        }
    }
}
