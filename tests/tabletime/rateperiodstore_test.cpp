// The rules as the file keeps them: stored and read back alike, refused with the screen's
// words, reordered, removed, and their table lists following a removed table.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "audit/audittrail.h"
#include "data/audit.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/testservices.h"
#include "layout/layoutstore.h"
#include "tabletime/rateperiodstore.h"

namespace {

// Runs past midnight, from 20:00 to 02:00, and leaves usePercent at its default, so the nine rates
// are what counts. Tests start from this accepted rule and change what they need.
RatePeriod friday()
{
    RatePeriod p;
    p.name = QStringLiteral("Friday Night");
    p.weekdays = RatePeriod::dayBit(5);
    p.start = QTime(20, 0);
    p.end = QTime(2, 0);
    p.firstDate = QDate(2026, 12, 1);
    p.lastDate = QDate(2027, 2, 28);
    p.allTables = false;
    p.tables = {2, 4};
    p.membersOnly = true;
    // Slot 0 stays at its default. The amounts differ from slot to slot, 112345 units in slot 1 up
    // to 211105 in slot 9, so two rates swapped on the way to the database would show.
    for (int n = 1; n <= 9; ++n)
        p.rates[static_cast<std::size_t>(n)] = Currency::fromUnits(100000 + n * 12345);
    return p;
}

// The changes in these tests carry this stamp; its employee is what the audit rows are checked
// against.
const AuditStamp kStamp{QDateTime(QDate(2026, 12, 22), QTime(10, 0)), QStringLiteral("boss")};

} // namespace

TEST(RatePeriodStore, ARuleReadsBackAsItWasStoredAndNewOnesGoLast)
{
    TestServices t;
    Database& db = t.database.db();
    RatePeriod quiet;
    quiet.name = QStringLiteral("Quiet");
    // 127 has the seven lowest bits set, one for each day of the week.
    quiet.weekdays = 127;
    quiet.start = QTime(9, 0);
    quiet.end = QTime(12, 30);
    quiet.usePercent = true;
    quiet.percent = 75;
    const qint64 first = storeRatePeriod(db, kStamp, friday());
    // No table list was set here, so the rule relies on allTables being true by default, which is
    // checked further down.
    storeRatePeriod(db, kStamp, quiet);

    const RateBook book = loadRateBook(db);
    ASSERT_EQ(book.periods().size(), 2);
    const RatePeriod& f = book.periods().at(0);
    EXPECT_EQ(f.id, first);
    RatePeriod expected = friday();
    EXPECT_EQ(f.name, expected.name);
    EXPECT_EQ(f.weekdays, expected.weekdays);
    EXPECT_EQ(f.start, expected.start);
    EXPECT_EQ(f.end, expected.end);
    EXPECT_EQ(f.firstDate, expected.firstDate);
    EXPECT_EQ(f.lastDate, expected.lastDate);
    EXPECT_FALSE(f.allTables);
    EXPECT_EQ(f.tables, expected.tables);
    EXPECT_TRUE(f.membersOnly);
    EXPECT_FALSE(f.usePercent);
    EXPECT_EQ(f.rates, expected.rates);
    const RatePeriod& q = book.periods().at(1);
    EXPECT_EQ(q.name, QStringLiteral("Quiet"));
    EXPECT_TRUE(q.allTables);
    EXPECT_TRUE(q.usePercent);
    EXPECT_EQ(q.percent, 75);
    EXPECT_FALSE(q.firstDate.isValid());

    // Changing a rule keeps its place and replaces its table list.
    RatePeriod changed = f;
    changed.tables = {3};
    changed.name = QStringLiteral("Friday Late");
    // The copy took over the stored id with the rest of f, so this replaces the rule instead of
    // adding a third one.
    storeRatePeriod(db, kStamp, changed);
    const RateBook after = loadRateBook(db);
    EXPECT_EQ(after.periods().at(0).name, QStringLiteral("Friday Late"));
    EXPECT_EQ(after.periods().at(0).tables, QList<int>{3});

    // The list can be reordered; the ends stay put.
    moveRatePeriod(db, kStamp, first, +1);
    // With two rules, the first move takes this one from place 0 to 1; the second has nowhere
    // further to go.
    EXPECT_EQ(loadRateBook(db).periods().at(1).id, first);
    moveRatePeriod(db, kStamp, first, +1);
    EXPECT_EQ(loadRateBook(db).periods().at(1).id, first);
    removeRatePeriod(db, kStamp, first);
    EXPECT_EQ(loadRateBook(db).periods().size(), 1);
    // Quiet covers all tables and has no rows here, so a count of 0 means the list of the removed
    // rule went with it.
    QSqlQuery lists = db.read(QStringLiteral("SELECT COUNT(*) FROM tblRatePeriodTable"));
    ASSERT_TRUE(lists.next());
    EXPECT_EQ(lists.value(0).toInt(), 0);

    const QList<AuditRow> audit = auditRows(db);
    ASSERT_EQ(audit.size(), 5); // the move at the end of the list changed nothing
    // Rows come newest first: last() is the first rule being added and first() its removal. The
    // five are two additions, one change, one move and one removal.
    EXPECT_EQ(audit.last().detail.left(18), QStringLiteral("Added Friday Night"));
    EXPECT_EQ(audit.first().detail, QStringLiteral("Removed Friday Late"));
    for (const AuditRow& row : audit) {
        EXPECT_EQ(row.action, AuditAction::ratePeriodsChanged);
        EXPECT_EQ(row.employeeID, QStringLiteral("boss"));
    }
}

