#include <gtest/gtest.h>

#include "data/clock.h"
#include "till/closetill.h"
#include "till/reprintlist.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdb.h"

namespace {

qint32 closeAt(Database& db, ManualClock& clock, const QDateTime& when, const QString& till)
{
    clock.set(when);
    TillCount count;
    count.tillNumber = till;
    return closeTill(db, clock, count, QString()).recordNumber;
}

} // namespace

TEST(ReprintList, FifteenCalendarDaysBackWithAMovedClock)
{
    TestDatabase t;
    fixtureTill(t.db(), QStringLiteral("A1"));
    fixtureTill(t.db(), QStringLiteral("7"));
    ManualClock clock{QDateTime()};
    const QDate today(2026, 12, 22);
    // Report numbers 1 to 4, not in date order.
    const struct
    {
        int daysBack;
        QTime time;
        const char* till;
    } closings[] = {
        {16, QTime(23, 59, 59), "A1"},
        {15, QTime(0, 0, 0), "7"},
        {0, QTime(23, 59, 59), "A1"},
        {15, QTime(23, 59, 59), "7"},
    };
    for (const auto& c : closings) {
        closeAt(t.db(), clock, QDateTime(today.addDays(-c.daysBack), c.time),
                QString::fromLatin1(c.till));
    }

    clock.set(QDateTime(today, QTime(0, 0, 1)));
    EXPECT_EQ(reprintListLines(t.db(), clock, ReprintRange::Recent),
              (QStringList{
                  "RN = 2    Till Number = 7    Closed Date=12/07/2026 12:00:00 AM",
                  "RN = 3    Till Number = A1    Closed Date=12/22/2026 11:59:59 PM",
                  "RN = 4    Till Number = 7    Closed Date=12/07/2026 11:59:59 PM",
              }));
    const QStringList all = reprintListLines(t.db(), clock, ReprintRange::All);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all.first(), "RN = 1    Till Number = A1    Closed Date=12/06/2026 11:59:59 PM");

    // A day later the records of the 7th have dropped out of the recent list.
    clock.set(QDateTime(today.addDays(1), QTime(12, 0)));
    EXPECT_EQ(reprintListLines(t.db(), clock, ReprintRange::Recent),
              QStringList{"RN = 3    Till Number = A1    Closed Date=12/22/2026 11:59:59 PM"});
}

TEST(ReprintList, NumberTypedIntoTheMaskedField)
{
    const struct
    {
        const char* text;
        std::optional<qint32> number;
    } cases[] = {
        {"__________", std::nullopt}, {"42________", 42},       {"_4_2______", 42},
        {"0000000000", 0},            {"2147483647", 2147483647}, {"2147483648", std::nullopt},
        {"9999999999", std::nullopt}, {"0000000017", 17},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reprintNumberFromMaskText(QString::fromLatin1(c.text)), c.number) << c.text;
}
