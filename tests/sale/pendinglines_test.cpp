#include <gtest/gtest.h>

#include <vector>

#include <QSqlQuery>

#include "audit/audittrail.h"
#include "data/database.h"
#include "data/dberror.h"
#include "sale/pendinglines.h"
#include "sale/items.h"
#include "tests/support/auditfixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

std::vector<QString> codes(Database& db, qint32 purchase)
{
    std::vector<QString> out;
    for (const PendingLine& line : pendingLines(db, purchase))
        out.push_back(line.itemID);
    return out;
}

TEST(Bag, RemovingByPositionKeepsRowsInBagOrder)
{
    TestDatabase t;
    for (const char* code : {"A", "B", "C", "D", "E"})
        addItemLine(t.db(), 9, QString::fromLatin1(code), 1, money(1), QStringLiteral("1"));
    addItemLine(t.db(), 10, QStringLiteral("B"), 1, money(1), QStringLiteral("1")); // another sale's line

    // Each removal takes the row at the position the bag shows, as the bag shifts up.
    const struct
    {
        int index;
        std::vector<QString> left;
    } steps[] = {
        {1, {"A", "C", "D", "E"}},
        {3, {"A", "C", "D"}},
        {0, {"C", "D"}},
        {2, {"C", "D"}}, // past the end: nothing
        {1, {"C"}},
        {0, {}},
    };
    for (const auto& step : steps) {
        removeBagLine(t.db(), anyClock(), 9, step.index);
        EXPECT_EQ(codes(t.db(), 9), step.left) << "after removing " << step.index;
    }
    EXPECT_EQ(codes(t.db(), 10), std::vector<QString>{"B"});
}

TEST(Bag, TableTimeCannotBeRemoved)
{
    TestDatabase t;
    fixtureOpenOrder(t.db(), 9, QStringLiteral("Table 1 Table Time"), 1, money(4), 0, 0, true);
    const QString before = dumpAllTables(t.db());
    EXPECT_EQ(removeBagLine(t.db(), anyClock(), 9, 0).outcome, RemovedLine::Outcome::TableTime);
    EXPECT_EQ(dumpAllTables(t.db()), before);
}

TEST(Bag, AbandoningKeepsOnlyOpenOrdersBroughtIn)
{
    TestDatabase t;
    fixtureOpenOrder(t.db(), 9, QStringLiteral("A"), 1, money(1));
    fixtureOpenOrder(t.db(), 9, QStringLiteral("B"), 1, money(1), 2, 1);
    fixtureOpenOrder(t.db(), 9, QStringLiteral("Table 2 Table Time"), 1, money(1), 0, 0, true);
    fixtureOpenOrder(t.db(), 10, QStringLiteral("C"), 1, money(1));
    abandonPendingLines(t.db(), anyClock(), 9);
    EXPECT_EQ(codes(t.db(), 9), std::vector<QString>{"B"});
    EXPECT_EQ(codes(t.db(), 10), std::vector<QString>{"C"});
    deletePendingLines(t.db(), 9);
    EXPECT_TRUE(codes(t.db(), 9).empty());
}

// Two sales were being entered when the program was killed: at its next start both go, each
// named in the audit trail with its lines, in one transaction; the open order brought into one
// of them stays with its player, and so does an order left open for another.
TEST(Bag, SalesLeftByAStoppedProgramGoAtTheNextStartWithTheirAuditRows)
{
    TestDatabase t;
    Database& db = t.db();
    addItemLine(db, 9, QStringLiteral("COLA"), 2, money(3), QStringLiteral("1"));
    fixtureOpenOrder(db, 9, QStringLiteral("Table 2 Table Time"), 1, money(4), 0, 0, true);
    fixtureOpenOrder(db, 9, QStringLiteral("CHIPS"), 1, money(1), 2, 1); // brought in
    addItemLine(db, 12, QStringLiteral("BEER"), 1, money(5), QStringLiteral("1"));
    fixtureOpenOrder(db, 15, QStringLiteral("NACHOS"), 1, money(6), 3, 1); // left on a player
    // The lines of a sale carry the desk that enters it (as bringing in table time marks them).
    db.write(QStringLiteral("UPDATE tblOpenOrders SET till = '1', workstation = ? "
                            "WHERE lineItemID = 9"),
             {db.workstation()});

    const QString before = dumpAllTables(db);
    db.failNthWrite(3);
    EXPECT_THROW(abandonLeftoverSales(db, anyClock()), DbError);
    EXPECT_EQ(dumpAllTables(db), before) << "all or nothing";
    db.failNthWrite(0);

    abandonLeftoverSales(db, anyClock());
    EXPECT_EQ(codes(db, 9), std::vector<QString>{"CHIPS"});
    EXPECT_TRUE(codes(db, 12).empty());
    EXPECT_EQ(codes(db, 15), std::vector<QString>{"NACHOS"});
    QSqlQuery marks = db.read(QStringLiteral("SELECT count(*) FROM tblOpenOrders "
                                             "WHERE till <> '' OR workstation <> ''"));
    ASSERT_TRUE(marks.next());
    EXPECT_EQ(marks.value(0).toInt(), 0) << "nothing left holds a till";
    marks.finish();

    const QList<AuditRow> rows = auditRows(db);
    ASSERT_EQ(rows.size(), 2);
    QStringList details;
    for (const AuditRow& row : rows) {
        EXPECT_EQ(row.action, AuditAction::saleAbandoned);
        details << row.detail;
    }
    details.sort();
    EXPECT_EQ(details,
              (QStringList{"Sale 12 left unfinished when the program stopped, 1 line worth "
                           "$5.00: BEER x 1 $5.00",
                           "Sale 9 left unfinished when the program stopped, 2 lines worth "
                           "$7.00: COLA x 2 $3.00; Table 2 Table Time x 1 $4.00"}));

    // Nothing is left for the start after.
    const QString after = dumpAllTables(db);
    abandonLeftoverSales(db, anyClock());
    EXPECT_EQ(dumpAllTables(db), after);
}

