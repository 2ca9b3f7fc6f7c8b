/*
 * Fills a new database, a file or one on a PostgreSQL server, with the made-up trade of a billiard
 * hall. Both writers hand seedHistory to the database's creation call. It first makes the floor,
 * tills and staff, then rate periods, seated players, items, sales, till closings and members, in
 * that order, because later steps use tables, employees and items made earlier. Moments are
 * carried as plain second counts and become text through Calendar only when a row is written. One
 * fixed-seed generator is shared by the steps that draw random numbers, so their order and number
 * of draws decide the data.
 */
#include "bench/historyfile.h"

#include <array>
#include <cstdio>
#include <random>
#include <vector>

#include <QFile>
#include <QSizeF>
#include <QSqlQuery>

#include "app/firststart.h"
#include "data/audit.h"
#include "data/currency.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/serverconfig.h"
#include "staff/employeestore.h"
#include "tabletime/chargesteps.h"
#include "tabletime/pricing.h"
#include "ui/moneytext.h"

namespace {

constexpr qint64 kDay = 86400;
// Tills and employees share the numbers 1 to kTills. The first start makes number 1 and loops from
// 2 add the others. A higher value also needs more rows in the names array of seedStaff, which
// holds exactly two.
constexpr int kTills = 3;

// Moments as seconds on a plain local calendar: the stored form is local text, and going
// through QDateTime would look the time zone up for every row.
struct Calendar
{
    // Counts from Julian day 0, so dividing by kDay gives the day and the remainder gives the time
    // of day. Adding 26 hours to a midnight therefore lands on 02:00 of the next day with no
    // daylight-saving jump. Milliseconds are dropped.
    static qint64 seconds(const QDateTime& moment)
    {
        const QTime t = moment.time();
        return moment.date().toJulianDay() * kDay + t.hour() * 3600 + t.minute() * 60
               + t.second();
    }
    // The inverse of seconds(). The fields have fixed width and run from year to second, so for
    // four-digit years the stored texts sort and compare in time order. A result takes 19
    // characters plus the terminator, well within the buffer.
    static QString text(qint64 seconds)
    {
        int y = 0, m = 0, d = 0;
        QDate::fromJulianDay(seconds / kDay).getDate(&y, &m, &d);
        const qint64 s = seconds % kDay;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d,
                      int(s / 3600), int(s / 60 % 60), int(s % 60));
        return QString::fromLatin1(buffer);
    }
};

const std::array<const char*, 40> kFirstNames = {
    "James", "Mary", "Robert", "Patricia", "John", "Jennifer", "Michael", "Linda",
    "David", "Elizabeth", "William", "Barbara", "Richard", "Susan", "Joseph", "Jessica",
    "Thomas", "Sarah", "Charles", "Karen", "Daniel", "Lisa", "Matthew", "Nancy",
    "Anthony", "Betty", "Mark", "Sandra", "Donald", "Ashley", "Steven", "Kimberly",
    "Andrew", "Emily", "Paul", "Donna", "Joshua", "Michelle", "Kenneth", "Carol"};
// Last names are a start joined to an end, which gives 30 * 20 = 600 different ones, so many
// members share a name.
const std::array<const char*, 30> kNameStarts = {
    "Hal", "Mor", "Kel", "Bran", "Dun", "Fair", "Gar", "Hol", "Ash", "Bel",
    "Cal", "Dal", "Ed", "Fen", "Gil", "Har", "Ire", "Jen", "Kin", "Lind",
    "Mar", "Nor", "Osb", "Pen", "Quin", "Rad", "Sut", "Tal", "Wal", "York"};
const std::array<const char*, 20> kNameEnds = {
    "ley", "ton", "wood", "field", "son", "ford", "by", "well", "more", "ridge",
    "stone", "worth", "man", "dale", "ham", "wick", "land", "brook", "ing", "ers"};