TEST(RatePeriodStore, ARuleThatCannotBeStoredIsRefusedWithItsReason)
{
    const QList<int> floor{1, 2, 3, 4};
    // Each case spoils one thing in a rule that is otherwise accepted, so the message can come
    // from that change alone.
    const struct
    {
        const char* why;
        std::function<void(RatePeriod&)> change;
        const char* message;
    } cases[] = {
        {"empty name", [](RatePeriod& p) { p.name = QStringLiteral("   "); },
         "The rate period needs a name."},
        {"no day", [](RatePeriod& p) { p.weekdays = 0; }, "Choose at least one day of the week."},
        {"no time", [](RatePeriod& p) { p.start = QTime(); },
         "Times of day are written HH:MM, from 00:00 to 23:59."},
        {"first date after last", [](RatePeriod& p) { p.firstDate = QDate(2027, 3, 1); },
         "The first date cannot be after the last date."},
        {"table not on the floor", [](RatePeriod& p) { p.tables = {2, 7}; },
         "Table 7 is not on the floor."},
        {"no table listed", [](RatePeriod& p) { p.tables.clear(); },
         "List the tables the rate period covers, or choose all tables."},
        {"percentage above 1000", [](RatePeriod& p) { p.usePercent = true; p.percent = 1001; },
         "The percentage must be from 0 to 1000."},
        {"negative rate", [](RatePeriod& p) { p.rates[4] = Currency::fromUnits(-1); },
         "A rate cannot be below 0."},
    };
    EXPECT_FALSE(ratePeriodProblem(friday(), floor).has_value());
    RatePeriod allDay = friday();
    allDay.end = allDay.start; // a whole day, as opening hours read equal times
    EXPECT_FALSE(ratePeriodProblem(allDay, floor).has_value());
    for (const auto& c : cases) {
        RatePeriod p = friday();
        c.change(p);
        // No problem becomes an empty text, which equals none of the messages, so a rule wrongly
        // accepted fails here too.
        EXPECT_EQ(ratePeriodProblem(p, floor).value_or(QString()), QLatin1String(c.message))
            << c.why;
    }
}

// Removing table 2 of 4 drops it from the rules' lists and turns 3 and 4 into 2 and 3, as
// the charge steps of table 4's players follow them.
TEST(RatePeriodStore, ARemovedTableLeavesTheRulesAndTheLaterOnesMoveDown)
{
    TestServices t;
    Database& db = t.database.db();
    for (int table = 1; table <= 4; ++table)
        fixturePoolTable(db, table, {8.0});
    RatePeriod p = friday();
    p.tables = {2, 3, 4};
    storeRatePeriod(db, kStamp, p);
    p = friday();
    // With id 0 this is stored as a second rule, not as a change to the first.
    p.id = 0;
    p.tables = {1, 2};
    storeRatePeriod(db, kStamp, p);
    db.write(QStringLiteral("INSERT INTO tblPlayerStep (tableNo, playerNo, stepNo) "
                            "VALUES (4, 1, 1)"));

    ShownTables shown;
    ASSERT_EQ(removeTable(db, kStamp, 2, shown), RemoveTableOutcome::Removed);
    const RateBook book = loadRateBook(db);
    // {2, 3, 4} loses 2, then 3 and 4 each step down by one. In {1, 2} table 1 lies below the gap
    // and keeps its number.
    EXPECT_EQ(book.periods().at(0).tables, (QList<int>{2, 3}));
    EXPECT_EQ(book.periods().at(1).tables, (QList<int>{1}));
    QSqlQuery step = db.read(QStringLiteral("SELECT tableNo FROM tblPlayerStep"));
    ASSERT_TRUE(step.next());
    EXPECT_EQ(step.value(0).toInt(), 3);
}
