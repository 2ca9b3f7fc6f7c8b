// The step that indexes the sold lines by code only adds an index: every row of a file of the
// version before stays as it was, and the reports' reads of a period's lines by code go
// through it without sorting the lines.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/database.h"
#include "data/enginesql.h"
#include "reports/salesbyitem.h"
#include "tests/support/oldfiles.h"

namespace {

constexpr int kPrevious = 8;

// A row in every table of a version-8 file (the opening hours come with it), with sold lines
// of items and of table time.
QStringList previousRows()
{
    return rowsInEveryTable(kPrevious, {
        QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemGroup, itemPrice) "
                       "VALUES ('C1', 'Cola', 'Drinks', 12500)"),
        QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice, "
                       "isTable) VALUES (77, 'Table 1 Table Time', 1, 25000, 1)"),
        QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost) "
                       "VALUES ('2026-12-23 18:00:00', '1', 127500), "
                       "('2026-12-24 18:00:00', '1', 12500)"),
        QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, linePrice, "
                       "isTable) VALUES (1, 'C1', 3, 37500, 0), (1, 'Table 3 Table Time', 1, "
                       "90000, 1), (2, 'C1', 1, 12500, 0)"),
        QStringLiteral("INSERT INTO tblPostedStep (transactionID, lineNo, playerNo, stepNo, "
                       "tableNo, fromTime, toTime, seconds, amount) VALUES (1, 2, 1, 1, 3, "
                       "'2026-12-23 17:00:00', '2026-12-23 18:00:00', 3600, 90000)"),
    });
}

QString planOf(Database& db, const QString& sql, const ReportPeriod& p)
{
    QSqlQuery q = db.read(QStringLiteral("EXPLAIN QUERY PLAN ") + sql,
                          {p.storedFrom(), p.storedTo()});
    QString plan;
    while (q.next())
        plan += q.value(3).toString() + u'\n';
    return plan;
}

} // namespace

TEST(CodeIndexUpgrade, KeepsEveryRowAndTheReportsReadThroughTheIndexes)
{
    const OlderFileAndCopy files(kPrevious, previousRows());
    const QString& path = files.path;
    const QString& copy = files.before;

    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;
    const ReportPeriod period = ReportPeriod::range(QDate(2026, 12, 1), QDate(2026, 12, 31));

    // Sales by item over a long period, and table time over any, read each code's lines as one
    // range of the code index and sort nothing; sales by item over a short period finds its
    // sales by date and their lines by sale.
    const QString range = QStringLiteral(
        "idxLineItemCode (isTable=? AND itemID=? AND transactionID>? AND transactionID<?)");
    const QString skip = QStringLiteral("idxLineItemCode (isTable=? AND itemID>?)");
    const struct
    {
        const char* what;
        QString sql;
        QStringList wanted;
    } reads[] = {
        {"sales by code", soldPerCodeStatement(db, SoldLinesWalk::ByCode), {range, skip}},
        {"table time", tableTimeLinesStatement(db), {range, skip}},
        {"sales by sale", soldPerCodeStatement(db, SoldLinesWalk::BySale),
         {QStringLiteral("idxTransactionDate"), QStringLiteral("idxLineItemTransaction")}},
    };
    for (const auto& r : reads) {
        const QString plan = planOf(db, r.sql, period);
        SCOPED_TRACE(std::string(r.what) + "\n" + plan.toStdString());
        for (const QString& wanted : r.wanted)
            EXPECT_TRUE(plan.contains(wanted)) << wanted.toStdString();
        if (r.wanted.contains(range)) {
            EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE")));
            EXPECT_FALSE(plan.contains(QLatin1String("SCAN l")));
        }
    }

    // The lines the file held are found through the new index.
    const SalesByItem sold = salesByItem(db, period, SoldLinesWalk::ByCode);
    EXPECT_EQ(sold.total, Currency::fromCents(1400));
    ASSERT_EQ(sold.items.size(), 2);
    EXPECT_EQ(sold.items[0].name, kTableTimeName);
    EXPECT_EQ(sold.items[1].name, QStringLiteral("Cola"));
    EXPECT_EQ(sold.items[1].quantity, 4.0);
    opened.db.reset();

    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(path, copy));
}
