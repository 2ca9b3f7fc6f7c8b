/*
 * Turns finished report results into tables of translated headers, typed cells and notes. Each
 * builder sets its headers and then appends rows with exactly one cell per header, so a new column
 * means changing the headers and every kind of row in that table. Cells keep raw values;
 * formatting waits until ReportCell::shown() or csv(). A blank cell means the column does not
 * apply to the row, while notAvailable() means the figure cannot be given: "n/a" when shown, an
 * empty field in CSV. The builders share no state and can be called in any order.
 */
#include "reports/reporttables.h"

#include <QCoreApplication>

#include <cmath>

#include "accounts/packages.h"
#include "data/typedtext.h"
#include "reports/reportperiod.h"
#include "ui/moneytext.h"
#include "ui/weekdays.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // Gives the struct a static tr() that the free functions here can call. The name in brackets
    // is the context translations are looked up by, so changing it makes the texts fall back to
    // the source language until the translation files follow.
    Q_DECLARE_TR_FUNCTIONS(reporttables)
};

using C = ReportCell;

// Builds a row with no counted till behind it: the last two cells stay blank to fill the Counted
// and Variance columns. Callers pass C::empty() where a count does not apply, since ofCount(0)
// would show "0".
QList<C> figure(const QString& name, C count, C amount)
{
    return {C::ofText(name), count, amount, C::empty(), C::empty()};
}

QString tableName(int table)
{
    return Texts::tr("Table %1").arg(table);
}

} // namespace

// Pads to two digits, so 7 gives "07:00" and 13 gives "13:00". The hour's range is not checked
// here.
QString hourName(int hour)
{
    return QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
}

