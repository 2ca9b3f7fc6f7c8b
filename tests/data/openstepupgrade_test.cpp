// The step that stores a player's open charge step as it began: on a file of the version
// before, the open step (kept there up to the last accrual) gives back what the running
// interval billed, which the player's intervalBilled holds; his history reads as it did, and
// every other row stays as it was.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/database.h"
#include "tests/support/oldfiles.h"
#include "tabletime/chargehistory.h"

namespace {

constexpr int kPrevious = 10;

// A row in every table of a version-10 file. Table 1 (8.00 an hour for one, 12.00 for two):
// player 1 played 19:00-20:00 alone (8.00) and is in the step that began at 20:00, kept up
// to the accrual at 20:20 (2.00 of his 6.00 an hour); player 2 paused at 19:45, his last
// step closed; player 3 has no step for his running interval.
QStringList previousRows()
{
    return rowsInEveryTable(kPrevious, {
        QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive, playersInactive, timeIn, "
                       "signedInAt) VALUES (1, 2, 1, '2026-12-24 19:00:00', 'Desk 1')"),
        QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1, rate2) "
                       "VALUES (1, 80000, 120000)"),
        QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, Name, active, timeIn, "
                       "timeActive, timeinactive, playerTableCost, intervalBilled) VALUES "
                       "(1, 1, 'Ann', 1, '2026-12-24 19:00:00', '2026-12-24 20:00:00', NULL, "
                       "100000, 20000), "
                       "(1, 2, 'Bo', 0, '2026-12-24 19:00:00', '2026-12-24 19:00:00', "
                       "'2026-12-24 19:45:00', 60000, 0), "
                       "(1, 3, 'Cy', 1, '2026-12-24 20:00:00', '2026-12-24 20:00:00', NULL, "
                       "20000, 20000)"),
        QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice, "
                       "isTable, till, workstation) VALUES (77, 'C1', 2, 25000, 0, '1', 'Desk 1')"),
        QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost) "
                       "VALUES ('2026-12-24 18:00:00', '1', 107800)"),
        QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, linePrice, "
                       "isTable) VALUES (1, 'C1', 1, 12500, 0), (1, 'Table 3 Table Time', 1, "
                       "90000, 1)"),
        QStringLiteral("INSERT INTO tblPlayerStep (tableNo, playerNo, stepNo, fromTime, toTime, "
                       "reason, headCount, hourlyShare, seconds, amount) VALUES "
                       "(1, 1, 1, '2026-12-24 19:00:00', '2026-12-24 20:00:00', 'Signed in', 1, "
                       "80000, 3600, 80000), "
                       "(1, 1, 2, '2026-12-24 20:00:00', '2026-12-24 20:20:00', 'A player joined', "
                       "2, 60000, 1200, 20000), "
                       "(1, 2, 1, '2026-12-24 19:00:00', '2026-12-24 19:45:00', 'Signed in', 2, "
                       "80000, 2700, 60000)"),
        QStringLiteral("INSERT INTO tblPostedStep (transactionID, lineNo, playerNo, stepNo, "
                       "tableNo, fromTime, toTime, seconds, amount) VALUES (1, 2, 1, 1, 3, "
                       "'2026-12-24 17:00:00', '2026-12-24 18:00:00', 3600, 90000)"),
    });
}

} // namespace

TEST(OpenStepUpgrade, TheOpenStepHoldsWhatItBeganWithAndTheHistoryReadsAsBefore)
{
    const OlderFileAndCopy files(kPrevious, previousRows());
    const QString& path = files.path;
    const QString& copy = files.before;

    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;
    QSqlQuery q = db.read(QStringLiteral("SELECT playerNo, stepNo, toTime, seconds, amount "
                                         "FROM tblPlayerStep ORDER BY playerNo, stepNo"));
    QStringList steps;
    while (q.next())
        steps << QStringLiteral("%1.%2 %3 %4s %5")
                     .arg(q.value(0).toInt())
                     .arg(q.value(1).toInt())
                     .arg(q.value(2).toString())
                     .arg(q.value(3).toLongLong())
                     .arg(q.value(4).toLongLong());
    q.finish();
    EXPECT_EQ(steps, (QStringList{QStringLiteral("1.1 2026-12-24 20:00:00 3600s 80000"),
                                  QStringLiteral("1.2 2026-12-24 20:00:00 0s 0"),
                                  QStringLiteral("2.1 2026-12-24 19:45:00 2700s 60000")}));

    // Read up to the accrual the older program made, the history is what it showed then.
    const QDateTime lastAccrual(QDate(2026, 12, 24), QTime(20, 20));
    const QList<ChargeStep> ann = chargeHistory(db, 1, 1, lastAccrual);
    ASSERT_EQ(ann.size(), 2);
    EXPECT_EQ(ann.at(1).to, lastAccrual);
    EXPECT_EQ(ann.at(1).seconds, 1200);
    EXPECT_EQ(ann.at(1).amount, Currency::fromUnits(20000));
    EXPECT_EQ(sumOfSteps(ann), Currency::fromUnits(100000));
    EXPECT_EQ(sumOfSteps(chargeHistory(db, 1, 2, lastAccrual)), Currency::fromUnits(60000));
    opened.db.reset();

    // Every other row is there as it was (the open step's row aside, changed as above); the
    // audit trail has gained the upgrade's own row besides.
    QStringList before = rowsOf(copy, copy);
    QStringList after = rowsOf(path, copy);
    QStringList changed;
    for (const QString& row : std::as_const(after))
        if (!before.contains(row))
            changed << row;
    for (const QString& row : std::as_const(changed))
        after.removeOne(row);
    for (const QString& row : std::as_const(after))
        EXPECT_TRUE(before.removeOne(row)) << row.toStdString();
    ASSERT_EQ(before.size(), 1);
    EXPECT_TRUE(before.first().contains(QLatin1String("A player joined")))
        << before.first().toStdString();
    ASSERT_EQ(changed.size(), 2);
    EXPECT_TRUE(changed.filter(QStringLiteral("Schema Upgraded")).size() == 1)
        << changed.join(u'\n').toStdString();
}