const std::array<const char*, 12> kItemKinds = {
    "Cola", "Lemonade", "Coffee", "Chips", "Pretzels", "Hot Dog",
    "Chalk", "Cue Tip", "Glove", "Lager", "Water", "Candy Bar"};
const std::array<const char*, 8> kItemGroups = {
    "Drinks", "Snacks", "Food", "Supplies", "Beer", "Coffee", "Candy", "Gear"};

// What seedSales needs of an item, kept in memory so that pricing a line takes no query.
struct Item
{
    QString code;
    qint64 price; // ten-thousandths
};

// Must run before the other seeding steps: seedNewDatabase creates employee 1, whom seedStaff
// copies, and the starter tables that players are seated at. The tills added here start with
// 2000000 ten-thousandths, the same $200 that the answers give till 1. Their empid values 2 and 3
// belong to employees that seedStaff adds afterwards.
void seedFloorAndStaff(Database& db, const HistoryShape& shape)
{
    FirstStartAnswers a;
    a.businessName = QStringLiteral("Corner Pocket Billiards");
    a.businessStreet = QStringLiteral("12 Felt Street");
    a.businessCity = QStringLiteral("Springfield");
    a.businessState = QStringLiteral("IL");
    a.businessZip = QStringLiteral("62701");
    a.hasTax = false;
    a.tillNumber = QStringLiteral("1");
    a.startingCash = QStringLiteral("200");
    a.employeeId = QString::fromLatin1(kHistoryEmployee);
    a.firstName = QStringLiteral("Owner");
    a.lastName = QStringLiteral("Hall");
    a.password = a.passwordAgain = QString::fromLatin1(kHistoryPassword);
    a.starterTables = shape.tables;
    a.hourlyRate = QStringLiteral("12.00");
    // A 1024 x 768 floor at 15 twips to the pixel.
    seedNewDatabase(db, a, QSizeF(15360, 11520));
    for (int t = 2; t <= kTills; ++t)
        db.write(QStringLiteral("INSERT INTO tblTill (empid, startingCash) VALUES (?, 2000000)"),
                 {QString::number(t)});
}

// One table's players signed in two hours before end, each with the charge history an
// evening leaves: signed in, then a player leaving and joining again every quarter of an hour
// (the head-count going between all and one less), the open step begun at the last change.
void seatEvening(Database& db, int table, int all, qint64 end)
{
    constexpr qint64 kQuarter = 15 * 60;
    constexpr int kClosedSteps = 7;
    const qint64 since = end - 2 * 3600;
    // Seven quarters are 105 minutes, so with an end of 12:00 the players sign in at 10:00 and the
    // open step begins at 11:45, leaving 15 minutes that are not yet billed.
    const qint64 running = since + kClosedSteps * kQuarter;
    const Currency hourly = Currency::fromWhole(12);
    const QString stepSql = QStringLiteral(
        "INSERT INTO tblPlayerStep (tableNo, playerNo, stepNo, fromTime, toTime, reason, "
        "headCount, hourlyShare, seconds, amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = ?, timeIn = ? "
                            "WHERE tableNo = ?"),
             {all, Calendar::text(since), table});
    for (int p = 1; p <= all; ++p) {
        Currency billed;
        for (int step = 1; step <= kClosedSteps; ++step) {
            // Among the closed steps, odd ones have the full table and even ones have one player
            // fewer: 9, 8, 9, 8, 9, 8, 9 for nine players. A single player stays at 1, since one
            // fewer would leave nobody to share the rate.
            const int headCount = (step % 2 == 1 || all == 1) ? all : all - 1;
            const QString reason = step == 1       ? StepReason::signedIn
                                   : step % 2 == 0 ? StepReason::left
                                                   : StepReason::joined;
            // The amount comes from the same pricing function the program uses, for 900 seconds.
            // The hourlyShare stored beside it is that function's result for 3600 seconds at the
            // same head-count, so the two columns of a step agree.
            const Currency amount = intervalPrice(hourly, headCount, kQuarter);
            const qint64 from = since + (step - 1) * kQuarter;
            db.write(stepSql, {table, p, step, Calendar::text(from),
                               Calendar::text(from + kQuarter), reason, headCount,
                               QVariant::fromValue(intervalPrice(hourly, headCount, 3600)),
                               kQuarter, QVariant::fromValue(amount)});
            // Adds the amounts as they were stored, so playerTableCost equals the sum of the
            // player's closed steps to the last unit, whatever rounding the pricing does.
            billed += amount;
        }
        // The open step, stored as it began; what it billed since is the player's
        // intervalBilled (the first accrual works it out).
        db.write(stepSql, {table, p, kClosedSteps + 1, Calendar::text(running),
                           Calendar::text(running), StepReason::joined, all,
                           QVariant::fromValue(intervalPrice(hourly, all, 3600)), 0,
                           QVariant::fromValue(Currency())});
        db.write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, Name, active, "
                                "timeIn, timeActive, playerTableCost) "
                                "VALUES (?, ?, ?, 1, ?, ?, ?)"),
                 {table, p, QStringLiteral("Player %1").arg(p), Calendar::text(since),
                  Calendar::text(running), QVariant::fromValue(billed)});
    }
}