// Lists the figures in a fixed order but leaves out some blocks that have nothing to show, so a
// row's position varies from report to report and cannot be used to find a figure.
ReportTable dayReportTable(const DayReport& r)
{
    ReportTable t;
    t.title = Texts::tr("Day Report");
    // A counted till shows what was on file under Amount, then what was counted and the
    // variance; the other figures leave those two empty.
    t.headers = {Texts::tr("Figure"), Texts::tr("Count"), Texts::tr("Amount"), Texts::tr("Counted"),
                 Texts::tr("Variance")};
    t.rows << figure(Texts::tr("Sales"), C::ofCount(r.sales), C::ofMoney(r.takings()))
           << figure(Texts::tr("Table time"), C::empty(), C::ofMoney(r.tableTime))
           << figure(Texts::tr("Items"), C::empty(), C::ofMoney(r.items));
    // Discounts change sign here, so one held as 5.00 is listed as -5.00. The closing row adds up
    // the counts of the rows above it but takes its amount from the report's own discountTotal.
    if (!r.discounts.isEmpty()) {
        int given = 0;
        for (const DiscountTaken& d : r.discounts) {
            given += d.sales;
            t.rows << figure(Texts::tr("Discount: %1").arg(d.name), C::ofCount(d.sales),
                             C::ofMoney(-d.amount));
        }
        t.rows << figure(Texts::tr("Discounts"), C::ofCount(given), C::ofMoney(-r.discountTotal));
    }
    if (r.refunds > 0)
        t.rows << figure(Texts::tr("Refunds and voids"), C::ofCount(r.refunds),
                         C::ofMoney(-r.refundTotal));
    t.rows << figure(Texts::tr("Tax collected"), C::empty(), C::ofMoney(r.tax()));
    t.rows << figure(Texts::tr("Top-ups (held for members)"), C::empty(), C::ofMoney(r.topUps));
    t.rows << figure(Texts::tr("Gift cards sold (held)"), C::empty(), C::ofMoney(r.giftCardsSold));
    // One amount other than zero brings in all three package rows, so hours used can stand beside
    // 0.00 sold. The hours themselves go into the caption as text; the row's amount is their
    // revenue.
    if (!r.packagesSold.isZero() || !r.packageHoursUsed.isZero()
        || !r.packageHoursExpired.isZero()) {
        t.rows << figure(Texts::tr("Packages of hours sold (held for members)"), C::empty(),
                         C::ofMoney(r.packagesSold));
        t.rows << figure(Texts::tr("Package hours used (%1, revenue)")
                             .arg(packageHoursText(r.packageSecondsUsed)),
                         C::empty(), C::ofMoney(r.packageHoursUsed));
        t.rows << figure(Texts::tr("Package hours expired (written off)"), C::empty(),
                         C::ofMoney(r.packageHoursExpired));
    }
    // Walks the list of tenders and not the amounts received, so a tender nobody used still gets
    // its row and the rows keep that list's order.
    for (const Tender& tender : tenders())
        t.rows << figure(tender.reportCaptionText(), C::empty(),
                         C::ofMoney(r.tendered[tender.method]));
    t.rows << figure(Texts::tr("Change given"), C::empty(), C::ofMoney(r.change))
           << figure(Texts::tr("Cash less change"), C::empty(), C::ofMoney(r.cashLessChange()));
    for (const CountedTill& till : r.tills) {
        // closedAt is cut by position: the first ten characters are the ISO date, and the five
        // from position 11 are the time, past the separator at position 10.
        const QDate day = QDate::fromString(till.closedAt.left(10), Qt::ISODate);
        // Built in full and not through figure(), as a till fills the last two columns. The arg()
        // with three texts replaces %1 to %3 in one pass, so a "%2" inside the till's name is not
        // taken for the place of the date; the second arg() then fills %4.
        t.rows << QList<C>{C::ofText(Texts::tr("Till %1 counted %2 %3 (RN %4)")
                                         .arg(till.till, dateText(day), till.closedAt.mid(11, 5))
                                         .arg(till.recordNumber)),
                           C::empty(), C::ofMoney(till.systemTotal), C::ofMoney(till.countedTotal),
                           C::ofMoney(till.variance)};
    }
    if (r.tills.isEmpty())
        t.notes << Texts::tr("No till was counted in the period.");
    if (r.showsOpenTabs) {
        // Counts lines, not tabs: two tabs with 3 and 2 lines give 5 in the "Open tabs now" row.
        // That row is there even when no tab is open, with a count of 0.
        int lines = 0;
        for (const OpenTab& tab : r.openTabs) {
            lines += tab.lines;
            t.rows << figure(
                Texts::tr("Open tab: Table %1 Player %2").arg(tab.table).arg(tab.player),
                C::ofCount(tab.lines), C::ofMoney(tab.amount));
        }
        t.rows << figure(Texts::tr("Open tabs now"), C::ofCount(lines),
                         C::ofMoney(r.openTabsTotal()));
    }
    // The note only adds to the rows: counted tills and open tabs are listed whether or not a sale
    // was posted.
    if (r.sales == 0)
        t.notes << Texts::tr("No sale was posted in the period.");
    return t;
}

// Puts two views of the same sales into one table, items first and then groups, told apart by the
// Kind column. The group rows repeat the items' amounts, so adding up the whole Amount column
// would count them twice; the last row takes r.total instead.
ReportTable salesByItemTable(const SalesByItem& r)
{
    ReportTable t;
    t.title = Texts::tr("Sales by Item and Group");
    t.headers = {Texts::tr("Kind"),  Texts::tr("Name"),     Texts::tr("Code"),
                 Texts::tr("Group"), Texts::tr("Quantity"), Texts::tr("Amount")};
    for (const SoldAmount& item : r.items)
        t.rows << QList<C>{C::ofText(Texts::tr("Item")), C::ofText(item.name),
                           C::ofText(item.itemID),       C::ofText(item.group),
                           C::ofQuantity(item.quantity), C::ofMoney(item.amount)};
    for (const SoldAmount& group : r.groups)
        t.rows << QList<C>{
            C::ofText(Texts::tr("Group")), C::ofText(group.name),   C::empty(), C::empty(),
            C::ofQuantity(group.quantity), C::ofMoney(group.amount)};
    // Quantity stays blank here, because pieces of an item and the table-time row's count of sales
    // have no common unit to add up in.
    t.rows << QList<C>{C::ofText(Texts::tr("Total")),
                       C::empty(),
                       C::empty(),
                       C::empty(),
                       C::empty(),
                       C::ofMoney(r.total)};
    if (r.items.isEmpty())
        t.notes << Texts::tr("Nothing was sold in the period.");
    return t;
}

