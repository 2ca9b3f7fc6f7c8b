// Each report over a generated month of sales equals what the test works out from the sales
// it wrote: the day report, sales by item and group, table use and peak hours; the business
// day's boundary at 02:00 after a late evening, the day the clock goes back, and an empty
// period.
#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QImage>
#include <QRegularExpression>

#include <map>

#include <QChart>
#include <QBarSeries>
#include <QBarSet>
#include <QSqlQuery>

#include "core/settings.h"
#include "data/database.h"
#include "data/transaction.h"
#include "reports/dayreport.h"
#include "reports/peakhours.h"
#include "reports/reportcharts.h"
#include "reports/reporttables.h"
#include "reports/salesbyitem.h"
#include "reports/tableuse.h"
#include "tests/reports/historyfixture.h"
#include "tests/support/salefixtures.h"
#include "tests/support/scopedtimezone.h"
#include "tests/support/testdb.h"

namespace {

struct Item
{
    const char* code;
    const char* description;
    const char* group;
    qint64 cents;
};

const Item kItems[] = {{"C1", "Cola", "Drinks", 125},
                       {"B1", "Beer", "Drinks", 350},
                       {"S1", "Chips, \"Sea Salt\"", "Snacks", 175},
                       {"K1", "Café au lait", "", 290}};

QString at(const QDate& day, int hour, int minute, int second = 0)
{
    return day.toString(Qt::ISODate)
           + QStringLiteral(" %1:%2:%3")
                 .arg(hour, 2, 10, QLatin1Char('0'))
                 .arg(minute, 2, 10, QLatin1Char('0'))
                 .arg(second, 2, 10, QLatin1Char('0'));
}

Currency cents(qint64 c)
{
    return Currency::fromCents(c);
}

// Pays the sale: cash rounded up to whole dollars plus five (change given), a check, or
// credit and cash without change, in turn.
void pay(FixtureSale& s, int turn)
{
    const Currency total = s.total();
    if (turn % 3 == 0) {
        s.cash = Currency::fromWhole(total.units() / Currency::kScale + 5);
    } else if (turn % 3 == 1) {
        s.check = total;
    } else {
        s.credit = cents(total.cents() / 2);
        s.cash = total - s.credit;
    }
}

FixtureSale tableSale(const QString& postedAt, int table, const QString& from,
                      const QString& to, qint64 seconds, Currency amount)
{
    FixtureSale s;
    s.at = postedAt;
    s.table = table;
    s.lines << FixtureLine{QStringLiteral("Table %1 Table Time").arg(table), 1, amount, true};
    s.steps << FixtureStep{1, from, to, seconds, amount};
    return s;
}

// November 2026 in New York: the clock goes back on Sunday the 1st at 02:00.
QList<FixtureSale> generatedMonth()
{
    QList<FixtureSale> sales;
    const int hours[] = {11, 14, 17, 19, 21, 22};
    for (int d = 1; d <= 30; ++d) {
        const QDate day(2026, 11, d);
        const int n = 3 + d % 4;
        for (int i = 0; i < n; ++i) {
            FixtureSale s;
            const int hour = hours[i];
            s.at = at(day, hour, (i * 7 + d) % 60, d % 60);
            for (int k = 0; k <= (d + i) % 3; ++k) {
                const Item& item = kItems[(d * 3 + i + k) % 4];
                const int quantity = 1 + (d + k) % 3;
                s.lines << FixtureLine{QString::fromUtf8(item.code), double(quantity),
                                       cents(item.cents * quantity)};
            }
            if ((d + i) % 2 == 0) {
                // Two players on one table for the hour two hours before the sale; the
                // second joins ten minutes late.
                s.table = 1 + (d + i) % 3;
                const QString from = at(day, hour - 2, 0);
                const QString to = at(day, hour - 1, 0);
                const Currency price = cents(800 + 25 * ((d + i) % 5));
                s.lines << FixtureLine{QStringLiteral("Table %1 Table Time").arg(s.table), 1,
                                       price, true};
                s.steps << FixtureStep{1, from, to, 3600, cents(price.cents() / 2)}
                        << FixtureStep{2, at(day, hour - 2, 10), to, 3000,
                                       price - cents(price.cents() / 2)};
            }
            s.tax = cents((s.lineTotal().cents() * 7 + 50) / 100);
            pay(s, d + i);
            sales << s;
        }
    }
    // Right at the month's bounds: the first second is in, the last second before is not.
    FixtureSale edge;
    edge.lines << FixtureLine{QStringLiteral("C1"), 1, cents(125)};
    edge.cash = cents(125);
    edge.at = QStringLiteral("2026-10-31 23:59:59");
    sales << edge;
    edge.at = QStringLiteral("2026-11-01 00:00:00");
    sales << edge;
    edge.at = QStringLiteral("2026-11-30 23:59:59");
    sales << edge;
    edge.at = QStringLiteral("2026-12-01 00:00:00");
    sales << edge;
    // The hour the clock goes back is lived twice: two sales at 01:15, one in each.
    edge.at = QStringLiteral("2026-11-01 01:15:00");
    sales << edge << edge;
    // Table 3 from 00:30 to 02:30 that night: three real hours.
    sales << tableSale(QStringLiteral("2026-11-01 02:40:00"), 3,
                       QStringLiteral("2026-11-01 00:30:00"), QStringLiteral("2026-11-01 02:30:00"),
                       10800, cents(2400));
    // Table 2 across midnight, Saturday the 14th into Sunday the 15th.
    sales << tableSale(QStringLiteral("2026-11-15 00:35:00"), 2,
                       QStringLiteral("2026-11-14 23:30:00"), QStringLiteral("2026-11-15 00:30:00"),
                       3600, cents(900));
    for (FixtureSale& s : sales)
        if (s.cash.isZero() && s.check.isZero() && s.credit.isZero())
            s.cash = s.total();
    return sales;
}

// The business day of a stored moment by the fixture's hours: Monday to Saturday run to
// 02:00 the next morning, Sunday is a calendar day.
QDate businessDay(const QString& at)
{
    const QDate date = QDate::fromString(at.left(10), Qt::ISODate);
    const bool afterALateEvening = date.addDays(-1).dayOfWeek() != Qt::Sunday;
    return afterALateEvening && at.mid(11) < QLatin1String("02:00:00") ? date.addDays(-1) : date;
}

bool inMonth(const FixtureSale& s)
{
    const QDate day = businessDay(s.at);
    return day.year() == 2026 && day.month() == 11;
}

class ReportFigures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Database& db = t.db();
        for (const Item& item : kItems)
            db.write(QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemGroup, "
                                    "itemPrice) VALUES (?, ?, ?, ?)"),
                     {QString::fromUtf8(item.code), QString::fromUtf8(item.description),
                      QString::fromUtf8(item.group), item.cents * 100});
        for (int table = 1; table <= 4; ++table)
            fixturePoolTable(db, table);
        // Open 10:00 to 02:00 the next morning; Sunday around the clock.
        for (int weekday = 1; weekday <= 6; ++weekday)
            db.write(QStringLiteral("UPDATE tblOpeningHours SET opens = '10:00', closes = "
                                    "'02:00' WHERE weekday = ?"),
                     {weekday});
        sales = generatedMonth();
        Transaction written(db);
        for (const FixtureSale& s : sales)
            writeFixtureSale(db, s);
        written.commit();
        writeClosedTill(db, QStringLiteral("1"), QStringLiteral("2026-11-15 23:00:00"),
                        cents(51235), cents(51000));
        writeClosedTill(db, QStringLiteral("2"), QStringLiteral("2026-11-30 23:10:00"),
                        cents(1000), cents(1050));
        writeClosedTill(db, QStringLiteral("1"), QStringLiteral("2026-12-01 00:00:00"),
                        cents(1000), cents(1000));
        // A tab open now: two lines for player 1 of table 2; a sale being rung up is not one.
        fixtureOpenOrder(db, 5, QStringLiteral("C1"), 2, cents(250), 2, 1);
        fixtureOpenOrder(db, 5, QStringLiteral("B1"), 1, cents(350), 2, 1);
        fixtureOpenOrder(db, 6, QStringLiteral("C1"), 1, cents(125));
    }

    ScopedTimeZone zone{"America/New_York"};
    TestDatabase t;
    QList<FixtureSale> sales;
    const ReportPeriod month = ReportPeriod::around(ReportPeriod::Kind::Month, QDate(2026, 11, 9));
};

} // namespace

