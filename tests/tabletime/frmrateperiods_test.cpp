// The Rate Periods screen as an owner uses it: typed from the keyboard, refused with the
// reason and nothing stored, saved, changed, reordered and removed; and what the fields
// read as.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "audit/audittrail.h"
#include "data/audit.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testservices.h"
#include "tabletime/chargehistory.h"
#include "tabletime/frmrateperiods.h"
#include "tabletime/accrual.h"
#include "tabletime/rateperiodinput.h"
#include "tabletime/rateperiodstore.h"

namespace {

// A complete form that reads without a refusal, so a test can spoil one field and know that field
// alone causes what follows. No dates or rates are filled in.
RatePeriodInput happyHour()
{
    RatePeriodInput in;
    in.name = QStringLiteral("Happy Hour");
    // Days are indexed from 1, Monday, to 7, Sunday, as in QDate::dayOfWeek(), so 1 to 5 are the
    // working days. The evening of 22 December 2026 used below is a Tuesday, day 2, and falls
    // under this rule.
    for (int d = 1; d <= 5; ++d)
        in.days[static_cast<std::size_t>(d)] = true;
    in.start = QStringLiteral("16:00");
    in.end = QStringLiteral("18:00");
    in.usePercent = true;
    in.percent = QStringLiteral("75");
    return in;
}

// Holds the services, the database and at most one open screen. The constructor only lays out the
// floor; a test calls open() itself, after it has set the clock and stored whatever the screen
// should load.
class RatePeriodsScreen : public ::testing::Test
{
protected:
    RatePeriodsScreen()
    {
        // Tables 1 to 4 are the whole floor, which makes "2, 3-4" a valid list. The rates are 8.00
        // for one player and 12.00 for two, so two players pay 6.00 an hour each.
        for (int table = 1; table <= 4; ++table)
            fixturePoolTable(db(), table, {8.0, 12.0});
    }
    // The destructor body runs before the members are destroyed, so the screen goes while the
    // services it was given still exist.
    ~RatePeriodsScreen() override { delete screen; }
    void open()
    {
        delete screen;
        screen = new frmRatePeriods(t.services, nullptr, QStringLiteral("boss"));
        // The fixture owns the screen and deletes it. If closing deleted it as well, the pointer
        // would dangle and the next delete would free it twice.
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->load();
        screen->show();
        QApplication::setActiveWindow(screen);
        // Key events go to the application's focus widget, which is null until the window is
        // active, so typing must not begin before this wait succeeds.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    }
    Database& db() { return t.database.db(); }
    // Looks a child up by object name and type, a line edit unless told otherwise. A wrong name or
    // type gives null, which most callers dereference at once.
    template <typename T = QLineEdit>
    T* find(const QString& name)
    {
        return screen->findChild<T*>(name);
    }
    QWidget* focused() { return QApplication::focusWidget(); }
    // Selects a line edit's old text first so that the typing replaces it instead of adding to it.
    // Other widgets just receive the keys.
    void typeInto(const QString& text)
    {
        if (auto* e = qobject_cast<QLineEdit*>(focused()))
            e->selectAll();
        QTest::keyClicks(focused(), text);
    }
    // Enter goes to whatever has the focus at that moment, so a run of calls works only if each
    // one moves the focus on. One field added to or taken from the screen shifts all later input.
    void enter() { QTest::keyClick(focused(), Qt::Key_Return); }

    TestServices t;
    frmRatePeriods* screen = nullptr;
};

} // namespace

// Typed from the keyboard alone: the name, Space on each day box, Enter between fields; the
// rule is stored as typed, with the audit row, and listed.
TEST_F(RatePeriodsScreen, ARuleTypedFromTheKeyboardIsStoredAndListed)
{
    open();
    ASSERT_EQ(focused(), find(QStringLiteral("txtPeriodName")));
    typeInto(QStringLiteral("Friday Night"));
    enter();
    for (int d = 1; d <= 7; ++d) {
        // Space toggles only the fifth box, Friday; the other six are passed with Enter and stay
        // as they were.
        if (d == 5)
            QTest::keyClick(focused(), Qt::Key_Space);
        enter();
    }
    ASSERT_EQ(focused(), find(QStringLiteral("txtStartTime")));
    typeInto(QStringLiteral("20:00"));
    enter();
    // The end lies before the start on purpose: a period running past midnight must be accepted
    // and stored as typed.
    typeInto(QStringLiteral("02:00"));
    enter();
    enter(); // no first date
    enter(); // no last date
    QTest::keyClick(focused(), Qt::Key_Space); // not all tables
    enter();
    typeInto(QStringLiteral("2, 3-4"));
    enter();
    enter(); // members only: no
    enter(); // percentage: no
    // Nine rates, for one to nine players. Only the second differs, so a value stored under the
    // wrong head-count shows up. Should the focus stop on the percentage field, an extra Enter
    // passes it without using up a rate.
    for (int n = 1; n <= 9; ++n) {
        if (focused() == find(QStringLiteral("txtPercent")))
            enter();
        typeInto(n == 2 ? QStringLiteral("30") : QStringLiteral("20"));
        enter();
    }
    // Reaching the Save button shows that the whole chain of Enters matched the fields in order.
    ASSERT_EQ(focused(), find<QPushButton>(QStringLiteral("cmdSave")));
    enter();
    EXPECT_EQ(t.dialogs.count(), 0) << t.dialogs.lastMessageText().toStdString();

    const RateBook book = loadRateBook(db());
    ASSERT_EQ(book.periods().size(), 1);
    const RatePeriod& p = book.periods().first();
    EXPECT_EQ(p.name, QStringLiteral("Friday Night"));
    // Equality with the single bit also proves that no other day was stored.
    EXPECT_EQ(p.weekdays, RatePeriod::dayBit(5));
    EXPECT_EQ(p.start, QTime(20, 0));
    EXPECT_EQ(p.end, QTime(2, 0));
    EXPECT_FALSE(p.allTables);
    EXPECT_EQ(p.tables, (QList<int>{2, 3, 4}));
    EXPECT_EQ(p.rates[2], money(30));
    EXPECT_EQ(p.rates[9], money(20));
    EXPECT_EQ(find<QListWidget>(QStringLiteral("lstRatePeriods"))->count(), 1);
    ASSERT_FALSE(auditRows(db()).isEmpty());
    EXPECT_EQ(auditRows(db()).first().employeeID, QStringLiteral("boss"));
}

// Each refusal names the fault, points at its field and stores nothing.
TEST_F(RatePeriodsScreen, BadFieldsAreRefusedWithTheReasonAndNothingIsStored)
{
    // Each case spoils a fresh copy of the valid form and states the exact message and the field
    // to point at.
    const struct
    {
        const char* why;
        std::function<void(RatePeriodInput&)> change;
        const char* message;
        RatePeriodField field;
    } cases[] = {
        {"empty name", [](RatePeriodInput& in) { in.name = QStringLiteral(" "); },
         "The rate period needs a name.", RatePeriodField::Name},
        {"no day", [](RatePeriodInput& in) { in.days = {}; },
         "Choose at least one day of the week.", RatePeriodField::Days},
        {"a time that is none", [](RatePeriodInput& in) { in.start = QStringLiteral("25:00"); },
         "Times of day are written HH:MM, from 00:00 to 23:59.", RatePeriodField::Start},
        {"first date after last",
         [](RatePeriodInput& in) {
             // Both dates are valid on their own, so only their order can be refused.
             in.firstDate = QStringLiteral("12/31/2026");
             in.lastDate = QStringLiteral("12/01/2026");
         },
         "The first date cannot be after the last date.", RatePeriodField::FirstDate},
        {"a date that is none", [](RatePeriodInput& in) { in.lastDate = QStringLiteral("02/30/2027"); },
         "The last date is not a date (MM/DD/YYYY).", RatePeriodField::LastDate},
        {"a table not on the floor",
         [](RatePeriodInput& in) {
             in.allTables = false;
             in.tables = QStringLiteral("1, 9");
         },
         "Table 9 is not on the floor.", RatePeriodField::Tables},
        {"a table list that is none",
         [](RatePeriodInput& in) {
             in.allTables = false;
             in.tables = QStringLiteral("1; 2");
         },
         "List the tables by number, as in 1, 3, 5-7.", RatePeriodField::Tables},
        {"a percentage above 1000", [](RatePeriodInput& in) { in.percent = QStringLiteral("1500"); },
         "The percentage must be from 0 to 1000.", RatePeriodField::Percent},
        {"a bad amount",
         [](RatePeriodInput& in) {
             // The percentage is switched off so that the typed rates count; otherwise the bad
             // amount would not be what the rule is priced by.
             in.usePercent = false;
             in.rates[4] = QStringLiteral("-8");
         },
         "A rate holds only digits and one decimal point.", RatePeriodField::Rate},
    };
    const QList<int> floor{1, 2, 3, 4};
    // The unspoiled form must pass, or the refusals below would prove nothing.
    EXPECT_TRUE(readRatePeriodInput(happyHour(), floor).period.has_value());
    for (const auto& c : cases) {
        RatePeriodInput in = happyHour();
        c.change(in);
        const RatePeriodReading r = readRatePeriodInput(in, floor);
        ASSERT_TRUE(r.refusal.has_value()) << c.why;
        EXPECT_EQ(r.refusal->message, QLatin1String(c.message)) << c.why;
        EXPECT_EQ(r.refusal->field, c.field) << c.why;
    }

    // On the screen: the box with its title, the focus on the rate with its "-" selected.
    open();
    // Taken after opening, so the later comparison covers only what the refused save might write.
    const QString before = dumpAllTables(db());
    find(QStringLiteral("txtPeriodName"))->setText(QStringLiteral("Late"));
    find<QCheckBox>(QStringLiteral("chkDay(6)"))->setChecked(true);
    find(QStringLiteral("txtStartTime"))->setText(QStringLiteral("22:00"));
    find(QStringLiteral("txtEndTime"))->setText(QStringLiteral("01:00"));
    find(QStringLiteral("txtRate(3)"))->setText(QStringLiteral("1-2"));
    find<QPushButton>(QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("A rate holds only digits and one decimal point."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Rate Periods"));
    EXPECT_EQ(focused(), find(QStringLiteral("txtRate(3)")));
    EXPECT_EQ(find(QStringLiteral("txtRate(3)"))->selectedText(), QStringLiteral("-"));
    EXPECT_EQ(dumpAllTables(db()), before);
}

// Saving a rule while tables play: their time so far keeps its old price, the rule prices
// them from the save on, and the history says why the step began. The list reorders and
// removes with the buttons.
TEST_F(RatePeriodsScreen, ARuleAppliesFromTheMomentItIsStoredAndTheListReorders)
{
    // Half an hour into the 16:00 to 18:00 period, so the rule is already in force by the clock
    // when it gets stored.
    t.clock.set(QDateTime(QDate(2026, 12, 22), QTime(16, 30)));
    fixtureSignIn(db(), t.clock, 1, 2);
    t.clock.advanceSeconds(1800);
    // Stored without the screen and before it opens, so load() lists this rule first. Its hours,
    // 05:00 to 06:00, miss the evening's play and leave the prices alone.
    storeRatePeriod(db(), {t.clock.now(), QString()}, *readRatePeriodInput([] {
                                                           RatePeriodInput in = happyHour();
                                                           in.name = QStringLiteral("Other");
                                                           in.start = QStringLiteral("05:00");
                                                           in.end = QStringLiteral("06:00");
                                                           return in;
                                                       }(),
                                                       {1, 2, 3, 4})
                                                      .period);
    open();
    find<QPushButton>(QStringLiteral("cmdNew"))->click();
    RatePeriodInput in = happyHour(); // in force since 16:00, stored at 17:00
    find(QStringLiteral("txtPeriodName"))->setText(in.name);
    // Sets all seven boxes explicitly, so the result does not depend on how the New button leaves
    // them.
    for (int d = 1; d <= 7; ++d)
        find<QCheckBox>(QStringLiteral("chkDay(%1)").arg(d))->setChecked(d <= 5);
    find(QStringLiteral("txtStartTime"))->setText(in.start);
    find(QStringLiteral("txtEndTime"))->setText(in.end);
    find<QCheckBox>(QStringLiteral("chkUsePercent"))->setChecked(true);
    find(QStringLiteral("txtPercent"))->setText(in.percent);
    find<QPushButton>(QStringLiteral("cmdSave"))->click();
    ASSERT_EQ(t.dialogs.count(), 0) << t.dialogs.lastMessageText().toStdString();
    t.clock.advanceSeconds(1800);
    accrueTableTime(db(), t.clock);
    // 30 minutes at 6.00 an hour each, then 30 at 75 % of it.
    EXPECT_EQ(storedPlayerCost(db(), 1, 1), money(3.00 + 2.25));
    // One step runs from 16:30 to 17:00 at the table's own rate, the second from the save at 17:00
    // to 17:30 under the rule.
    const QList<ChargeStep> steps = chargeHistory(db(), 1, 1, t.clock.now());
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps.at(1).reason, QStringLiteral("Rate periods changed"));
    EXPECT_EQ(steps.at(1).periodName, QStringLiteral("Happy Hour"));

    auto* list = find<QListWidget>(QStringLiteral("lstRatePeriods"));
    ASSERT_EQ(list->count(), 2);
    // The saved rule is the selected row, which the move and remove buttons below act on.
    EXPECT_EQ(list->currentRow(), 1);
    find<QPushButton>(QStringLiteral("cmdMoveUp"))->click();
    EXPECT_EQ(loadRateBook(db()).periods().first().name, QStringLiteral("Happy Hour"));
    EXPECT_EQ(list->currentRow(), 0);
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    t.dialogs.answerMessage(DialogButton::Yes);
    find<QPushButton>(QStringLiteral("cmdRemove"))->click();
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("Remove the rate period Happy Hour?"));
    ASSERT_EQ(loadRateBook(db()).periods().size(), 1);
    EXPECT_EQ(loadRateBook(db()).periods().first().name, QStringLiteral("Other"));
}

namespace {

// A rule's rates come back into their fields as amounts read, never rounded away.
TEST(RatePeriodFields, RatesShowTheirCents)
{
    // Two decimals are the least shown, and more appear only when needed: 80000 units give 8.00,
    // 81250 give 8.125 without a trailing zero, and 667 keep all four places as 0.0667.
    const struct
    {
        qint64 units; // ten-thousandths
        const char* text;
    } cases[] = {{80000, "8.00"}, {75000, "7.50"}, {123400, "12.34"}, {667, "0.0667"},
                 {0, "0.00"}, {81250, "8.125"}};
    for (const auto& c : cases)
        EXPECT_EQ(rateFieldText(Currency::fromUnits(c.units)), QString::fromLatin1(c.text))
            << c.units;
}

} // namespace