// Shows revenue for each table, but hours and occupancy only where hoursKnown() allows it. That
// keeps a missing charge history from reading as 0.00 hours played.
ReportTable tableUseTable(const TableUse& r)
{
    ReportTable t;
    t.title = Texts::tr("Table Use");
    t.headers = {Texts::tr("Table"),
                 Texts::tr("Player-hours"),
                 Texts::tr("Table-hours"),
                 Texts::tr("Table-time revenue"),
                 Texts::tr("Revenue per table-hour"),
                 Texts::tr("Occupancy %")};
    // Summed in seconds, because hoursText() rounds each row: three tables of 1,000 seconds show
    // 0.28 hours each, which would add up to 0.84, while their 3,000 seconds show as 0.83.
    qint64 playerSeconds = 0;
    qint64 tableSeconds = 0;
    for (const TableUseRow& row : r.rows) {
        playerSeconds += row.playerSeconds;
        tableSeconds += row.tableSeconds;
        const bool known = row.hoursKnown();
        t.rows << QList<C>{
            C::ofText(tableName(row.table)),
            known ? C::ofSeconds(row.playerSeconds) : C::notAvailable(),
            known ? C::ofSeconds(row.tableSeconds) : C::notAvailable(),
            C::ofMoney(row.revenue),
            row.revenuePerTableHour ? C::ofMoney(*row.revenuePerTableHour) : C::notAvailable(),
            known && row.occupancy ? C::ofShare(*row.occupancy) : C::notAvailable()};
    }
    // One sale without history on any table is enough to turn both total hours into n/a, although
    // tables with known hours still show theirs.
    const bool allKnown = r.salesWithoutHistory == 0;
    // revenue() includes the amount that names no table, so this total can differ from the sum of
    // the rows above; a note below then gives the difference.
    t.rows << QList<C>{C::ofText(Texts::tr("All tables")),
                       allKnown ? C::ofSeconds(playerSeconds) : C::notAvailable(),
                       allKnown ? C::ofSeconds(tableSeconds) : C::notAvailable(),
                       C::ofMoney(r.revenue()),
                       C::empty(),
                       C::empty()};
    if (r.salesWithoutHistory > 0)
        t.notes << Texts::tr("%1 table-time sale(s) of %2 were posted without their "
                             "charge history: their hours are not known, so the hours, "
                             "the occupancy and the revenue per table-hour of those "
                             "tables are not shown (n/a), and the revenue per "
                             "table-hour of the others counts only sales with history.")
                       .arg(r.salesWithoutHistory)
                       .arg(moneyText(r.revenueWithoutHistory));
    if (!r.unassigned.isZero())
        t.notes << Texts::tr("Table time of %1 names no table and is counted in the "
                             "total only.")
                       .arg(moneyText(r.unassigned));
    if (r.openSeconds <= 0)
        t.notes << Texts::tr("The hall has no opening hours in the period (Settings): "
                             "no occupancy.");
    return t;
}

