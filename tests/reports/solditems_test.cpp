// Sales by item and group read both ways (the period's sales by date, or every code ever sold
// in code order), and the table time of the other reports, over a few days whose sale numbers
// are not in date order: a sale posted after the clock was set back, and one without a date,
// lie among the numbers of another day's sales. Over each period every figure is what the
// test works out from the sales it wrote.
#include <gtest/gtest.h>

#include <map>

#include "data/database.h"
#include "data/keyfold.h"
#include "data/transaction.h"
#include "reports/dayreport.h"
#include "reports/peakhours.h"
#include "reports/salesbyitem.h"
#include "reports/tableuse.h"
#include "tests/reports/historyfixture.h"
#include "tests/support/testdb.h"

namespace {

Currency cents(qint64 c)
{
    return Currency::fromCents(c);
}

FixtureLine item(const char* code, double quantity, qint64 centsEach)
{
    return {QString::fromUtf8(code), quantity, cents(centsEach * qint64(quantity)), false};
}

FixtureLine tableTime(const char* code, qint64 price)
{
    return {QString::fromUtf8(code), 1, cents(price), true};
}

struct OnFile
{
    const char* code;
    const char* description;
    const char* group;
};

// "OLD7" was sold and has since been removed; "Table 9 Table Time" is an item whose code reads
// like table time, sold beside the real table time of table 9.
const OnFile kItems[] = {{"C1", "Cola", "Drinks"},
                         {"B1", "Beer", "Drinks"},
                         {"S1", "Chips", ""},
                         {"Table 9 Table Time", "Odd code", "Misc"}};

// In the order they were posted (their numbers); an empty moment is a sale without a date.
QList<FixtureSale> postedSales()
{
    const auto sale = [](const char* at, QList<FixtureLine> lines) {
        FixtureSale s;
        s.at = QString::fromLatin1(at);
        s.lines = std::move(lines);
        s.cash = s.total();
        return s;
    };
    return {
        sale("2026-12-09 21:00:00", {item("C1", 2, 125), item("OLD7", 1, 400)}),
        sale("2026-12-10 10:00:00", {item("B1", 1, 350), tableTime("Table 9 Table Time", 1200)}),
        sale("2026-12-10 12:00:00", {item("c1", 1, 125), item("Table 9 Table Time", 1, 990)}),
        // The clock was set back to the evening before.
        sale("2026-12-09 23:30:00", {item("C1", 3, 125), item("S1", 1, 175)}),
        sale("", {item("B1", 5, 350)}),
        sale("2026-12-10 23:59:59",
             {item("S1", 2, 175), tableTime("Table 3 Player 2 Table Time", 1600)}),
        sale("2026-12-11 00:00:00", {item("C1", 1, 125)}),
        sale("2026-12-11 09:00:00", {item("OLD7", 2, 400)}),
    };
}

struct NamedPeriod
{
    const char* what;
    ReportPeriod period;
};

const NamedPeriod kPeriods[] = {
    // Its numbers run on into the 10th's sales, before the sale the clock set back.
    {"the 9th", ReportPeriod::around(ReportPeriod::Kind::Day, QDate(2026, 12, 9))},
    // Among its numbers: the sale of the 9th and the one without a date.
    {"the 10th", ReportPeriod::around(ReportPeriod::Kind::Day, QDate(2026, 12, 10))},
    {"the 11th", ReportPeriod::around(ReportPeriod::Kind::Day, QDate(2026, 12, 11))},
    {"the three days", ReportPeriod::range(QDate(2026, 12, 9), QDate(2026, 12, 11))},
    {"the month", ReportPeriod::around(ReportPeriod::Kind::Month, QDate(2026, 12, 1))},
    {"a day without sales",
     ReportPeriod::around(ReportPeriod::Kind::Day, QDate(2026, 12, 12))},
    {"a week before any sale", ReportPeriod::range(QDate(2026, 12, 1), QDate(2026, 12, 7))},
};

bool inPeriod(const FixtureSale& s, const ReportPeriod& p)
{
    return !s.at.isEmpty() && s.at >= p.storedFrom() && s.at < p.storedTo();
}

struct Expected
{
    std::map<QString, SoldAmount> items; // by folded code; table time under its caption
    std::map<QString, Currency> groups;
    Currency total;
};

Expected expectedOver(const QList<FixtureSale>& sales, const ReportPeriod& p)
{
    Expected e;
    for (const FixtureSale& s : sales) {
        if (!inPeriod(s, p))
            continue;
        for (const FixtureLine& l : s.lines) {
            e.total += l.price;
            const QString key = l.isTable ? kTableTimeName : foldedKey(l.itemID);
            SoldAmount& row = e.items[key];
            row.name = key;
            row.group = kTableTimeGroup;
            if (!l.isTable) {
                row.name = l.itemID;
                row.group = kNoGroup;
                for (const OnFile& f : kItems) {
                    if (sameKey(l.itemID, QString::fromUtf8(f.code))) {
                        row.name = QString::fromUtf8(f.description);
                        row.group = *f.group ? QString::fromUtf8(f.group) : kNoGroup;
                    }
                }
            }
            row.quantity += l.isTable ? 1 : l.quantity;
            row.amount += l.price;
            e.groups[row.group] += l.price;
        }
    }
    return e;
}

class ReportFiguresSoldLines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Database& db = t.db();
        for (const OnFile& f : kItems)
            db.write(QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemGroup) "
                                    "VALUES (?, ?, ?)"),
                     {QString::fromUtf8(f.code), QString::fromUtf8(f.description),
                      QString::fromUtf8(f.group)});
        Transaction written(db);
        for (FixtureSale s : sales) {
            const bool undated = s.at.isEmpty();
            if (undated)
                s.at = QStringLiteral("2026-12-10 11:00:00"); // taken away below
            const qint64 id = writeFixtureSale(db, s);
            if (undated)
                db.write(QStringLiteral("UPDATE tblTransaction SET transactionDate = NULL "
                                        "WHERE transactionID = ?"),
                         {id});
        }
        written.commit();
    }

    TestDatabase t;
    const QList<FixtureSale> sales = postedSales();
};

} // namespace