TEST_F(ReportFigures, DayReportOfTheMonthAndOfSingleDays)
{
    struct Expected
    {
        int sales = 0;
        Currency total, lines, tableTime, cash, check, credit, change;
    };
    auto expect = [&](const ReportPeriod& p) {
        Expected e;
        for (const FixtureSale& s : sales) {
            if (!p.contains(businessDay(s.at)))
                continue;
            ++e.sales;
            e.total += s.total();
            e.lines += s.lineTotal();
            e.tableTime += s.tableTime();
            e.cash += s.cash;
            e.check += s.check;
            e.credit += s.credit;
            e.change += s.change();
        }
        return e;
    };
    const QDate today(2026, 11, 30);
    for (const ReportPeriod& p : {month, ReportPeriod::around(ReportPeriod::Kind::Day,
                                                               QDate(2026, 11, 1)),
                                  ReportPeriod::around(ReportPeriod::Kind::Day,
                                                       QDate(2026, 11, 15)),
                                  ReportPeriod::around(ReportPeriod::Kind::Week,
                                                       QDate(2026, 11, 11))}) {
        SCOPED_TRACE(p.text().toStdString());
        const DayReport r = dayReport(t.db(), p, today);
        const Expected e = expect(p);
        EXPECT_EQ(r.sales, e.sales);
        EXPECT_EQ(r.total, e.total);
        EXPECT_EQ(r.lineTotal, e.lines);
        EXPECT_EQ(r.tax(), e.total - e.lines);
        EXPECT_EQ(r.tableTime, e.tableTime);
        EXPECT_EQ(r.items, e.lines - e.tableTime);
        EXPECT_EQ(r.tendered[PaymentMethod::Cash], e.cash);
        EXPECT_EQ(r.tendered[PaymentMethod::Check], e.check);
        EXPECT_EQ(r.tendered[PaymentMethod::Credit], e.credit);
        EXPECT_EQ(r.change, e.change);
        // The tenders less the change are what the sales came to.
        EXPECT_EQ(r.cashLessChange() + r.tendered[PaymentMethod::Check]
                      + r.tendered[PaymentMethod::Credit],
                  r.total);
    }

    // The first of the month begins at 02:00, where Saturday's evening ends: its midnight sale
    // and both sales of the hour lived twice are Saturday's.
    const DayReport first =
        dayReport(t.db(), ReportPeriod::around(ReportPeriod::Kind::Day, QDate(2026, 11, 1)), today);
    EXPECT_EQ(first.sales, 3 + 1 % 4 + 1);

    const DayReport r = dayReport(t.db(), month, today);
    ASSERT_EQ(r.tills.size(), 3); // the count at midnight on the 1st is Monday evening's
    EXPECT_EQ(r.tills[0].till, QStringLiteral("1"));
    EXPECT_EQ(r.tills[0].variance, -cents(235));
    EXPECT_EQ(r.tills[0].systemTotal, cents(51235));
    EXPECT_EQ(r.tills[0].countedTotal, cents(51000));
    EXPECT_EQ(r.tills[1].variance, cents(50));
    ASSERT_TRUE(r.showsOpenTabs);
    ASSERT_EQ(r.openTabs.size(), 1);
    EXPECT_EQ(r.openTabs[0].table, 2);
    EXPECT_EQ(r.openTabs[0].player, 1);
    EXPECT_EQ(r.openTabs[0].lines, 2);
    EXPECT_EQ(r.openTabsTotal(), cents(600));
    // A period that does not include today lists no tabs.
    EXPECT_FALSE(dayReport(t.db(), month, QDate(2026, 12, 2)).showsOpenTabs);
}