void seedPlayers(Database& db, const HistoryShape& shape, qint64 end)
{
    // Without this return seatEvening would still set timeIn on each table, although nobody sits
    // there.
    if (shape.playersPerTable <= 0)
        return;
    for (int table = 1; table <= shape.tables; ++table)
        seatEvening(db, table, shape.playersPerTable, end);
}

// The hall's rate periods of a year: happy hour on weekdays, late nights, weekend
// afternoons, and a league night on the first twenty tables.
void seedRatePeriods(Database& db, const HistoryShape& shape)
{
    const QString sql = QStringLiteral(
        "INSERT INTO tblRatePeriod (listOrder, periodName, weekdays, startTime, endTime, "
        "firstDate, lastDate, allTables, usePercent, percent, rate1, rate2, rate3, rate4, rate5, "
        "rate6, rate7, rate8, rate9) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?)");
    // The periods cover only the calendar year in which the history ends, even when the history
    // spans several years. Both bounds are stored as midnight texts.
    const QString yearStart = Calendar::text(Calendar::seconds(
        QDateTime(QDate(shape.end.date().year(), 1, 1), QTime(0, 0))));
    const QString yearEnd = Calendar::text(Calendar::seconds(
        QDateTime(QDate(shape.end.date().year(), 12, 31), QTime(0, 0))));
    struct Period
    {
        const char* name;
        // A bit mask of days: 1 to 16 are the five weekdays, 32 and 64 the weekend, and 127 is the
        // whole week.
        int weekdays;
        const char* from;
        const char* to;
        bool allTables;
        int percent; // 0: its own rates
    };
    // Late Night ends at an earlier clock time than it starts because it runs past midnight.
    const Period periods[] = {
        {"Happy Hour", 1 | 2 | 4 | 8 | 16, "16:00", "18:00", true, 75},
        {"Late Night", 127, "23:00", "02:00", true, 0},
        {"Weekend Afternoon", 32 | 64, "11:00", "17:00", true, 90},
        {"League Night", 2, "19:00", "23:00", false, 50},
    };
    int order = 0;
    for (const Period& p : periods) {
        // The ten values here and the nine rates appended below must match the 19 placeholders in
        // order. A period with its own rates stores usePercent 0 and a neutral 100 percent.
        QVariantList values{++order, QLatin1String(p.name), p.weekdays, QLatin1String(p.from),
                            QLatin1String(p.to), yearStart, yearEnd, p.allTables ? 1 : 0,
                            p.percent > 0 ? 1 : 0, p.percent > 0 ? p.percent : 100};
        // A percentage period gets zeros in its rate columns. Otherwise the nine rates rise by a
        // dollar each, from 110000 ($11.00) for rate1 to 190000 ($19.00) for rate9.
        for (int n = 1; n <= 9; ++n)
            values << (p.percent > 0 ? qint64(0) : qint64(100000 + 10000 * n));
        const qint64 id = db.insertRow(sql, values);
        // Only a period that is not for all tables gets rows naming its tables, tied to it by the
        // id just returned. A hall with fewer than 20 tables lists just those it has.
        if (!p.allTables) {
            for (int t = 1; t <= std::min(20, shape.tables); ++t)
                db.write(QStringLiteral("INSERT INTO tblRatePeriodTable (periodID, tableNo) "
                                        "VALUES (?, ?)"),
                         {id, t});
        }
    }
}