TEST_F(ReportFiguresSoldLines, BothWalksGiveTheSalesOfEachPeriod)
{
    for (const NamedPeriod& p : kPeriods) {
        const Expected e = expectedOver(sales, p.period);
        const SalesByItem bySale = salesByItem(t.db(), p.period, SoldLinesWalk::BySale);
        for (const auto& [walk, r] :
             {std::pair{"by sale", bySale},
              std::pair{"by code", salesByItem(t.db(), p.period, SoldLinesWalk::ByCode)},
              std::pair{"as chosen", salesByItem(t.db(), p.period)}}) {
            SCOPED_TRACE(std::string(p.what) + ", " + walk);
            EXPECT_EQ(r.total, e.total);
            ASSERT_EQ(r.items.size(), qsizetype(e.items.size()));
            for (qsizetype i = 0; i < r.items.size(); ++i) {
                const SoldAmount& row = r.items[i];
                const QString key = row.itemID.isEmpty() ? row.name : foldedKey(row.itemID);
                SCOPED_TRACE(key.toStdString());
                ASSERT_TRUE(e.items.count(key));
                const SoldAmount& want = e.items.at(key);
                EXPECT_EQ(row.name, want.name);
                EXPECT_EQ(row.group, want.group);
                EXPECT_EQ(row.quantity, want.quantity);
                EXPECT_EQ(row.amount, want.amount);
                if (i > 0) {
                    EXPECT_GE(r.items[i - 1].amount, row.amount);
                }
                // The same rows in the same order, whichever way they were read.
                EXPECT_EQ(row.name, bySale.items[i].name);
            }
            ASSERT_EQ(r.groups.size(), qsizetype(e.groups.size()));
            for (const SoldAmount& g : r.groups)
                EXPECT_EQ(g.amount, e.groups.at(g.name)) << g.name.toStdString();
        }
    }
}

// The table time of the day report, table use and peak hours is read per table-time code in
// the same way, among the same sale numbers.
TEST_F(ReportFiguresSoldLines, TableTimeOfEachPeriodIsOnlyItsOwnSales)
{
    for (const NamedPeriod& p : kPeriods) {
        SCOPED_TRACE(p.what);
        std::map<int, Currency> perTable;
        Currency tableTime, items;
        int tableTimeSales = 0; // none of them with its charge history
        for (const FixtureSale& s : sales) {
            if (!inPeriod(s, p.period))
                continue;
            for (const FixtureLine& l : s.lines) {
                if (l.isTable) {
                    perTable[l.itemID.section(u' ', 1, 1).toInt()] += l.price;
                    ++tableTimeSales;
                }
                (l.isTable ? tableTime : items) += l.price;
            }
        }
        const DayReport day = dayReport(t.db(), p.period, QDate(2026, 12, 24));
        EXPECT_EQ(day.tableTime, tableTime);
        EXPECT_EQ(day.items, items);
        const TableUse use = tableUse(t.db(), p.period);
        EXPECT_EQ(use.revenue(), tableTime);
        for (const TableUseRow& row : use.rows)
            EXPECT_EQ(row.revenue, perTable[row.table]) << "table " << row.table;
        EXPECT_EQ(peakHours(t.db(), p.period).salesWithoutHistory, tableTimeSales);
    }
}