TEST_F(ReportFigures, SalesByItemAndGroupBestSellersFirst)
{
    std::map<QString, std::pair<double, Currency>> items;
    std::map<QString, Currency> groups;
    Currency total;
    for (const FixtureSale& s : sales) {
        if (!inMonth(s))
            continue;
        for (const FixtureLine& l : s.lines) {
            total += l.price;
            const QString key = l.isTable ? QStringLiteral("Table time") : l.itemID;
            items[key].first += l.quantity;
            items[key].second += l.price;
            QString group = QStringLiteral("Table Time");
            for (const Item& item : kItems) {
                if (!l.isTable && l.itemID == QLatin1String(item.code))
                    group = *item.group ? QString::fromUtf8(item.group)
                                        : QStringLiteral("(no group)");
            }
            groups[group] += l.price;
        }
    }
    const SalesByItem r = salesByItem(t.db(), month);
    EXPECT_EQ(r.total, total);
    EXPECT_EQ(r.total, dayReport(t.db(), month, QDate(2026, 11, 30)).lineTotal);
    ASSERT_EQ(r.items.size(), items.size());
    for (qsizetype i = 0; i < r.items.size(); ++i) {
        const SoldAmount& row = r.items[i];
        const QString key = row.itemID.isEmpty() ? row.name : row.itemID;
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(items.count(key));
        EXPECT_EQ(row.quantity, items[key].first);
        EXPECT_EQ(row.amount, items[key].second);
        if (i > 0) {
            EXPECT_GE(r.items[i - 1].amount, row.amount);
        }
    }
    const auto cafe = std::find_if(r.items.begin(), r.items.end(),
                                   [](const SoldAmount& a) { return a.itemID == "K1"; });
    ASSERT_NE(cafe, r.items.end());
    EXPECT_EQ(cafe->name, QStringLiteral("Café au lait"));
    EXPECT_EQ(cafe->group, QStringLiteral("(no group)"));
    ASSERT_EQ(r.groups.size(), groups.size());
    for (const SoldAmount& g : r.groups)
        EXPECT_EQ(g.amount, groups[g.name]) << g.name.toStdString();
}