// The employees the sales and the members name besides the owner: one per till, with the
// rights of a desk's staff only.
void seedStaff(Database& db, qint64 start)
{
    std::optional<EmployeeEntry> owner = loadEmployee(db, QString::fromLatin1(kHistoryEmployee));
    if (!owner)
        throw DbError(QStringLiteral("the history's first employee is missing"));
    const char* const names[][2] = {{"Evening", "Shift"}, {"Weekend", "Shift"}};
    for (int t = 2; t <= kTills; ++t) {
        EmployeeEntry staff = *owner;
        staff.fields[EmpInfo::Id] = QString::number(t);
        staff.fields[EmpInfo::FirstName] = QLatin1String(names[t - 2][0]);
        staff.fields[EmpInfo::LastName] = QLatin1String(names[t - 2][1]);
        staff.fields.password = QString::fromLatin1(kHistoryPassword);
        // The copy carries the owner's rights, so they are all cleared before the employee is
        // added.
        staff.rights.fill(false);
        addEmployee(db, AuditStamp{QDateTime(QDate::fromJulianDay(start / kDay), QTime(9, 0)),
                                   QString::fromLatin1(kHistoryEmployee)},
                    staff);
    }
}

// Returns the items in the order of their codes, 100000 upwards. Each takes one random draw, for
// its price.
std::vector<Item> seedItems(Database& db, const HistoryShape& shape, std::mt19937& random)
{
    std::vector<Item> items;
    items.reserve(shape.items);
    for (int i = 0; i < shape.items; ++i) {
        const qint64 price = (100 + qint64(random() % 900)) * 100; // $1.00 .. $9.99
        const QString code = QString::number(100000 + i);
        // Descriptions spread so the description order is not the order the rows were added.
        const int spread = int((qint64(i) * 7919) % std::max(1, shape.items));
        // A unit of 24 costs twelve times the item price, so an item costs half of what it sells
        // for. The kind follows spread but the group follows i, so they are unrelated: row 1 of
        // 20,000 is "Candy Bar 07919" in the group Snacks. Every tenth item, beginning with the
        // first, has -1 in stock.
        db.write(QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemGroup, "
                                "unitCost, itemsPerUnit, itemPrice, quantityInStock) "
                                "VALUES (?, ?, ?, ?, 24, ?, ?)"),
                 {code,
                  QStringLiteral("%1 %2").arg(QLatin1String(kItemKinds[spread % kItemKinds.size()]))
                      .arg(spread, 5, 10, QLatin1Char('0')),
                  QLatin1String(kItemGroups[i % kItemGroups.size()]), price * 12,
                  price, (i % 10 == 0) ? -1 : 30000});
        items.push_back({code, price});
    }
    return items;
}

