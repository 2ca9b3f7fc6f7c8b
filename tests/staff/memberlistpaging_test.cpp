// The member list on more members than it keeps at once: each order walked to the end and
// back through the keys, the jumps to the first and last line, scrolling up past the lines
// read, and the look-up by typing the start of a line.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>

#include "data/transaction.h"
#include "staff/frmmemberlist.h"
#include "tests/support/testservices.h"
#include "ui/pagedlistview.h"

namespace {

constexpr int kMembers = 2300; // more than the list keeps (PagedListModel::kMostLines)

// Last names repeat in both letter cases, so the orders have ties that follow the number.
void fillMembers(Database& db)
{
    Transaction t(db);
    db.write(QStringLiteral(
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                 "INSERT INTO tblMember (memberID, firstName, middleInitial, lastName, "
                 "address1, city, state, zipCode, dateOfBirth, gender) "
                 "SELECT printf('M%05d', (i * 7919) % 100000), "
                 "substr('AnnBobCyDeEdFloGusHal', 1 + (i % 8) * 2, 3), "
                 "CASE WHEN i % 3 = 0 THEN '' ELSE char(65 + i % 26) END, "
                 "CASE WHEN i % 2 = 0 THEN lower(n2.name) ELSE n2.name END, "
                 "'1 Main', 'Dayton', 'OH', '45402', '1980-01-01 00:00:00', 'F' "
                 "FROM n JOIN (SELECT 0 AS k, 'Baker' AS name UNION ALL SELECT 1, 'Young' "
                 "UNION ALL SELECT 2, 'Adams' UNION ALL SELECT 3, 'Morley' UNION ALL "
                 "SELECT 4, 'Brandt') n2 ON n2.k = i % 5"),
             {kMembers});
    t.commit();
}

QStringList linesBySql(Database& db, MemberSortOrder order)
{
    const char* sql[] = {
        "SELECT lastName || ', ' || firstName || ' ' || middleInitial || '    ' || memberID "
        "FROM tblMember ORDER BY lastName COLLATE NOCASE, firstName COLLATE NOCASE, memberID",
        "SELECT firstName || ' ' || lastName || '    ' || memberID "
        "FROM tblMember ORDER BY firstName COLLATE NOCASE, memberID",
        "SELECT memberID || '   ' || lastName || ', ' || firstName || ' ' || middleInitial "
        "FROM tblMember ORDER BY memberID COLLATE NOCASE"};
    QStringList lines;
    QSqlQuery q = db.read(QString::fromLatin1(sql[int(order)]));
    while (q.next())
        lines << q.value(0).toString();
    return lines;
}

struct MemberListOnManyRows : ::testing::Test
{
    MemberListOnManyRows()
    {
        fillMembers(t.database.db());
        screen = new frmMemberList(t.services, nullptr);
        screen->resize(500, 400);
        screen->show();
        screen->fill(MemberSortOrder::LastName);
        list().setFocus();
    }
    ~MemberListOnManyRows() override { delete screen; }
    PagedListView& list() { return screen->list(); }
    QString current() { return list().currentIndex().data().toString(); }
    void press(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&list(), key);
    }

    TestServices t;
    frmMemberList* screen = nullptr;
};

} // namespace

TEST_F(MemberListOnManyRows, EveryOrderWalksToTheEndAndBack)
{
    for (MemberSortOrder order :
         {MemberSortOrder::LastName, MemberSortOrder::FirstName, MemberSortOrder::MemberNumber}) {
        const QStringList expected = linesBySql(t.database.db(), order);
        ASSERT_EQ(expected.size(), kMembers);
        screen->fill(order);
        EXPECT_LT(list().pagedModel().rowCount(), kMembers);

        // Page Down from the first line to the last sees every line once, in order.
        press(Qt::Key_Home);
        QStringList seen{current()};
        for (int guard = 0; guard < kMembers && current() != expected.last(); ++guard) {
            press(Qt::Key_Down);
            seen << current();
        }
        EXPECT_EQ(seen, expected) << int(order);
        EXPECT_LE(list().pagedModel().rowCount(), PagedListModel::kMostLines);

        // From the last line back up, past the lines the jump to the end read.
        press(Qt::Key_Home);
        press(Qt::Key_End);
        EXPECT_EQ(current(), expected.last()) << int(order);
        press(Qt::Key_Up, 250);
        EXPECT_EQ(current(), expected[kMembers - 251]) << int(order);
        press(Qt::Key_PageDown, 40);
        EXPECT_EQ(current(), expected.last()) << int(order);
        press(Qt::Key_Home);
        EXPECT_EQ(current(), expected.first()) << int(order);
    }
}

TEST_F(MemberListOnManyRows, ScrollingToTheTopReadsTheLinesBeforeInPlace)
{
    const QStringList expected = linesBySql(t.database.db(), MemberSortOrder::LastName);
    press(Qt::Key_End);
    const int before = list().pagedModel().rowCount();
    // Scrolled up to the first line read, that line stays at the top with the lines before
    // it read above.
    const QString top = list().pagedModel().line(0);
    list().verticalScrollBar()->setValue(0);
    EXPECT_GT(list().pagedModel().rowCount(), before);
    EXPECT_EQ(list().indexAt(QPoint(2, 2)).data().toString(), top);
    EXPECT_EQ(current(), expected.last());
}

TEST_F(MemberListOnManyRows, TypingTheStartOfALineGoesToTheFirstSuchLine)
{
    const QStringList expected = linesBySql(t.database.db(), MemberSortOrder::LastName);
    auto firstStarting = [&](const QString& typed) {
        for (const QString& line : expected)
            if (line.startsWith(typed, Qt::CaseInsensitive))
                return line;
        return QString();
    };
    press(Qt::Key_End);
    QTest::keyClicks(&list(), QStringLiteral("ba"));
    EXPECT_EQ(current(), firstStarting(QStringLiteral("ba")));
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(&list(), QStringLiteral("mor"));
    EXPECT_EQ(current(), firstStarting(QStringLiteral("mor")));
    // Nothing starts so: the list stays where it was.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(&list(), QStringLiteral("zz"));
    EXPECT_EQ(current(), firstStarting(QStringLiteral("mor")));

    screen->fill(MemberSortOrder::MemberNumber);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(&list(), QStringLiteral("m5"));
    EXPECT_TRUE(current().startsWith(QStringLiteral("M5"))) << current().toStdString();
    // Enter chooses nothing: the list stays as it is and the screen open.
    press(Qt::Key_Return);
    EXPECT_TRUE(current().startsWith(QStringLiteral("M5")));
    EXPECT_TRUE(screen->isVisible());
}