TEST_F(ReportFigures, TableUseFromThePostedHistory)
{
    std::map<int, qint64> playerSeconds, tableSeconds;
    std::map<int, Currency> revenue;
    for (const FixtureSale& s : sales) {
        if (!inMonth(s) || s.steps.isEmpty())
            continue;
        revenue[s.table] += s.tableTime();
        qint64 longest = 0;
        for (const FixtureStep& st : s.steps) {
            playerSeconds[s.table] += st.seconds;
            longest = std::max(longest, st.seconds); // the first player is there throughout
        }
        tableSeconds[s.table] += longest;
    }
    const TableUse r = tableUse(t.db(), month);
    // Open 16 hours on the 25 weekdays and Saturdays, around the clock on the 5 Sundays, the
    // 1st of them 25 hours long.
    EXPECT_EQ(r.openSeconds, 25 * 16 * 3600 + 4 * 24 * 3600 + 25 * 3600);
    EXPECT_EQ(r.salesWithoutHistory, 0);
    ASSERT_EQ(r.rows.size(), 4); // table 4 never played is listed too
    for (const TableUseRow& row : r.rows) {
        SCOPED_TRACE(row.table);
        EXPECT_EQ(row.playerSeconds, playerSeconds[row.table]);
        EXPECT_EQ(row.tableSeconds, tableSeconds[row.table]);
        EXPECT_EQ(row.revenue, revenue[row.table]);
        ASSERT_TRUE(row.occupancy.has_value());
        EXPECT_DOUBLE_EQ(*row.occupancy, double(tableSeconds[row.table]) / r.openSeconds);
        if (tableSeconds[row.table] > 0) {
            ASSERT_TRUE(row.revenuePerTableHour.has_value());
            const qint64 units = revenue[row.table].units();
            EXPECT_EQ(row.revenuePerTableHour->units(),
                      (units * 3600 + tableSeconds[row.table] / 2) / tableSeconds[row.table]);
        } else {
            EXPECT_FALSE(row.revenuePerTableHour.has_value());
        }
    }
    // The three real hours of the night the clock went back.
    EXPECT_EQ(tableSeconds[3] >= 10800, true);
}