// The moments of count sales between start and end as a hall's trade falls: open from 11:00
// to 02:00, busiest in the evening, Fridays and Saturdays busier than the other days; in
// order, as their numbers are. Evenly spread when the span holds no whole business day.
std::vector<qint64> saleMoments(qint64 count, qint64 start, qint64 end, std::mt19937& random)
{
    constexpr qint64 kOpens = 11 * 3600;
    constexpr int kHours = 15; // 11:00 to 02:00
    static const double hourWeight[kHours] = {1, 1, 1, 1, 1, 2, 2, 4, 4, 4, 4, 3, 3, 2, 2};
    static const double dayWeight[7] = {0.8, 1.0, 0.9, 1.0, 1.4, 1.5, 0.9}; // Monday first
    // Running sums of the hour weights: hourSum[h] is the trade done before hour h and
    // hourSum[15], here 35, is the whole day's. They turn a share of the day's trade into a clock
    // time.
    double hourSum[kHours + 1] = {0};
    for (int h = 0; h < kHours; ++h)
        hourSum[h + 1] = hourSum[h] + hourWeight[h];
    // The first day is the one after start, so its opening is never before start. The last is the
    // latest day whose closing, 26 hours after its midnight, is not past end: an end on 22
    // December at 12:00 gives 21 December, which closes on the 22nd at 02:00.
    const qint64 firstDay = start / kDay + 1;
    const qint64 lastDay = (end - kOpens - kHours * 3600) / kDay;
    std::vector<qint64> moments;
    moments.reserve(size_t(count));
    if (lastDay < firstDay) {
        // Takes the middle of each of count equal shares. Four sales over 800 seconds fall at 100,
        // 300, 500 and 700.
        for (qint64 n = 1; n <= count; ++n)
            moments.push_back(start + (end - start) * (2 * n - 1) / (2 * count));
        return moments;
    }
    const auto weightOf = [](qint64 day) {
        return dayWeight[QDate::fromJulianDay(day).dayOfWeek() - 1];
    };
    double total = 0;
    for (qint64 d = firstDay; d <= lastDay; ++d)
        total += weightOf(d);
    std::uniform_real_distribution<double> within(0.0, 1.0);
    double before = 0;
    for (qint64 d = firstDay; d <= lastDay; ++d) {
        const double w = weightOf(d);
        // Differences of rounded-down running totals, so rounding does not pile up from day to
        // day. Ten sales over days weighing 1.0, 0.9 and 1.0 have running totals 3, 6 and 10,
        // which gives 3, 3 and 4.
        const qint64 k = qint64(double(count) * (before + w) / total)
                         - qint64(double(count) * before / total);
        before += w;
        for (qint64 j = 0; j < k; ++j) {
            // Stratified: the j-th of the day's k sales falls in the j-th of k equal shares of
            // the day's trade, so the day's sales come out in order.
            const double u = (double(j) + within(random)) / double(k) * hourSum[kHours];
            int h = 0;
            // Finds the hour whose share holds u; the bound keeps h at the last hour at most. For
            // u = 10 the sums 9 and 13 enclose it, so h is 7, intoHour is (10 - 9) / 4 = 0.25, and
            // the sale falls 7.25 hours after 11:00, at 18:15.
            while (h + 1 < kHours && hourSum[h + 1] <= u)
                ++h;
            const double intoHour = (u - hourSum[h]) / hourWeight[h];
            moments.push_back(d * kDay + kOpens + qint64((h + intoHour) * 3600));
        }
    }
    // seedSales reads one moment for each sale by index, so the list must not be shorter than
    // count. A product rounded just below a whole number can leave it short.
    while (qint64(moments.size()) < count) // rounding: the last day takes what is left
        moments.push_back(lastDay * kDay + kOpens + (kHours - 1) * 3600);
    return moments;
}

