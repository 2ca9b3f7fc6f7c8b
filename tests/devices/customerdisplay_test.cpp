// The customer display on a serial line (a pseudo-terminal pair stands in for it): each line
// of the sale as it is added with the sub-total under it, the total to pay, the change once
// the sale is posted, and the business name when no sale is under way.
#include <gtest/gtest.h>

#include "devices/counterdevices.h"
#include "devices/customerdisplay.h"
#include "sale/saledisplay.h"
#include "tests/support/fakeescpos.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/money.h"
#include "tests/support/saledriver.h"
#include "tests/support/salefixtures.h"

TEST(CustomerDisplay, ALineIsTwentyColumnsWithTheAmountOnTheRight)
{
    EXPECT_EQ(displayLine(QStringLiteral("Cola x2"), QStringLiteral("$5.00")),
              QStringLiteral("Cola x2        $5.00"));
    EXPECT_EQ(displayLine(QStringLiteral("Chocolate chip cookie x12"), QStringLiteral("$18.00")),
              QStringLiteral("Chocolate chi $18.00"));
    EXPECT_EQ(displayLine(QStringLiteral("A name longer than twenty")),
              QStringLiteral("A name longer than t"));
}

TEST(CustomerDisplay, FollowsTheSaleFromLineToChangeThenTheNameWhenIdle)
{
    MainScreenFixture f(2);
    FakeSerialLine line;
    ASSERT_FALSE(line.portName().isEmpty());
    CounterSetup setup;
    setup.customerDisplay = line.address();
    CounterDevices devices(setup);
    f.t.services.counter = &devices;
    f.t.globals.businessName = QStringLiteral("Corner Pocket");
    fixtureItem(f.db(), QStringLiteral("C1"), QStringLiteral("Cola"), money(2.50));
    fixtureItem(f.db(), QStringLiteral("CH"), QStringLiteral("Chips"), money(1.25));
    const auto shows = [&](const char* top, const char* bottom) {
        return waitUntil([&] {
            return line.display().row(1) == QString::fromLatin1(top).leftJustified(20)
                   && line.display().row(2) == QString::fromLatin1(bottom).leftJustified(20);
        });
    };

    displayIdle(f.t.services);
    EXPECT_TRUE(shows("   Corner Pocket", ""));

    f.type(QStringLiteral("\n"));
    SaleDriver sale;
    ASSERT_TRUE(sale.attach());
    sale.sell({{"C1", "2"}});
    EXPECT_TRUE(shows("Cola x2        $5.00", "Sub-Total      $5.00"))
        << line.display().row(1).toStdString() << "|" << line.display().row(2).toStdString();
    sale.sell({{"CH", "1"}});
    EXPECT_TRUE(shows("Chips x1       $1.25", "Sub-Total      $6.25"));
    sale.toPayment();
    EXPECT_TRUE(shows("Total          $6.25", ""));
    sale.pay(QStringLiteral("Cash"), QStringLiteral("10"));
    sale.key(Qt::Key_Y);
    EXPECT_TRUE(shows("Total          $6.25", "Change         $3.75"));

    // A sale quit without paying leaves the name.
    f.type(QStringLiteral("\n"));
    ASSERT_TRUE(sale.attach());
    sale.sell({{"C1", "1"}});
    EXPECT_TRUE(shows("Cola x1        $2.50", "Sub-Total      $2.50"));
    sale.screen()->close();
    EXPECT_TRUE(shows("   Corner Pocket", ""));
    f.t.services.counter = nullptr;
}