TEST_F(ReportFigures, PeakHoursByHourAndWeekday)
{
    std::array<Currency, 24> byHour{};
    std::array<int, 24> countByHour{};
    std::array<Currency, 7> byWeekday{};
    std::array<std::array<Currency, 24>, 7> grid{};
    std::array<qint64, 24> secondsByHour{};
    for (const FixtureSale& s : sales) {
        if (!inMonth(s))
            continue;
        const int hour = s.at.mid(11, 2).toInt();
        const int w = businessDay(s.at).dayOfWeek() - 1;
        byHour[size_t(hour)] += s.total();
        ++countByHour[size_t(hour)];
        byWeekday[size_t(w)] += s.total();
        grid[size_t(w)][size_t(hour)] += s.total();
        // The generated hours start on the hour and last one hour.
        if (s.steps.size() == 2)
            secondsByHour[size_t(s.steps[0].from.mid(11, 2).toInt())] += 3600;
    }
    // The night the clock went back: 00:30-02:30 is half of hour 0, both hours 1, half of 2;
    // across midnight on the 14th: half of hour 23 and half of hour 0.
    secondsByHour[0] += 1800 + 1800;
    secondsByHour[1] += 7200;
    secondsByHour[2] += 1800;
    secondsByHour[23] += 1800;

    const PeakHours r = peakHours(t.db(), month);
    for (int h = 0; h < 24; ++h) {
        SCOPED_TRACE(h);
        EXPECT_EQ(r.revenueByHour[size_t(h)], byHour[size_t(h)]);
        EXPECT_EQ(r.salesByHour[size_t(h)], countByHour[size_t(h)]);
        EXPECT_EQ(r.tableSecondsByHour[size_t(h)], secondsByHour[size_t(h)]);
        for (int w = 0; w < 7; ++w)
            EXPECT_EQ(r.revenueGrid[size_t(w)][size_t(h)], grid[size_t(w)][size_t(h)]);
    }
    for (int w = 0; w < 7; ++w)
        EXPECT_EQ(r.revenueByWeekday[size_t(w)], byWeekday[size_t(w)]);
    EXPECT_EQ(r.revenue(), dayReport(t.db(), month, QDate(2026, 11, 30)).total);
    EXPECT_EQ(r.weekdaysInPeriod[6], 5); // five Sundays
    // Table 2's evening across midnight is Saturday's evening, hours 23 and 0.
    EXPECT_GE(r.tableSecondsGrid[5][23], 1800);
    EXPECT_GE(r.tableSecondsGrid[5][0], 1800);
    EXPECT_EQ(r.tableSecondsGrid[6][0], 0);
}

// The bars are the report's figures.
TEST_F(ReportFigures, ChartSeriesAreTheReportsFigures)
{
    const PeakHours peaks = peakHours(t.db(), month);
    std::unique_ptr<QChart> chart(peakHoursChart(peaks));
    ASSERT_EQ(chart->series().size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(chart->series().first());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->barSets().size(), 1);
    const QBarSet* set = bars->barSets().first();
    ASSERT_EQ(set->count(), 24);
    for (int h = 0; h < 24; ++h)
        EXPECT_DOUBLE_EQ(set->at(h), peaks.revenueByHour[size_t(h)].toDouble()) << h;

    const TableUse use = tableUse(t.db(), month);
    std::unique_ptr<QChart> tables(tableUseChart(use));
    const QBarSet* perTable =
        qobject_cast<QBarSeries*>(tables->series().first())->barSets().first();
    ASSERT_EQ(perTable->count(), use.rows.size());
    for (int i = 0; i < perTable->count(); ++i)
        EXPECT_DOUBLE_EQ(perTable->at(i), use.rows[i].revenue.toDouble()) << i;
}

// "Tables in use" reads alike down its column ("0.00", "0.19"); at the width the reports
// screen gives it, the peak hours' chart writes every hour, not "…"; the weekday x hour grid
// carries its title and a legend that reaches the darkest shade.
TEST_F(ReportFigures, PeakHoursAreReadable)
{
    const PeakHours peaks = peakHours(t.db(), month);
    const ReportTable table = peakHoursTable(peaks);
    const QRegularExpression twoDecimals(QStringLiteral("^\\d+\\.\\d\\d$"));
    for (int h = 0; h < 24; ++h)
        EXPECT_TRUE(twoDecimals.match(table.rows[h][5].shown()).hasMatch())
            << h << ": " << table.rows[h][5].shown().toStdString();
    std::unique_ptr<QChart> chart(peakHoursChart(peaks));
    chartPicture(chart.get(), QSize(560, 220));
    const QList<QAbstractAxis*> hours = chart->axes(Qt::Horizontal);
    ASSERT_EQ(hours.size(), 1);
    EXPECT_FALSE(hours.first()->labelsTruncated());

    const QImage grid = peakGridPicture(peaks, QSize(480, 200));
    const auto inkIn = [&](int y0, int y1, const QColor& colour) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < grid.width(); ++x)
                if (grid.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    const int band = 200 / 10;
    EXPECT_TRUE(inkIn(0, band, Qt::black)) << "no title";
    EXPECT_TRUE(inkIn(9 * band + 1, 200, QColor(55, 55, 255))) << "no legend up to the best hour";
}

