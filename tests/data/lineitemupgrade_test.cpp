// The step that marks sold lines as table time: a line is marked when its code is the
// description the sale wrote for table time and no item on file has that code; every other
// row of a file of the version before stays as it was.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/database.h"
#include "tests/support/oldfiles.h"

namespace {

constexpr int kPrevious = 7;

// A row in every table of a version-7 file (the opening hours come with it), and sold lines
// of every kind the step must tell apart.
QStringList previousRows()
{
    return rowsInEveryTable(kPrevious, {
        QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice) "
                       "VALUES ('C1', 'Cola', 12500)"),
        // An item whose code happens to read like table time stays an item.
        QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice) "
                       "VALUES ('Table 9 Table Time', 'Odd code', 10000)"),
        QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice, "
                       "isTable) VALUES (77, 'Table 1 Table Time', 1, 25000, 1)"),
        QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost) "
                       "VALUES ('2026-12-24 18:00:00', '1', 107800)"),
        QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, linePrice) "
                       "VALUES (1, 'C1', 1, 12500), (1, 'Table 3 Table Time', 1, 90000), "
                       "(1, 'Table 12 Player 2 Table Time', 1, 40000), "
                       "(1, 'Table 9 Table Time', 1, 10000), (1, 'Tabletime', 1, 100)"),
        QStringLiteral("INSERT INTO tblPostedStep (transactionID, lineNo, playerNo, stepNo, "
                       "tableNo, fromTime, toTime, seconds, amount) VALUES (1, 2, 1, 1, 3, "
                       "'2026-12-24 17:00:00', '2026-12-24 18:00:00', 3600, 90000)"),
    });
}

} // namespace

TEST(LineItemUpgrade, MarksTheTableTimeLinesAndKeepsEveryRow)
{
    const OlderFileAndCopy files(kPrevious, previousRows());
    const QString& path = files.path;
    const QString& copy = files.before;

    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    QSqlQuery q = opened.db->read(
        QStringLiteral("SELECT itemID, isTable FROM tblLineItem ORDER BY rowid"));
    QStringList marked;
    while (q.next())
        marked << q.value(0).toString() + u'=' + q.value(1).toString();
    EXPECT_EQ(marked, (QStringList{QStringLiteral("C1=0"), QStringLiteral("Table 3 Table Time=1"),
                                   QStringLiteral("Table 12 Player 2 Table Time=1"),
                                   QStringLiteral("Table 9 Table Time=0"),
                                   QStringLiteral("Tabletime=0")}));
    q.finish();
    opened.db.reset();

    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(path, copy));
}