// Lists 24 hour rows and then 7 weekday rows under the same headers. Sales and revenue are shown
// in any case, but a single sale without history turns Table-hours into n/a in all 31 rows. Tables
// in use is filled for the hours only and stays blank for weekdays.
ReportTable peakHoursTable(const PeakHours& r)
{
    ReportTable t;
    t.title = Texts::tr("Peak Hours");
    t.headers = {Texts::tr("By"),      Texts::tr("When"),        Texts::tr("Sales"),
                 Texts::tr("Revenue"), Texts::tr("Table-hours"), Texts::tr("Tables in use")};
    const bool known = r.salesWithoutHistory == 0;
    for (int h = 0; h < 24; ++h) {
        const auto i = static_cast<size_t>(h);
        t.rows << QList<C>{C::ofText(Texts::tr("Hour")),
                           C::ofText(hourName(h)),
                           C::ofCount(r.salesByHour[i]),
                           C::ofMoney(r.revenueByHour[i]),
                           known ? C::ofSeconds(r.tableSecondsByHour[i]) : C::notAvailable(),
                           known ? C::ofAverage(r.tablesInUseAt(h))
                                 : C::notAvailable()};
    }
    for (int w = 1; w <= 7; ++w) {
        // weekdayName() takes the day's number from 1 to 7 while the arrays start at 0, so day 1
        // reads slot 0 and day 7 reads slot 6.
        const auto i = static_cast<size_t>(w - 1);
        t.rows << QList<C>{C::ofText(Texts::tr("Weekday")),
                           C::ofText(weekdayName(w)),
                           C::ofCount(r.salesByWeekday[i]),
                           C::ofMoney(r.revenueByWeekday[i]),
                           known ? C::ofSeconds(r.tableSecondsByWeekday[i]) : C::notAvailable(),
                           C::empty()};
    }
    if (!known)
        t.notes << Texts::tr("Tables in use are not known for the period: some or all of "
                             "its table-time sales were posted without their charge "
                             "history.");
    return t;
}

// Keeps the days in the order the list has them. An empty list gives the headers and the note on
// league nights, without rows.
ReportTable reservationsTable(const QList<ReservationDay>& days)
{
    ReportTable t;
    t.title = Texts::tr("Reservations");
    t.headers = {Texts::tr("Day"),          Texts::tr("Reserved"),
                 Texts::tr("Kept"),         Texts::tr("Cancelled"),
                 Texts::tr("No-shows"),     Texts::tr("Still booked"),
                 Texts::tr("Walk-ins"),     Texts::tr("Seated"),
                 Texts::tr("Left"),         Texts::tr("Average wait (min)"),
                 Texts::tr("Longest wait (min)")};
    // The day's own type serves as the running total. Its date and average wait are not filled in,
    // so the total row must not read them.
    ReservationDay total;
    for (const ReservationDay& d : days) {
        t.rows << QList<C>{C::ofText(dateText(d.day)), C::ofCount(d.reserved), C::ofCount(d.kept),
                           C::ofCount(d.cancelled),    C::ofCount(d.noShows),
                           C::ofCount(d.stillBooked),  C::ofCount(d.walkIns),
                           C::ofCount(d.walkInsSeated), C::ofCount(d.walkInsLeft),
                           C::ofCount(d.averageWaitMinutes), C::ofCount(d.longestWaitMinutes)};
        total.reserved += d.reserved;
        total.kept += d.kept;
        total.cancelled += d.cancelled;
        total.noShows += d.noShows;
        total.stillBooked += d.stillBooked;
        total.walkIns += d.walkIns;
        total.walkInsSeated += d.walkInsSeated;
        total.walkInsLeft += d.walkInsLeft;
        // The longest wait is carried over, not added: days with 12 and 30 minutes give 30, not
        // 42.
        total.longestWaitMinutes = std::max(total.longestWaitMinutes, d.longestWaitMinutes);
    }
    // With a single day the total would only repeat its row. The average wait is left blank, since
    // a mean of daily means would give a day with one walk-in the same weight as a day with
    // twenty.
    if (days.size() > 1) {
        t.rows << QList<C>{C::ofText(Texts::tr("Total")), C::ofCount(total.reserved),
                           C::ofCount(total.kept),     C::ofCount(total.cancelled),
                           C::ofCount(total.noShows),  C::ofCount(total.stillBooked),
                           C::ofCount(total.walkIns),  C::ofCount(total.walkInsSeated),
                           C::ofCount(total.walkInsLeft), C::empty(),
                           C::ofCount(total.longestWaitMinutes)};
    }
    t.notes << Texts::tr("League nights are not counted as reservations.");
    return t;
}
