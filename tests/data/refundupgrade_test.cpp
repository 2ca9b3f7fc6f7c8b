// The step that adds refunds: every record on file is a sale with nothing refunded, and the
// upgraded file refunds the older file's sale at once.
#include <gtest/gtest.h>

#include "data/clock.h"
#include "data/database.h"
#include "journal/refunds.h"
#include "tests/support/oldfiles.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

constexpr int kPrevious = 18;

} // namespace

TEST(RefundUpgrade, TheSalesOnFileAreSalesAndCanBeRefunded)
{
    {
        // The refund further down writes rows of its own, so the row comparison gets a pair of
        // files that is just opened and closed.
        const OlderFileAndCopy files(kPrevious, rowsInEveryTable(kPrevious));
        auto opened = Database::open(files.path);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
        opened.db.reset();
        EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(files.path, files.before));
    }
    const OlderFileAndCopy files(kPrevious, rowsInEveryTable(kPrevious));
    auto opened = Database::open(files.path);
    ASSERT_NE(opened.db, nullptr);
    Database& db = *opened.db;
    const std::optional<RefundableSale> sale = refundableSale(db, 1);
    ASSERT_TRUE(sale);
    EXPECT_FALSE(sale->isRefund);
    ASSERT_EQ(sale->lines.size(), 1);
    // The older file holds no refund against this line, so its whole quantity of 1 is still left
    // to give back.
    EXPECT_EQ(sale->lines[0].left(), 1.0);
    EXPECT_TRUE(sale->anythingLeft());

    fixtureTill(db, QStringLiteral("9"));
    RefundRequest r;
    r.transactionID = 1;
    // Takes back the one unit that left() reported above; the stock of C1 must be higher by that 1
    // at the end.
    r.lines = {{1, 1, true}};
    r.reason = QStringLiteral("Warm");
    r.till = QStringLiteral("9");
    // Read before the refund, because the test checks the change in stock and does not depend on
    // the count the older file came with.
    const int stock = stockOf(db, QStringLiteral("C1"));
    const PostedRefund posted =
        postRefund(db, ManualClock(QDateTime(QDate(2027, 1, 2), QTime(20, 0))), r);
    ASSERT_EQ(posted.outcome, PostedRefund::Outcome::Posted) << posted.refusal.toStdString();
    EXPECT_EQ(stockOf(db, QStringLiteral("C1")), stock + 1);
}
