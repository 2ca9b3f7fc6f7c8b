/*
 * Checks how the tiles of the floor plan are laid out and what they show, from a whole hall down
 * to a single tile. The parameterized test fills a database for one screen size, starting itself
 * again at that size when needed, and measures each tile's lines and marks against the tile. The
 * next test takes one table through sign-in, pause, alarm and release by writing to the database
 * and rebuilding the summary after each change, since the tile's facts are read after a rebuild.
 * The last two call playedText and layOutTile directly and need no database.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "app/firststart.h"
#include "app/frmtimekeeping.h"
#include "floor/floorplan.h"
#include "floor/summarypanel.h"
#include "floor/tabletile.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/screensize.h"

namespace {

// Every line of the tile inside it, and no text wider than its line.
void expectInside(const TableTile* tile, const TileLayout& layout)
{
    // In the tile's own coordinates, starting at 0,0, so a layout given in floor coordinates would
    // fail here.
    const QRect whole = tile->rect();
    for (const TileLine& line : layout.lines) {
        SCOPED_TRACE(line.text.toStdString());
        EXPECT_TRUE(whole.contains(line.rect));
        // The text is measured in the tile's own font at the line's pixel size, bold for the
        // number and regular for the rest. A change in how the tile paints its lines has to be
        // repeated here, or the widths compared are not those on the screen.
        QFont f = tile->font();
        f.setPixelSize(line.pixelSize);
        f.setBold(line.kind == TileLine::Number);
        const QFontMetrics m(f);
        EXPECT_LE(m.horizontalAdvance(line.text), line.rect.width());
        EXPECT_LE(m.height(), line.rect.height());
    }
    for (const TileMark& mark : layout.marks)
        EXPECT_TRUE(whole.contains(mark.rect));
}

// The size of the first line of this kind, or 0 when the layout has none, so that a missing line
// fails the lower bounds in the tests.
int sizeOf(const TileLayout& layout, TileLine::Kind kind)
{
    for (const TileLine& line : layout.lines) {
        if (line.kind == kind)
            return line.pixelSize;
    }
    return 0;
}

struct Desk
{
    QSize screen;
    int tables;
    int numberAtLeast;  // pixels of a busy table's number
    int detailsAtLeast; // pixels of its players, time and cost
};

// Holds no state of its own: services and screen are built in the test body, after the screen size
// has been checked.
class FloorTiles : public ::testing::TestWithParam<Desk>
{
};

// The hall as the first start lays it out on this screen: every table busy, one with a paused
// player and an alarm, a little over an hour played and a three-figure amount.
TEST_P(FloorTiles, ReadableAndInsideTheirTables)
{
    const Desk desk = GetParam();
    // An empty size means the ordinary run. The case is then handed to runAtScreenSize under its
    // full name, suite and case joined by a dot, and an empty text coming back counts as a pass.
    if (screenUnderTest().isEmpty()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString failures = runAtScreenSize(
            desk.screen, QStringLiteral("%1.%2").arg(QString::fromLatin1(info->test_suite_name()),
                                                      QString::fromLatin1(info->name())));
        EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
        return;
    }
    // At a fixed size the cases meant for another screen are skipped, because their pixel bounds
    // do not hold here.
    if (screenUnderTest() != desk.screen)
        GTEST_SKIP();
    TestServices t;
    FirstStartAnswers a;
    a.businessName = QStringLiteral("Corner Pocket Billiards");
    a.tillNumber = QStringLiteral("1");
    a.startingCash = QStringLiteral("100");
    a.employeeId = QStringLiteral("boss");
    a.firstName = QStringLiteral("Pat");
    a.lastName = QStringLiteral("Owner");
    a.password = a.passwordAgain = QStringLiteral("s3cret");
    a.starterTables = desk.tables;
    a.hourlyRate = QStringLiteral("95");
    // The floor's size is taken from the screen as it is now, which is why seeding comes after the
    // size check.
    seedNewDatabase(t.database.db(), a, floorTwipsOn(mainScreenArea()));
    // Between 1 and 9 players: table 1 gets 2, table 8 gets 9 and table 9 starts over with 1.
    // Table 1 therefore still has an active player after the pause below.
    for (int table = 1; table <= desk.tables; ++table)
        fixtureSignIn(t.database.db(), t.clock, table, table % 9 + 1);
    fixturePause(t.database.db(), t.clock, 1, 1);
    // Without a WHERE this arms the alarm on all tables. The limit of 600 minutes is far beyond
    // the 65 played, so none goes off.
    t.database.db().write(QStringLiteral("UPDATE tblPoolTable SET alarmset = 1, "
                                         "timeLimitAlarmSet = 1, timeLimitAlarm = 600"));
    t.clock.advanceSeconds(65 * 60);
    frmTimeKeeping screen(t.services);
    screen.load();
    screen.show();
    FloorPlan& floor = screen.floor();
    for (int k = 1; k <= desk.tables; ++k) {
        SCOPED_TRACE(k);
        TableTile* tile = floor.tile(k);
        ASSERT_TRUE(tile->busy());
        EXPECT_TRUE(floor.contentsRect().contains(tile->geometry()));
        const TileLayout layout = tile->currentLayout();
        ASSERT_EQ(layout.lines.size(), 4);
        expectInside(tile, layout);
        EXPECT_GE(sizeOf(layout, TileLine::Number), desk.numberAtLeast);
        for (const TileLine::Kind kind : {TileLine::Players, TileLine::Time, TileLine::Cost})
            EXPECT_GE(sizeOf(layout, kind), desk.detailsAtLeast) << kind;
        EXPECT_EQ(layout.lines[2].text, QStringLiteral("1:05"));
        // Each table shows its armed alarm; table 1 has the paused player's mark as well.
        EXPECT_EQ(layout.marks.size(), k == 1 ? 2 : 1);
    }
}

// Each screen comes with a crowded and a roomy hall. Fewer tables leave larger tiles, so the
// bounds rise: at 1366 by 768 the number must reach 20 pixels with 20 tables and 40 with 6.
INSTANTIATE_TEST_SUITE_P(Desks, FloorTiles,
                         ::testing::Values(Desk{QSize(1366, 768), 20, 20, 11},
                                           Desk{QSize(1366, 768), 6, 40, 16},
                                           Desk{QSize(1920, 1080), 20, 28, 14},
                                           Desk{QSize(1920, 1080), 6, 60, 20}),
                         [](const ::testing::TestParamInfo<Desk>& info) {
                             // Screen and table count together keep the names unique, which gtest
                             // requires, and the name is also what the run at another size is
                             // started with.
                             return QStringLiteral("%1_%2tables")
                                 .arg(sizeName(info.param.screen))
                                 .arg(info.param.tables)
                                 .toStdString();
                         });

// The tile follows the summary: players, time played and amount at each rebuild, the paused
// mark, the armed alarm and the one that went off; free again, it shows its number alone. The
// design's lines keep their texts underneath.
TEST(FloorTile, TellsWhatTheSummaryFound)
{
    MainScreenFixture f(4);
    // Two players pay the second rate: 12.00 an hour for 65 minutes makes the 13.00 expected
    // below.
    fixtureRates(f.db(), 3, {6, 12, 18});
    fixtureSignIn(f.db(), f.t.clock, 3, 2);
    f.db().write(QStringLiteral("UPDATE tblPoolTable SET alarmset = 1, timeLimitAlarmSet = 1, "
                                "timeLimitAlarm = 90 WHERE tableNo = 3"));
    f.main().redrawTables();
    f.t.clock.advanceSeconds(65 * 60);
    f.main().buildSummary();
    FloorPlan& floor = f.main().floor();
    TableTile* tile = floor.tile(3);
    ASSERT_TRUE(tile->busy());
    EXPECT_EQ(tile->facts().playersActive, 2);
    EXPECT_EQ(tile->facts().minutesPlayed, 65);
    EXPECT_EQ(tile->facts().total, Currency::fromWhole(13));
    EXPECT_TRUE(tile->facts().alarmSet);
    EXPECT_FALSE(tile->facts().alarmFired);
    EXPECT_EQ(floor.redTableNo(3)->text(), QStringLiteral("Tbl 3"));
    EXPECT_EQ(floor.redPlayer(3)->text(), QStringLiteral("Plyr=2"));
    // The summary keeps two forms of a line: lines() without the time played and shownLines() with
    // it.
    EXPECT_TRUE(f.main().summary().lines().contains(QStringLiteral("Table 3   2      $13.00")));
    EXPECT_TRUE(
        f.main().summary().shownLines().contains(QStringLiteral("Table 3   2      $13.00   1:05")));
    EXPECT_TRUE(f.main().summary().shownLines().contains(QStringLiteral("Table 1   Idle")));
    EXPECT_EQ(tile->accessibleName(),
              QStringLiteral("Table 3, 2 players, played 1:05, $13.00, alarm set"));

    fixturePause(f.db(), f.t.clock, 3, 2);
    f.main().buildSummary();
    EXPECT_EQ(tile->facts().playersActive, 1);
    EXPECT_EQ(tile->facts().playersPaused, 1);
    EXPECT_EQ(tile->currentLayout().lines[1].text, QStringLiteral("1 + 1 paused"));

    // At 90 minutes the alarm goes off: its box, and the tile's mark until the table is free.
    f.t.clock.advanceSeconds(25 * 60);
    // 65 and 25 minutes reach the limit of 90, so this rebuild raises the alarm.
    f.main().buildSummary();
    ASSERT_EQ(f.t.dialogs.lastMessageText(), QStringLiteral("Table 3's time is up."));
    EXPECT_TRUE(tile->facts().alarmFired);
    // A second rebuild shows that the fired state outlasts the one that brought up the box.
    f.main().buildSummary();
    EXPECT_TRUE(tile->facts().alarmFired);
    bool firedMark = false;
    for (const TileMark& mark : tile->currentLayout().marks)
        firedMark = firedMark || mark.kind == TileMark::AlarmFired;
    EXPECT_TRUE(firedMark);

    // The table is freed in the database itself; these two statements leave its alarm columns
    // alone.
    f.db().write(QStringLiteral("DELETE FROM tblPlayer WHERE tableNo = 3"));
    f.db().write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 0, playersInactive = 0 "
                                "WHERE tableNo = 3"));
    f.main().redrawTables();
    f.main().buildSummary();
    EXPECT_FALSE(tile->busy());
    EXPECT_EQ(tile->currentLayout().lines.size(), 1);
    EXPECT_EQ(tile->text(), QStringLiteral("3"));
    // Signed in again, the table starts without the old alarm's mark.
    fixtureSignIn(f.db(), f.t.clock, 3, 1);
    f.main().redrawTables();
    f.main().buildSummary();
    EXPECT_FALSE(tile->facts().alarmFired);
}

TEST(FloorTile, TimePlayedInHoursAndMinutes)
{
    // Minutes are padded to two digits and hours are not, and a negative time counts as none: 65
    // gives 1:05, 600 gives 10:00 and -3 gives 0:00.
    const struct
    {
        qint64 minutes;
        const char* text;
    } cases[] = {{0, "0:00"}, {5, "0:05"}, {65, "1:05"}, {600, "10:00"}, {-3, "0:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(playedText(c.minutes), QString::fromLatin1(c.text)) << c.minutes;
}

// A party expected soon takes a band across the top of any tile, free or busy, wide or tall:
// inside it, above everything else, smaller than the number, shortened when it does not fit.
TEST(FloorTile, ThePartyComingSitsAboveTheRestOfTheTile)
{
    const QString coming = QStringLiteral("8:00 PM Smith-Montgomery family");
    // The free cases get these same facts, so the busy flag alone must decide that players, time
    // and cost are left out.
    TileFacts facts;
    facts.playersActive = 3;
    facts.minutesPlayed = 65;
    facts.total = Currency::fromWhole(123);
    facts.alarmSet = true;
    facts.known = true;
    const struct
    {
        QSize size;
        bool busy;
    } cases[] = {{QSize(300, 160), false}, {QSize(300, 160), true}, {QSize(120, 90), true},
                 {QSize(70, 150), true},   {QSize(60, 45), false}};
    TableTile tile(nullptr);
    tile.setText(QStringLiteral("12"));
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 %3").arg(c.size.width()).arg(c.size.height())
                         .arg(c.busy ? "busy" : "free").toStdString());
        // expectInside measures against the tile's rectangle, so the tile must have the size that
        // layOutTile is given.
        tile.resize(c.size);
        const TileLayout layout = layOutTile(c.size, 12, c.busy, facts, tile.font(), coming);
        expectInside(&tile, layout);
        ASSERT_FALSE(layout.lines.isEmpty());
        const TileLine& band = layout.lines.first();
        ASSERT_EQ(band.kind, TileLine::Coming);
        EXPECT_TRUE(band.text == coming || band.text.endsWith(QChar(0x2026))) << band.text.toStdString();
        // Starts at 1 to pass over the band itself. QRect's bottom() is the last row still inside,
        // so a line may begin in the very next row.
        for (qsizetype i = 1; i < layout.lines.size(); ++i)
            EXPECT_GT(layout.lines[i].rect.top(), band.rect.bottom()) << i;
        for (const TileMark& mark : layout.marks)
            EXPECT_GT(mark.rect.top(), band.rect.bottom());
        // Equal sizes pass. A layout that dropped the number would give 0 and fail.
        EXPECT_GE(sizeOf(layout, TileLine::Number), band.pixelSize);
        // Band and number on a free tile; a busy one adds players, time and cost.
        EXPECT_EQ(layout.lines.size(), c.busy ? 5 : 2);
    }
    // Without a party the tile is laid out as before.
    EXPECT_EQ(layOutTile(QSize(300, 160), 12, false, facts, tile.font()).lines.size(), 1);
}

} // namespace
