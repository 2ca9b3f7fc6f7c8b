// The step that numbers the day closes: a file of the version before keeps every row, its
// count-downs take the numbers 1, 2, ... in the order they were made, and the next count-down
// goes on from there.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "till/tillclosing.h"
#include "tests/support/oldfiles.h"

namespace {

// The version before the step.
constexpr int kBefore = 16;

QString column(Database& db, const QString& sql)
{
    QSqlQuery q = db.read(sql);
    QStringList values;
    while (q.next())
        values << q.value(0).toString();
    return values.join(u',');
}

// Rows in every table of a file of the version before, with three count-downs of two tills; the second
// number of the auto-number was lost to a removed row, so the report numbers run 1, 3, 4.
QStringList olderRows()
{
    return rowsInEveryTable(
        kBefore, {QStringLiteral("INSERT INTO tblClosedTill (recordNumber, tillNumber, dateClosed) "
                            "VALUES (1, '1', '2026-12-01 22:00:00')"),
             QStringLiteral("INSERT INTO tblClosedTill (recordNumber, tillNumber, dateClosed) "
                            "VALUES (3, '2', '2026-12-02 22:00:00')"),
             QStringLiteral("INSERT INTO tblClosedTill (recordNumber, tillNumber, dateClosed) "
                            "VALUES (4, '1', '2026-12-03 22:00:00')")});
}

} // namespace

TEST(ZNumberUpgrade, OldClosesAreNumberedInOrderAndTheNextCloseFollowsThem)
{
    const OlderFileAndCopy files(kBefore, olderRows());
    auto opened = Database::open(files.path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;
    EXPECT_EQ(column(db, QStringLiteral("SELECT zNumber FROM tblClosedTill ORDER BY recordNumber")),
              QStringLiteral("1,2,3"));
    EXPECT_EQ(column(db, QStringLiteral("SELECT lastZNumber FROM tblZCounter")),
              QStringLiteral("3"));

    db.write(QStringLiteral("DELETE FROM tblWorkstation"));
    db.write(QStringLiteral("DELETE FROM tblOpenOrders"));
    const ManualClock clock(QDateTime(QDate(2027, 1, 2), QTime(23, 0)));
    TillCount count;
    count.tillNumber = QStringLiteral("1");
    const TillClosing closed = closeTill(db, clock, count);
    ASSERT_EQ(closed.outcome, TillClosing::Outcome::Closed);
    EXPECT_EQ(closed.recordNumber, 5);
    EXPECT_EQ(closed.zNumber, 4);
    opened.db.reset();

    const OlderFileAndCopy untouched(kBefore, olderRows());
    auto again = Database::open(untouched.path);
    ASSERT_NE(again.db, nullptr);
    again.db.reset();
    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(untouched.path, untouched.before));
}

TEST(ZNumberUpgrade, AFileWithoutClosesStartsAtOne)
{
    const OlderFileAndCopy files(kBefore, rowsInEveryTable(kBefore, {QStringLiteral(
                                         "INSERT INTO tblClosedTill (tillNumber) SELECT '1' "
                                         "WHERE 0")}));
    auto opened = Database::open(files.path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    EXPECT_EQ(column(*opened.db, QStringLiteral("SELECT lastZNumber FROM tblZCounter")),
              QStringLiteral("0"));
    opened.db->write(QStringLiteral("DELETE FROM tblWorkstation"));
    opened.db->write(QStringLiteral("DELETE FROM tblOpenOrders"));
    TillCount count;
    count.tillNumber = QStringLiteral("1");
    const ManualClock clock(QDateTime(QDate(2027, 1, 2), QTime(23, 0)));
    EXPECT_EQ(closeTill(*opened.db, clock, count).zNumber, 1);
}