// Sales as a hall's trade falls over the span (saleMoments), each with linesPerSale lines:
// items, and on every fifth sale a table's time as its last line.
void seedSales(Database& db, const HistoryShape& shape, const std::vector<Item>& items,
               qint64 start, qint64 span, std::mt19937& random)
{
    const qint64 sales = qint64(shape.salesPerYear) * shape.years;
    const std::vector<qint64> moments = saleMoments(sales, start, start + span, random);
    const int lines = std::max(1, shape.linesPerSale);
    QString lineSql = QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, "
                                     "linePrice, isTable) VALUES (?, ?, ?, ?, ?)");
    // One statement inserts all lines of a sale, with a group of five placeholders for each. Four
    // lines need 20 values, so the branches below must each append exactly five.
    for (int k = 1; k < lines; ++k)
        lineSql += QStringLiteral(", (?, ?, ?, ?, ?)");
    // The table time's charge step as the posting keeps it: one player, at $12.00 an hour,
    // up to the moment of the sale.
    const QString stepSql = QStringLiteral(
        "INSERT INTO tblPostedStep (transactionID, lineNo, playerNo, stepNo, tableNo, fromTime, "
        "toTime, reason, headCount, hourlyShare, seconds, amount) "
        "VALUES (?, ?, 1, 1, ?, ?, ?, 'signed in', 1, 120000, ?, ?)");
    const QString saleSql = QStringLiteral(
        "INSERT INTO tblTransaction (transactionID, transactionDate, empid, totalCost, "
        "amountPaidCash, amountPaidCheck, amountPaidCredit, \"Change\") "
        "VALUES (?, ?, ?, ?, ?, 0, ?, ?)");
    QVariantList lineValues;
    lineValues.reserve(lines * 5);
    // Sales are numbered from 1 in the order of their moments. Within a sale the transaction row
    // goes in first, then its lines, then the charge step that refers to them.
    for (qint64 n = 1; n <= sales; ++n) {
        lineValues.clear();
        qint64 total = 0;
        qint64 tablePrice = 0;
        int table = 0;
        for (int k = 0; k < lines; ++k) {
            if (n % 5 == 0 && k == lines - 1 && shape.tables > 0) {
                // Whole dollars from $5 to $40. With one line per sale, every fifth sale consists
                // of table time alone.
                const qint64 price = (5 + qint64(random() % 36)) * 10000;
                table = 1 + int(random() % shape.tables);
                lineValues << n << QStringLiteral("Table %1 Table Time").arg(table) << 1.0
                           << price << 1;
                total += price;
                tablePrice = price;
            } else if (!items.empty()) {
                const Item& item = items[random() % items.size()];
                const int quantity = 1 + int(random() % 3);
                lineValues << n << item.code << double(quantity) << item.price * quantity << 0;
                total += item.price * quantity;
            } else {
                lineValues << n << QStringLiteral("Misc") << 1.0 << qint64(10000) << 0;
                total += 10000;
            }
        }
        const bool byCard = n % 4 == 0;
        // Cash is the next whole dollar above the total: $12.34 is paid with $13.00 and gives
        // $0.66 change. An exact $12.00 is also paid with $13.00. Card sales pay the exact total,
        // so their change is 0.
        const qint64 cash = byCard ? 0 : (total / 10000 + 1) * 10000;
        const qint64 credit = byCard ? total : 0;
        const qint64 at = moments[size_t(n - 1)];
        db.write(saleSql, {n, Calendar::text(at), QString::number(1 + n % kTills), total, cash,
                           credit, cash + credit - total});
        db.write(lineSql, lineValues);
        // table stays 0 unless the last line was table time. That line's number is lines, counting
        // from 1.
        if (table > 0) {
            // The play time is worked back from the price at $12.00 an hour, which is 300 seconds
            // a dollar, so the division is exact. $5 gives 1500 seconds, and the step starts 25
            // minutes before the sale.
            const qint64 seconds = tablePrice * 3600 / 120000;
            db.write(stepSql, {n, lines, table, Calendar::text(at - seconds), Calendar::text(at),
                               seconds, tablePrice});
        }
    }
}

