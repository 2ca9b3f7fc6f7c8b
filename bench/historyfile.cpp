/*
 * Fills a new database with generated trade history for benchmarks to read. writeHistoryFile turns
 * the shape into a time span in seconds and gives Database::create a callback that runs the seed
 * functions in order: floor and staff, players, items, sales, closed tills, members. Players are
 * set on tables the first step made, and sales pick from the items the third step returns. One
 * random generator passes from the items onward, so an extra draw in one step changes the data of
 * those after it. Money is counted in ten-thousandths.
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
#include "data/database.h"
#include "data/dberror.h"

namespace {

constexpr qint64 kDay = 86400;
constexpr int kTills = 3;

// Moments as seconds on a plain local calendar: the stored form is local text, and going
// through QDateTime would look the time zone up for every row.
struct Calendar
{
    static qint64 seconds(const QDateTime& moment)
    {
        const QTime t = moment.time();
        // Midnight falls on a multiple of kDay, so text() can split the value by division and
        // seedMembers can cut a moment back to its day. Milliseconds are dropped.
        return moment.date().toJulianDay() * kDay + t.hour() * 3600 + t.minute() * 60
               + t.second();
    }
    static QString text(qint64 seconds)
    {
        int y = 0, m = 0, d = 0;
        QDate::fromJulianDay(seconds / kDay).getDate(&y, &m, &d);
        const qint64 s = seconds % kDay;
        char buffer[32];
        // A remainder of 45296 prints as 12:34:56: 45296 / 3600 is 12, 754 % 60 is 34 and 45296 %
        // 60 is 56. The zero padding keeps text order equal to time order for four-digit years.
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

struct Item
{
    QString code;
    qint64 price; // ten-thousandths
};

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
    // seedNewDatabase is given till 1 with $200 in its drawer; the loop starts at 2 and gives the
    // others the same sum, since 2000000 ten-thousandths are $200.
    for (int t = 2; t <= kTills; ++t)
        db.write(QStringLiteral("INSERT INTO tblTill (empid, startingCash) VALUES (?, 2000000)"),
                 {QString::number(t)});
}

void seedPlayers(Database& db, const HistoryShape& shape, qint64 end)
{
    const QString since = Calendar::text(end - 2 * 3600);
    for (int table = 1; table <= shape.tables; ++table) {
        if (shape.playersPerTable <= 0)
            break;
        // An UPDATE only changes rows that exist, so seedFloorAndStaff must have made the tables
        // first.
        db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = ?, timeIn = ? "
                                "WHERE tableNo = ?"),
                 {shape.playersPerTable, since, table});
        for (int p = 1; p <= shape.playersPerTable; ++p)
            db.write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, Name, active, "
                                    "timeIn, timeActive) VALUES (?, ?, ?, 1, ?, ?)"),
                     {table, p, QStringLiteral("Player %1").arg(p), since, since});
    }
}

std::vector<Item> seedItems(Database& db, const HistoryShape& shape, std::mt19937& random)
{
    std::vector<Item> items;
    items.reserve(shape.items);
    for (int i = 0; i < shape.items; ++i) {
        const qint64 price = (100 + qint64(random() % 900)) * 100; // $1.00 .. $9.99
        const QString code = QString::number(100000 + i);
        // Descriptions spread so the description order is not the order the rows were added.
        const int spread = int((qint64(i) * 7919) % std::max(1, shape.items));
        // Since 7919 is prime, each item gets its own spread unless the item count is a multiple
        // of 7919. With 20,000 items, i = 1 gives 7919 and i = 3 gives 23757 - 20000 = 3757. A
        // unit of 24 costs twelve sale prices, so one piece costs half its price.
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

// Sales evenly spread over the span, each with linesPerSale lines: items, and on every
// fifth sale a table's time as its last line.
void seedSales(Database& db, const HistoryShape& shape, const std::vector<Item>& items,
               qint64 start, qint64 span, std::mt19937& random)
{
    const qint64 sales = qint64(shape.salesPerYear) * shape.years;
    const int lines = std::max(1, shape.linesPerSale);
    QString lineSql = QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, "
                                     "linePrice, isTable) VALUES (?, ?, ?, ?, ?)");
    // One statement inserts all lines of a sale, and its text stays the same for the whole run.
    // Each group takes five values, so every branch below must append exactly five.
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
    for (qint64 n = 1; n <= sales; ++n) {
        lineValues.clear();
        qint64 total = 0;
        qint64 tablePrice = 0;
        int table = 0;
        for (int k = 0; k < lines; ++k) {
            // Table time costs a whole $5 to $40. It has to be the last line because the posted
            // step below stores the line count as its line number.
            if (n % 5 == 0 && k == lines - 1 && shape.tables > 0) {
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
        // Cash is the next whole dollar above the total: 123400 ($12.34) is paid with 130000 and
        // leaves 6600 in change. An exact $5.00 is paid with $6.00. Card sales pay the exact total
        // and get no change.
        const qint64 cash = byCard ? 0 : (total / 10000 + 1) * 10000;
        const qint64 credit = byCard ? total : 0;
        // Each sale falls in the middle of its own equal slice of the span: four sales over 800
        // seconds land at 100, 300, 500 and 700. With no sales the loop does not run, so the
        // divisor is never zero.
        const qint64 at = start + span * (2 * n - 1) / (2 * sales);
        db.write(saleSql, {n, Calendar::text(at), QString::number(1 + n % kTills), total, cash,
                           credit, cash + credit - total});
        db.write(lineSql, lineValues);
        if (table > 0) {
            // The inverse of the charge at $12.00 an hour: $5 is 50000 * 3600 / 120000 = 1500
            // seconds, or 25 minutes. A whole dollar is 300 seconds, so nothing is rounded and
            // seconds and amount agree.
            const qint64 seconds = tablePrice * 3600 / 120000;
            db.write(stepSql, {n, lines, table, Calendar::text(at - seconds), Calendar::text(at),
                               seconds, tablePrice});
        }
    }
}

void seedClosedTills(Database& db, const HistoryShape& shape, qint64 start, qint64 span,
                     std::mt19937& random)
{
    const qint64 count = qint64(shape.closedTillsPerYear) * shape.years;
    for (qint64 n = 1; n <= count; ++n) {
        const qint64 sales = (300 + qint64(random() % 3000)) * 10000;
        // Sales are whole dollars from 300 to 3299, so the 60 percent split is exact, and credit
        // is taken as the rest so that both add up to sales.
        const qint64 cash = sales * 6 / 10;
        const qint64 credit = sales - cash;
        // The drawer should hold the cash sales plus the $200 it started with; every seventh till
        // is $1 short, which gives a variance of -10000 instead of 0.
        const qint64 counted = cash + 2000000 - (n % 7 == 0 ? 10000 : 0);
        // Only hundreds and twenties follow from the counted sum: $870 gives 8 and 3, as 8700000 /
        // 1000000 is 8 and 700000 / 200000 is 3. The smaller pieces are fixed numbers. cashTotal
        // includes the starting cash.
        db.write(QStringLiteral("INSERT INTO tblClosedTill (recordNumber, tillNumber, hundreds, "
                                "twenties, tens, fives, ones, quarters, cashTotal, creditTotal, "
                                "startingCash, cashCounted, creditCounted, variance, dateClosed) "
                                "VALUES (?, ?, ?, ?, 5, 8, 20, 12, ?, ?, 2000000, ?, ?, ?, ?)"),
                 {n, QString::number(1 + n % kTills), counted / 1000000, (counted % 1000000) / 200000,
                  cash + 2000000, credit, counted, credit, counted - cash - 2000000,
                  Calendar::text(start + span * (2 * n - 1) / (2 * count))});
    }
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
    const qint64 bornFrom = QDate(1950, 1, 1).toJulianDay();
    for (qint64 n = 0; n < count; ++n) {
        // With 50,000 members a year, n = 150041 gives year 3 and place 42, so the number is
        // 0300042. Up to 99,999 members a year and 100 years the numbers are unique and their text
        // order is the order of insertion.
        const int year = int(n / std::max(1, shape.membersPerYear));
        const int within = int(n % std::max(1, shape.membersPerYear)) + 1;
        const QString id = QStringLiteral("%1%2")
                               .arg(year % 100, 2, 10, QLatin1Char('0'))
                               .arg(within, 5, 10, QLatin1Char('0'));
        // One draw serves the whole row, its fields made from shifted parts of it, so each member
        // uses up exactly one number of the generator.
        const quint32 r = random();
        const qint64 bought = start + span * (2 * n + 1) / (2 * count);
        // Integer division drops the time of day, so purchase and expiry are stored at midnight,
        // exactly 365 days apart.
        const qint64 boughtDay = bought / kDay * kDay;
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

} // namespace

std::unique_ptr<Database> writeHistoryFile(const QString& path, const HistoryShape& shape)
{
    if (QFile::exists(path))
        throw DbError(QStringLiteral("The file %1 exists already.").arg(path));
    const qint64 end = Calendar::seconds(shape.end);
    const QDateTime from(shape.end.date().addYears(-shape.years), shape.end.time());
    const qint64 start = Calendar::seconds(from);
    const qint64 span = std::max<qint64>(1, end - start);
    return Database::create(path, [&](Database& db) {
        // A larger page cache keeps the member indexes in memory while they grow.
        db.read(QStringLiteral("PRAGMA cache_size = -262144"));
        // The fixed seed makes runs comparable. The steps take remainders of raw draws instead of
        // using a standard distribution, whose results may differ between libraries.
        std::mt19937 random(16);
        seedFloorAndStaff(db, shape);
        seedPlayers(db, shape, end);
        const std::vector<Item> items = seedItems(db, shape, random);
        seedSales(db, shape, items, start, span, random);
        seedClosedTills(db, shape, start, span, random);
        seedMembers(db, shape, start, span, random);
    });
}
