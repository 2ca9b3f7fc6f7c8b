// The step that brings money paid into and out of the tills: a file of the version before
// keeps every row, its tills and closes hold nothing paid in or out, and a paid-out goes into
// the next count-down at once.
#include <gtest/gtest.h>

#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "till/paidinout.h"
#include "till/tillcount.h"
#include "tests/support/oldfiles.h"

namespace {

// The version before the step.
constexpr int kBefore = 21;

} // namespace

TEST(PaidInOutUpgrade, KeepsEveryRowAndTakesAPaidOutAtOnce)
{
    const OlderFileAndCopy files(kBefore, rowsInEveryTable(kBefore));
    auto opened = Database::open(files.path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;
    const std::optional<TillRow> till = findTill(db, QStringLiteral("1"));
    ASSERT_TRUE(till);
    EXPECT_EQ(till->paidIn, Currency());
    EXPECT_EQ(till->paidOut, Currency());
    EXPECT_EQ(recordPaid(db, {QDateTime(QDate(2027, 1, 2), QTime(22, 0)), QStringLiteral("E1")},
                         {PaidKind::Out, QStringLiteral("1"), Currency::fromWhole(40),
                          QStringLiteral("supplier")}),
              QString());
    EXPECT_EQ(systemFigures(*findTill(db, QStringLiteral("1"))).byTender[PaymentMethod::Cash],
              Currency::fromWhole(60));
    opened.db.reset();

    const OlderFileAndCopy untouched(kBefore, rowsInEveryTable(kBefore));
    auto again = Database::open(untouched.path);
    ASSERT_NE(again.db, nullptr);
    again.db.reset();
    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(untouched.path, untouched.before));
}