TEST(ReportFiguresEmpty, AnEmptyPeriodHasZeroFiguresAndSaysSo)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1);
    const ReportPeriod p = ReportPeriod::around(ReportPeriod::Kind::Week, QDate(2026, 12, 22));
    const DayReport day = dayReport(t.db(), p, QDate(2026, 12, 22));
    EXPECT_EQ(day.sales, 0);
    EXPECT_TRUE(day.total.isZero());
    EXPECT_TRUE(day.tax().isZero());
    EXPECT_TRUE(day.tills.isEmpty());
    EXPECT_TRUE(day.openTabs.isEmpty());
    const SalesByItem items = salesByItem(t.db(), p);
    EXPECT_TRUE(items.items.isEmpty());
    EXPECT_TRUE(items.groups.isEmpty());
    const TableUse use = tableUse(t.db(), p);
    ASSERT_EQ(use.rows.size(), 1);
    EXPECT_EQ(use.rows[0].tableSeconds, 0);
    EXPECT_FALSE(use.rows[0].revenuePerTableHour.has_value());
    const PeakHours peaks = peakHours(t.db(), p);
    EXPECT_TRUE(peaks.revenue().isZero());
}

// A sale posted before the charge history was kept: its revenue counts, its hours are not
// made up, and the table's hours are not shown.
TEST(ReportFiguresHistory, OlderTableTimeWithoutHistoryIsNotGuessed)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1);
    fixturePoolTable(t.db(), 2);
    FixtureSale old;
    old.at = QStringLiteral("2026-12-22 20:00:00");
    old.lines << FixtureLine{QStringLiteral("Table 2 Player 1 Table Time"), 1, cents(1200), true};
    old.cash = old.total();
    writeFixtureSale(t.db(), old);
    writeFixtureSale(t.db(),
                     tableSale(QStringLiteral("2026-12-22 21:00:00"), 1,
                               QStringLiteral("2026-12-22 19:00:00"),
                               QStringLiteral("2026-12-22 21:00:00"), 7200, cents(1600)));
    const TableUse use =
        tableUse(t.db(), ReportPeriod::around(ReportPeriod::Kind::Day, QDate(2026, 12, 22)));
    ASSERT_EQ(use.rows.size(), 2);
    EXPECT_TRUE(use.rows[0].hoursKnown());
    EXPECT_EQ(use.rows[0].tableSeconds, 7200);
    EXPECT_EQ(use.rows[0].revenuePerTableHour, cents(800));
    EXPECT_FALSE(use.rows[1].hoursKnown());
    EXPECT_EQ(use.rows[1].revenue, cents(1200)); // put on the table its description names
    EXPECT_EQ(use.salesWithoutHistory, 1);
    EXPECT_EQ(use.revenueWithoutHistory, cents(1200));
}

// Opening hours on the real clock: the clock-change days are an hour shorter or longer.
TEST(ReportFiguresOpening, OpeningHoursOnClockChangeDays)
{
    ScopedTimeZone zone("America/New_York");
    std::array<OpeningHours, 7> hours;
    for (int w = 1; w <= 7; ++w)
        hours[size_t(w - 1)].weekday = w;
    auto day = [](int y, int m, int d) {
        return ReportPeriod::around(ReportPeriod::Kind::Day, QDate(y, m, d));
    };
    EXPECT_EQ(openSecondsIn(day(2026, 11, 1), hours), 25 * 3600); // around the clock
    EXPECT_EQ(openSecondsIn(day(2026, 3, 8), hours), 23 * 3600);
    EXPECT_EQ(openSecondsIn(day(2026, 3, 9), hours), 24 * 3600);
    hours[5].opens = QStringLiteral("20:00"); // Saturday into Sunday's 03:00 (02:00 is skipped)
    hours[5].closes = QStringLiteral("04:00");
    EXPECT_EQ(openSecondsIn(day(2026, 3, 7), hours), 7 * 3600);
    hours[5].closed = true;
    EXPECT_EQ(openSecondsIn(day(2026, 3, 7), hours), 0);
}
