#include <gtest/gtest.h>

#include <random>

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>

#include "data/database.h"
#include "tests/support/testdb.h"

namespace {

qint64 scalar(Database& db, const QString& sql)
{
    // No row gives -1, which no COUNT can equal, so a missing till or table fails its comparison
    // instead of passing as zero.
    QSqlQuery q = db.read(sql);
    return q.next() ? q.value(0).toLongLong() : -1;
}

// What must hold in the file however the program was stopped.
void expectInvariants(Database& db, int round)
{
    SCOPED_TRACE(round);
    QSqlQuery check = db.read(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(check.next());
    EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
    // Ends this statement while the query object still lives, so it does not stay open under the
    // reads that follow.
    check.finish();
    // Counts the sales with any number of lines but three, so a sale cut off after two lines shows
    // up as well as one with none.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM tblTransaction t WHERE "
                                        "(SELECT COUNT(*) FROM tblLineItem l WHERE "
                                        "l.transactionID = t.transactionID) <> 3")),
              0) << "a sale without its lines";
    // The till was never counted down here: its totals are the sum of every posted sale.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT currentCash FROM tblTill WHERE empid = '1'")),
              scalar(db, QStringLiteral("SELECT COALESCE(SUM(amountPaidCash - \"Change\"), 0) "
                                        "FROM tblTransaction")));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM tblPlayer p WHERE NOT EXISTS "
                                        "(SELECT 1 FROM tblPoolTable t WHERE "
                                        "t.tableNo = p.tableNo)")),
              0);
    // A pending row with lineItemID 7 matches a posted line whose itemID is 'sale 7'; finding both
    // means the sale was stored without clearing its order.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM tblOpenOrders o JOIN tblLineItem l "
                                        "ON l.itemID = 'sale ' || o.lineItemID")),
              0) << "a posted sale left its pending rows";
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT playersActive FROM tblPoolTable WHERE "
                                        "tableNo = 1")),
              scalar(db, QStringLiteral("SELECT COUNT(*) FROM tblPlayer WHERE tableNo = 1")));
}

} // namespace

TEST(KillSafety, SalesSurviveSigkillAtRandomMoments)
{
    TestDatabase t;
    fixtureTill(t.db(), QStringLiteral("1"));
    fixturePoolTable(t.db(), 1);
    fixtureItem(t.db(), QStringLiteral("COKE"), QStringLiteral("Coke"), Currency::fromCents(150));
    fixtureItem(t.db(), QStringLiteral("CHIPS"), QStringLiteral("Chips"), Currency::fromCents(100),
                10000);
    t.close();

    // Half the kills land at any moment from the start on, the open and the taking of the lock
    // file included; the other half after the driver's first sale, in the middle of posting.
    // The driver says when it got there, so a loaded machine changes where the kills land,
    // never whether the test can judge them.
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> wait(0, 60);
    constexpr int kKills = 50;
    int survived = 0;
    qint64 lastSales = 0;
    for (int round = 1; round <= kKills; ++round) {
        QProcess driver;
        driver.start(QStringLiteral(TAVORO_KILLDRIVER), {t.path()});
        ASSERT_TRUE(driver.waitForStarted(30000));
        if (round % 2 == 0) {
            QByteArray said;
            while (!said.contains("posted") && driver.waitForReadyRead(60000))
                said += driver.readAllStandardOutput();
            ASSERT_TRUE(said.contains("posted"))
                << "the driver posted nothing: " << driver.readAllStandardError().toStdString();
        }
        QThread::msleep(static_cast<unsigned long>(wait(rng)));
        driver.kill(); // SIGKILL
        ASSERT_TRUE(driver.waitForFinished(30000));
        ASSERT_EQ(driver.exitStatus(), QProcess::CrashExit)
            << "the driver stopped by itself: " << driver.readAllStandardError().toStdString();

        // Whatever the kill left of the lock file, the next start opens the file.
        t.reopen();
        expectInvariants(t.db(), round);
        const qint64 sales = scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM tblTransaction"));
        EXPECT_GE(sales, lastSales) << "a stored sale was lost";
        lastSales = sales;
        t.close();
        if (!::testing::Test::HasFailure())
            ++survived;
    }
    EXPECT_GE(lastSales, kKills / 2) << "a round after the first sale posted nothing";
    std::printf("kills survived: %d of %d, sales posted: %lld\n", survived, kKills,
                static_cast<long long>(lastSales));
}