TEST(Bag, LinePriceIsExactOrRefusedWhenItCannotBeHeld)
{
    EXPECT_EQ(linePriceFor(money(2.4999), 3), money(7.4997));
    EXPECT_EQ(linePriceFor(money(2.50), 0), Currency());
    EXPECT_EQ(linePriceFor(Currency::fromUnits(INT64_MAX / 2), 3), std::nullopt);
}

TEST(Items, CodeLookupIgnoresBlanksAndCase)
{
    TestDatabase t;
    fixtureItem(t.db(), QStringLiteral(" cola "), QStringLiteral("Cola"), money(2));
    fixtureItem(t.db(), QStringLiteral("CH"), QStringLiteral("Chips"), money(1));
    const struct
    {
        const char* typed;
        const char* found; // description, or null
    } cases[] = {{"cola", "Cola"}, {"  COLA", "Cola"}, {"ch ", "Chips"}, {"c", nullptr},
                 {"", nullptr},    {"   ", nullptr},  {"' OR 1=1 --", nullptr}};
    for (const auto& c : cases) {
        const auto item = findItemByCode(t.db(), QString::fromLatin1(c.typed));
        if (c.found) {
            ASSERT_TRUE(item) << c.typed;
            EXPECT_EQ(item->description, QString::fromLatin1(c.found));
        } else {
            EXPECT_FALSE(item) << c.typed;
        }
    }
    // Stored codes are matched as stored elsewhere (no trimming).
    EXPECT_FALSE(findItemByStoredID(t.db(), QStringLiteral("cola")));
    EXPECT_TRUE(findItemByStoredID(t.db(), QStringLiteral(" COLA ")));
}

TEST(Items, ReferenceListInDescriptionOrder)
{
    TestDatabase t;
    EXPECT_EQ(itemReferenceLines(t.db()), QStringList{QStringLiteral("No items in table")});
    fixtureItem(t.db(), QStringLiteral("2"), QStringLiteral("Water"), money(1));
    fixtureItem(t.db(), QStringLiteral("1"), QStringLiteral("Beer"), money(3));
    EXPECT_EQ(itemReferenceLines(t.db()),
              (QStringList{QStringLiteral("Beer (1)"), QStringLiteral("Water (2)")}));
}

} // namespace

// Removing a line brought in from a tab lowers the player's openOrderCost by the line's
// share of it, tax included, and a player left without open lines owes nothing.
TEST(Bag, RemovingATabLineTakesItsShareOfTheOpenOrderCost)
{
    struct Line
    {
        int player;
        double price;
    };
    struct Step
    {
        int index;            // the bag position removed
        double player1, player2; // their openOrderCost afterwards
    };
    const struct
    {
        const char* name;
        double cost1, cost2; // openOrderCost before
        std::vector<Line> lines;
        std::vector<Step> steps;
    } cases[] = {
        // Two lines of 2.50 at 10 % left open: 5.50.
        {"TwoTaxedLinesBothRemoved", 5.50, 0, {{1, 2.50}, {1, 2.50}},
         {{0, 2.75, 0}, {0, 0, 0}}},
        // 1.00 + 2.00 + 3.00 at 7.25 % settled as 6.44.
        {"UnequalLinesEachTakeTheirShareToTheCent", 6.44, 0, {{1, 1}, {1, 2}, {1, 3}},
         {{1, 4.29, 0}, {0, 3.22, 0}, {0, 0, 0}}},
        // Two tabs, 2.50 and 1.00 at 10 %: 2.75 + 1.10.
        {"TwoTabsOfOnePlayer", 3.85, 0, {{1, 2.50}, {1, 1.00}}, {{1, 2.75, 0}, {0, 0, 0}}},
        // The whole table's sale brings both players' lines; each line is its own player's.
        {"LinesOfTwoPlayers", 2.20, 3.30, {{1, 2}, {2, 3}}, {{1, 2.20, 0}, {0, 0, 0}}},
        {"UntaxedLine", 2.50, 0, {{1, 2.50}}, {{0, 0, 0}}},
        // A cost the lines cannot explain still goes with the last line.
        {"RoundingLeftOverGoesWithTheLastLine", 1.01, 0, {{1, 1.005}}, {{0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        fixturePlayer(t.db(), 3, 1, true, Currency(), money(c.cost1));
        fixturePlayer(t.db(), 3, 2, true, Currency(), money(c.cost2));
        for (const Line& line : c.lines)
            fixtureOpenOrder(t.db(), 9, QStringLiteral("X"), 1, money(line.price), 3,
                             line.player);
        for (const Step& step : c.steps) {
            ASSERT_EQ(removeBagLine(t.db(), anyClock(), 9, step.index).outcome,
                      RemovedLine::Outcome::Removed);
            EXPECT_EQ(openOrderCostOf(t.db(), 3, 1), money(step.player1)) << step.index;
            EXPECT_EQ(openOrderCostOf(t.db(), 3, 2), money(step.player2)) << step.index;
        }
    }
}
