// A desk never freezes behind another: a row held at the server longer than the lock timeout
// fails the action at once, with nothing stored and a message that says why.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/serverconfig.h"
#include "data/transaction.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "tests/support/testdb.h"
#include "tests/support/testserver.h"

namespace {

qint64 count(Database& db, const QString& sql)
{
    QSqlQuery q = db.read(sql);
    return q.next() ? q.value(0).toLongLong() : -1;
}

QString setting(Database& db, const char* name)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT current_setting(?)"), {QLatin1String(name)});
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

// Another desk (or one cut off mid-sale) holds the stock row of an item being sold: the sale
// waits the lock timeout, no longer, is refused with nothing stored, is not run again by
// itself, and posts once the row is let go.
TEST(HeldRows, APostingBehindAHeldStockRowGivesUpWithinTheLockTimeout)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase hall;
    auto desk = Database::createOnServer(hall.config(), [](Database& d) {
        d.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
    });
    fixtureTill(*desk, QStringLiteral("1"));
    fixtureItem(*desk, QStringLiteral("COKE"), QStringLiteral("Coke"), Currency::fromCents(150),
                20);
    addItemLine(*desk, 7, QStringLiteral("COKE"), 2, Currency::fromCents(300),
                QStringLiteral("1"));

    // Every session of the program carries the limits, whatever the server's own defaults.
    EXPECT_EQ(setting(*desk, "lock_timeout"), QStringLiteral("3s"));
    EXPECT_EQ(setting(*desk, "idle_in_transaction_session_timeout"), QStringLiteral("30s"));

    auto other = Database::openServer(hall.config());
    ASSERT_NE(other.db, nullptr) << other.problem.toStdString();
    auto holding = std::make_unique<Transaction>(*other.db);
    QSqlQuery held = other.db->read(
        QStringLiteral("SELECT quantityInStock FROM tblItem WHERE itemID = 'COKE' FOR UPDATE"));
    ASSERT_TRUE(held.next());
    held.finish();

    SystemClock clock;
    SaleToPost sale;
    sale.purchaseID = 7;
    sale.till = QStringLiteral("1");
    sale.saleTotal = Currency::fromCents(300);
    sale.paid[PaymentMethod::Cash] = Currency::fromCents(300);
    QElapsedTimer blocked;
    blocked.start();
    try {
        postSale(*desk, clock, sale);
        ADD_FAILURE() << "the sale went through a held row";
    } catch (const RowsHeldError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Another workstation is holding the same rows. Nothing "
                                           "of this action was stored; please try it again."));
    }
    const qint64 waited = blocked.elapsed();
    EXPECT_GE(waited, ServerConfig::kLockTimeoutMs - 100);
    // One timeout and the time to say so; never a second wait behind a retry.
    EXPECT_LT(waited, 2 * ServerConfig::kLockTimeoutMs - 500) << waited << " ms";
    EXPECT_EQ(count(*desk, QStringLiteral("SELECT count(*) FROM tblTransaction")), 0);
    EXPECT_EQ(count(*desk, QStringLiteral("SELECT count(*) FROM tblOpenOrders")), 1);
    EXPECT_EQ(count(*desk, QStringLiteral("SELECT quantityInStock FROM tblItem")), 20);

    holding.reset(); // the other desk lets go
    const PostedSale posted = postSale(*desk, clock, sale);
    EXPECT_EQ(posted.outcome, PostedSale::Outcome::Posted);
    EXPECT_EQ(count(*desk, QStringLiteral("SELECT quantityInStock FROM tblItem")), 18);
}