// The count-downs, each numbered as a day close, with its audit row and the till's sign-out a
// minute later, as the count-down screen writes them.
void seedClosedTills(Database& db, const HistoryShape& shape, qint64 start, qint64 span,
                     std::mt19937& random)
{
    const qint64 count = qint64(shape.closedTillsPerYear) * shape.years;
    const QString auditSql = QStringLiteral("INSERT INTO tblAudit (auditTime, empid, till, "
                                            "action, detail) VALUES (?, ?, ?, ?, ?)");
    for (qint64 n = 1; n <= count; ++n) {
        const qint64 sales = (300 + qint64(random() % 3000)) * 10000;
        // 60 percent of the takings are cash and the rest is card. Each seventh count is a dollar
        // short: with $600 in cash and the $200 start, $799 is counted and the variance is -$1.00.
        const qint64 cash = sales * 6 / 10;
        const qint64 credit = sales - cash;
        const qint64 counted = cash + 2000000 - (n % 7 == 0 ? 10000 : 0);
        // The middle of the n-th of count equal shares of the span, so closings are in time order
        // and lie inside the history.
        const qint64 at = start + span * (2 * n - 1) / (2 * count);
        const QString till = QString::number(1 + n % kTills);
        db.write(QStringLiteral("INSERT INTO tblClosedTill (recordNumber, tillNumber, hundreds, "
                                "twenties, tens, fives, ones, quarters, cashTotal, creditTotal, "
                                "startingCash, cashCounted, creditCounted, variance, dateClosed, "
                                "zNumber) "
                                "VALUES (?, ?, ?, ?, 5, 8, 20, 12, ?, ?, 2000000, ?, ?, ?, ?, ?)"),
                 {n, till, counted / 1000000, (counted % 1000000) / 200000,
                  cash + 2000000, credit, counted, credit, counted - cash - 2000000,
                  Calendar::text(at), n});
        const QString variance = moneyText(Currency::fromUnits(counted - cash - 2000000));
        // The till number also serves as the employee, since each till has an employee of the same
        // number. The first arg call fills markers 1 to 4 together; the second fills both places
        // of marker 5 with n, as record number and Z number are the same.
        db.write(auditSql, {Calendar::text(at), till, till, AuditAction::tillCountedDown,
                            QStringLiteral("Till %1: counted %2 against %3, variance %4; "
                                           "report %5, Z %5")
                                .arg(till, moneyText(Currency::fromUnits(counted + credit)),
                                     moneyText(Currency::fromUnits(cash + 2000000 + credit)),
                                     variance)
                                .arg(n)});
        db.write(auditSql, {Calendar::text(at + 60), till, till, AuditAction::tillSignedOut,
                            QStringLiteral("Till %1 signed out of workstation Desk %1 from "
                                           "workstation Desk %1").arg(till)});
    }
    // The counter must stand at the last number given out above. When the update changes no row,
    // there is no counter yet and one is inserted.
    if (db.write(QStringLiteral("UPDATE tblZCounter SET lastZNumber = ?"), {count}) == 0)
        db.write(QStringLiteral("INSERT INTO tblZCounter (counterNo, lastZNumber) VALUES (1, ?)"),
                 {count});
}

// Members numbered by year and order within it ("0300042" is the 42nd of the fourth year),
// in number order; names spread so no list order meets the rows presorted.
void seedMembers(Database& db, const HistoryShape& shape, qint64 start, qint64 span,
                 std::mt19937& random)
{
    const qint64 count = qint64(shape.membersPerYear) * shape.years;
    const QString sql = QStringLiteral(
        "INSERT INTO tblMember (memberID, firstName, middleInitial, lastName, nickName, "
        "address1, address2, city, state, zipCode, dateOfBirth, gender, empid, dateOfPurchase, "
        "expiration) VALUES (?, ?, ?, ?, '', ?, '', 'Springfield', 'IL', '62701', ?, ?, ?, ?, "
        "?)");
    // Birth dates fall 0 to 19,999 days after this day, so up to October 2004.
    const qint64 bornFrom = QDate(1950, 1, 1).toJulianDay();
    for (qint64 n = 0; n < count; ++n) {
        const int year = int(n / std::max(1, shape.membersPerYear));
        const int within = int(n % std::max(1, shape.membersPerYear)) + 1;
        // Two digits for the year and five for the place in it. The widths are minimums: more than
        // 99,999 members a year would give longer numbers, and from the hundredth year on the
        // first two digits repeat.
        const QString id = QStringLiteral("%1%2")
                               .arg(year % 100, 2, 10, QLatin1Char('0'))
                               .arg(within, 5, 10, QLatin1Char('0'));
        // One draw serves the whole member; the fields take different, partly overlapping bits of
        // it. Another draw here would change the members after it.
        const quint32 r = random();
        const qint64 bought = start + span * (2 * n + 1) / (2 * count);
        // Cuts the time of day off, so purchase and expiration are stored at midnight. The
        // expiration is 365 days later, which is one calendar day short of a year when a 29
        // February lies between.
        const qint64 boughtDay = bought / kDay * kDay;
        // About a third of the members have no middle initial. They get an empty string rather
        // than a null QString, which Qt would bind as NULL.
        db.write(sql, {id, QLatin1String(kFirstNames[r % kFirstNames.size()]),
                       (r >> 8) % 3 == 0 ? QStringLiteral("") : QString(QChar(char16_t(u'A' + (r >> 10) % 26))),
                       QLatin1String(kNameStarts[(r >> 16) % kNameStarts.size()])
                           + QLatin1String(kNameEnds[(r >> 21) % kNameEnds.size()]),
                       QStringLiteral("%1 Main Street").arg(1 + (r >> 4) % 999),
                       Calendar::text((bornFrom + qint64((r >> 3) % 20000)) * kDay),
                       (r & 1) ? QStringLiteral("M") : QStringLiteral("F"),
                       QString::number(1 + n % kTills), Calendar::text(boughtDay),
                       Calendar::text(boughtDay + 365 * kDay)});
    }
}


void seedHistory(Database& db, const HistoryShape& shape)
{
    const qint64 end = Calendar::seconds(shape.end);
    const QDateTime from(shape.end.date().addYears(-shape.years), shape.end.time());
    const qint64 start = Calendar::seconds(from);
    // At least 1, so the span stays positive even when years is 0 and start equals end.
    const qint64 span = std::max<qint64>(1, end - start);
    // The fixed seed makes runs repeatable. The generator's raw numbers are the same everywhere,
    // but the standard leaves uniform_real_distribution's method open, so sale times can differ
    // between standard libraries.
    std::mt19937 random(16);
    seedFloorAndStaff(db, shape);
    seedStaff(db, start);
    seedRatePeriods(db, shape);
    seedPlayers(db, shape, end);
    const std::vector<Item> items = seedItems(db, shape, random);
    seedSales(db, shape, items, start, span, random);
    seedClosedTills(db, shape, start, span, random);
    seedMembers(db, shape, start, span, random);
}

} // namespace

// Goes straight to seatEvening, without the check for zero players that seedPlayers makes. The
// moment is taken as local clock time, to the second.
void seatEveningPlayers(Database& db, int table, int players, const QDateTime& end)
{
    seatEvening(db, table, players, Calendar::seconds(end));
}

std::unique_ptr<Database> writeHistoryFile(const QString& path, const HistoryShape& shape)
{
    if (QFile::exists(path))
        throw DbError(QStringLiteral("The file %1 exists already.").arg(path));
    // The callback fills the database while it is being created. The negative cache_size counts
    // KiB, so 262144 means 256 MiB, and SQLite applies it to this connection only. It has to come
    // before the seeding to be of use.
    return Database::create(path, [&](Database& db) {
        // A larger page cache keeps the member indexes in memory while they grow.
        db.read(QStringLiteral("PRAGMA cache_size = -262144"));
        seedHistory(db, shape);
    });
}

std::unique_ptr<Database> writeHistoryServer(const ServerConfig& config,
                                             const HistoryShape& shape)
{
    auto db = Database::createOnServer(config, [&](Database& d) { seedHistory(d, shape); });
    // The server plans its queries from its statistics of the tables, gathered here once.
    db->write(QStringLiteral("ANALYZE"));
    return db;
}
