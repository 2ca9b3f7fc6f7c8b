/*
 * Tests the sales journal from the list of one calendar day up to the screen that shows, prints,
 * refunds and voids sales. fixtureSale writes sales straight into the tables, so each test sets
 * their times and tenders itself and no till is credited for them. The screen tests open the
 * journal over three such sales and work it mostly by keys, while the printer, the message boxes
 * and the login are answered by the test and read back. Refunds and voids are then checked in the
 * tills, the list and the stored tables. The last test compares a long history with a plain count
 * by date.
 */
#include <gtest/gtest.h>

#include <random>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "data/recordset.h"
#include "data/transaction.h"
#include "journal/frmsalesjournal.h"
#include "journal/frmrefund.h"
#include "journal/salesjournal.h"
#include "staff/authorization.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/loginfixture.h"
#include "tests/support/salefixtures.h"
#include "tests/support/screendriver.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testservices.h"

namespace {

// Amounts are stored as whole units. Rounding first matters because a double such as 4.28 has no
// exact binary form and a plain cast could fall one unit short.
qlonglong units(double amount)
{
    return static_cast<qlonglong>(Currency::roundFromDouble(amount).units());
}

// Stores a sale as given, without checking that tenders, change and lines agree with the total. In
// a new database the transaction numbers follow the order of the calls, and the tests below count
// on that.
void fixtureSale(Database& db, const QString& moment, double total, double cash, double check,
                 double credit, double change, const QList<std::pair<QString, double>>& lines = {})
{
    db.write(QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost, "
                            "amountPaidCash, amountPaidCheck, amountPaidCredit, \"Change\") "
                            "VALUES (?, '1', ?, ?, ?, ?, ?)"),
             {moment, units(total), units(cash), units(check), units(credit), units(change)});
    // Read before the lines are inserted, since each further insert changes the last row id.
    const qint64 id = db.lastInsertRowId();
    for (const auto& [item, price] : lines)
        db.write(QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, "
                                "linePrice) VALUES (?, ?, 1, ?)"),
                 {id, item, units(price)});
}

// Turns the list into one text for each row, so that a single comparison covers both content and
// order. An empty cell leaves nothing between its two separators.
QStringList rows(QTreeWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        texts << cells.join(QStringLiteral(" | "));
    }
    return texts;
}

} // namespace

// Midnight belongs to the day it starts; within one second the later number is newer.
TEST(SalesJournal, ListsOneCalendarDayNewestFirst)
{
    // Sale 1 lies one second before the day and sale 6 on the first second of the next, so both
    // must be missing. Sales 3 and 4 share a second, and 4 comes first.
    TestDatabase t;
    fixtureSale(t.db(), QStringLiteral("2026-12-21 23:59:59"), 1, 1, 0, 0, 0);
    fixtureSale(t.db(), QStringLiteral("2026-12-22 00:00:00"), 2, 2, 0, 0, 0);
    fixtureSale(t.db(), QStringLiteral("2026-12-22 14:00:00"), 3, 5, 0, 0, 2);
    fixtureSale(t.db(), QStringLiteral("2026-12-22 14:00:00"), 4, 0, 4, 0, 0);
    fixtureSale(t.db(), QStringLiteral("2026-12-22 23:59:59"), 5, 0, 2, 3, 0);
    fixtureSale(t.db(), QStringLiteral("2026-12-23 00:00:00"), 6, 6, 0, 0, 0);
    const QList<JournalEntry> day = journalForDay(t.db(), QDate(2026, 12, 22));
    QList<qint64> ids;
    for (const JournalEntry& e : day)
        ids << e.transactionID;
    EXPECT_EQ(ids, (QList<qint64>{5, 4, 3, 2}));
    EXPECT_EQ(tendersText(day[0]), QStringLiteral("Check $2.00, Credit $3.00"));
    // Index 2 is sale 3. The tender shows the 5.00 handed over and not the 3.00 kept; the change
    // stands in its own field.
    EXPECT_EQ(tendersText(day[2]), QStringLiteral("Cash $5.00"));
    EXPECT_EQ(day[2].change, Currency::fromWhole(2));
    JournalEntry none;
    EXPECT_EQ(tendersText(none), QStringLiteral("None"));
    EXPECT_TRUE(journalForDay(t.db(), QDate(2026, 12, 24)).isEmpty());
}

namespace {

// Opens the journal over three stored sales: sale 1 on the day before the services' today, sales 2
// and 3 on that day. Tests that need a till or an employee add them before they call open().
class JournalScreen : public ::testing::Test, public ScreenDriver
{
protected:
    JournalScreen()
    {
        t.globals.businessHeader = QStringLiteral("Cue Club\n");
        fixtureItem(db(), QStringLiteral("CK"), QStringLiteral("Cola"), Currency::fromWhole(2));
        fixtureSale(db(), QStringLiteral("2026-12-21 20:15:00"), 8, 10, 0, 0, 2,
                    {{QStringLiteral("Table 2 Table Time"), 8}});
        // Two colas at 2.00 and 0.28 of tax. The equal lines show that the screen does not merge
        // them.
        fixtureSale(db(), QStringLiteral("2026-12-22 09:05:00"), 4.28, 5, 0, 0, 0.72,
                    {{QStringLiteral("CK"), 2}, {QStringLiteral("CK"), 2}});
        fixtureSale(db(), QStringLiteral("2026-12-22 09:40:10"), 30, 10, 20, 0, 0,
                    {{QStringLiteral("Table 1 Table Time"), 30}});
    }
    // The fixture owns the window, and deleting a null pointer does nothing if it was never
    // opened.
    ~JournalScreen() override { delete screen; }

    void open()
    {
        openSalesJournal(t.services, nullptr);
        // openSalesJournal hands back no window, so it is looked up among the top-level widgets,
        // passing over hidden ones.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* j = qobject_cast<frmSalesJournal*>(w); j && j->isVisible())
                screen = j;
        }
        ASSERT_NE(screen, nullptr);
        setScreen(screen);
        // Without this, closing the window would free it and the destructor would free it a second
        // time.
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        // Keys go to the focused widget, and Qt reports one only while a window of the application
        // is active.
        QApplication::setActiveWindow(screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    }
    Database& db() { return t.database.db(); }
    QTreeWidget* list(const char* name)
    {
        return screen->findChild<QTreeWidget*>(QString::fromLatin1(name));
    }

    TestServices t;
    frmSalesJournal* screen = nullptr;
};

} // namespace

TEST_F(JournalScreen, OpensOnTodayAndShowsASalesLinesOnEnter)
{
    open();
    EXPECT_EQ(screen->findChild<QLineEdit*>(QStringLiteral("txtDay"))->text(),
              QStringLiteral("12/22/2026"));
    EXPECT_EQ(rows(list("lstSales")),
              (QStringList{"9:40:10 AM | 3 | $30.00 | Cash $10.00, Check $20.00",
                           "9:05:00 AM | 2 | $4.28 | Cash $5.00"}));
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("lblDaySummary"))->text(),
              QStringLiteral("2 sales, $34.28"));
    // The list has the focus from the start, so the keys below need no click first.
    EXPECT_EQ(QApplication::focusWidget(), list("lstSales"));
    // Down leaves the newest sale, number 3, for sale 2; Enter then fills in its lines.
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(rows(list("lstLines")), (QStringList{"Cola | 1 | $2.00", "Cola | 1 | $2.00"}));

    // One day back. The lines of the sale shown before must go, since they belong to the other
    // day.
    key(Qt::Key_PageUp);
    EXPECT_EQ(screen->day(), QDate(2026, 12, 21));
    EXPECT_EQ(rows(list("lstSales")),
              (QStringList{"8:15:00 PM | 1 | $8.00 | Cash $10.00"}));
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("lblDaySummary"))->text(),
              QStringLiteral("1 sale, $8.00"));
    EXPECT_TRUE(rows(list("lstLines")).isEmpty());

    // A day typed in.
    key(Qt::Key_Up);
    // Up has moved the focus from the list to the day. The typed text has to replace the day
    // standing there, not add to it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12/25/2026"));
    key(Qt::Key_Return);
    EXPECT_TRUE(rows(list("lstSales")).isEmpty());
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("lblDaySummary"))->text(),
              QStringLiteral("No sales on this day"));
    key(Qt::Key_Up);
    // Month 13 does not exist, so the entry is refused and the screen stays on the day it showed.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("13/45/2026"));
    key(Qt::Key_Return);
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("Please enter the day as month/day/year."));
    EXPECT_EQ(screen->day(), QDate(2026, 12, 25));
}

TEST_F(JournalScreen, PPrintsACopyOfTheReceiptAndChangesNothing)
{
    open();
    // The text of all tables before printing; comparing it again afterwards shows that a copy
    // leaves no trace in the database.
    const QString before = dumpAllTables(db());
    key(Qt::Key_P);
    ASSERT_EQ(t.printer.count(), 1);
    const QStringList receipt = t.printer.lastTexts();
    // The receipt is 32 characters wide and its heading is centered: 12 spaces stand before the 8
    // characters of the name.
    EXPECT_EQ(receipt.mid(0, 3),
              (QStringList{"            Cue Club", "          *** Copy ***",
                           "--------------------------------"}));
    EXPECT_TRUE(receipt.contains(QStringLiteral("Transaction                    3")));
    EXPECT_TRUE(receipt.contains(QStringLiteral("Total                     $30.00")));
    EXPECT_TRUE(receipt.contains(QStringLiteral("Check                     $20.00")));
    EXPECT_EQ(dumpAllTables(db()), before);

    // With no printer installed the copy goes to a PDF in the reports folder, named after the
    // sale's number and the day, and the user is told where.
    t.printer.setInstalled({});
    key(Qt::Key_P);
    const QString pdf =
        t.database.folder() + QStringLiteral("/reports/receipt-3-copy-2026-12-22.pdf");
    EXPECT_EQ(t.printer.targets.last().pdfPath, pdf);
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("The receipt was written to\n") + pdf);

    // A failure is shown with the printer's own words, and the tables are still as they were.
    t.printer.failWith(QStringLiteral("Out of paper"));
    key(Qt::Key_P);
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("The receipt could not be printed:\nOut of paper"));
    EXPECT_EQ(dumpAllTables(db()), before);
}

// R on a sale opens its refund: one of its two colas refunded to stock, in cash, behind the
// login; the journal lists the refund under the sale. V voids a sale of this desk's till:
// every tender it took goes back.
TEST_F(JournalScreen, RRefundsChosenLinesAndVVoidsASaleOfThisTill)
{
    fixtureTill(db(), QStringLiteral("1"));
    t.globals.assignedTill = QStringLiteral("1");
    // Stored in capitals and typed in small letters below, so the login must not depend on case.
    fixtureLoginEmployee(db(), QStringLiteral("BOSS"), QStringLiteral("rack"),
                         {Right::refundsAndCorrections});
    open();
    key(Qt::Key_Down); // sale 2: two colas, 4.28 with its tax
    key(Qt::Key_R);
    frmRefund* refund = nullptr;
    // The refund opens as a window of its own and is found by its type, as the journal is in
    // open().
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* r = qobject_cast<frmRefund*>(w); r && r->isVisible())
            refund = r;
    }
    ASSERT_NE(refund, nullptr);
    QApplication::setActiveWindow(refund);
    ASSERT_TRUE(QTest::qWaitForWindowActive(refund));
    EXPECT_EQ(refund->windowTitle(), QStringLiteral("Refund of Sale 2"));
    EXPECT_EQ(rows(refund->findChild<QTreeWidget*>(QStringLiteral("lstRefundLines"))),
              (QStringList{"Cola | 1 | 1 |  |  | $2.00", "Cola | 1 | 1 |  |  | $2.00"}));
    // Enter walks from the list to the quantity, the stock box, the tender and the reason.
    key(Qt::Key_Return);
    // A quantity for the first cola alone; the second line stays empty and is not refunded.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    key(Qt::Key_Return);
    key(Qt::Key_Space); // back to stock
    key(Qt::Key_Return);
    key(Qt::Key_Return); // cash
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Flat"));
    // One of two equal lines is half of the 4.28, tax included.
    EXPECT_EQ(refund->findChild<QLabel*>(QStringLiteral("lblRefundAmount"))->text(),
              QStringLiteral("To pay back: $2.14"));
    // Must be in place before the Enter that brings up the login, because the box has to be
    // answered while that key is still being handled.
    BoxAnswerer login([](QWidget* box) {
        logInOn(box, QStringLiteral("boss"), QStringLiteral("rack"));
    });
    key(Qt::Key_Return);
    // Asserted because the next Enter pays back the money if it lands on this button and does
    // something else if the walk ended elsewhere.
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdRefund"));
    key(Qt::Key_Return);
    EXPECT_TRUE(login.answered());
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("Refund 4 of sale 2: $2.14 paid back in Cash."));
    // The stored sales never went through the till, so it starts at zero and the refund takes it
    // below.
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), -money(2.14));
    // section() cuts off the first cell, the time, which depends on the clock. The 4 is the
    // refund's transaction number.
    EXPECT_EQ(rows(list("lstSales")).first().section(QStringLiteral(" | "), 1),
              QStringLiteral("4 | ($2.14) | REFUND of sale 2: Cash ($2.14)"));
    // 34.28 less the 2.14 paid back. The refund is counted apart, so there are still 2 sales.
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("lblDaySummary"))->text(),
              QStringLiteral("2 sales, 1 refund, $32.14"));

    // V on sale 3, paid 10.00 cash and a check of 20.00.
    QApplication::setActiveWindow(screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    list("lstSales")->setFocus();
    // The refund now stands in the first row, which moves sale 3 to index 1.
    list("lstSales")->setCurrentItem(list("lstSales")->topLevelItem(1));
    // The confirmation and the reason are answered in advance, before V asks for them.
    t.dialogs.answerMessage(DialogButton::Yes);
    t.dialogs.answerInput(QStringLiteral("Rang up the wrong table"));
    // The void asks for a login of its own; the one given for the refund does not carry over.
    BoxAnswerer again([](QWidget* box) {
        logInOn(box, QStringLiteral("boss"), QStringLiteral("rack"));
    });
    key(Qt::Key_V);
    EXPECT_TRUE(again.answered());
    // The 2.14 of the refund and the 10.00 cash of sale 3; its 20.00 check goes back as a check.
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), -money(12.14));
    EXPECT_EQ(tillCheck(db(), QStringLiteral("1")), -money(20.00));
    EXPECT_TRUE(rows(list("lstSales")).first().contains(QStringLiteral("VOID of sale 3")));
}

// Without Refunds and Corrections the login refuses the refund and nothing is stored.
TEST_F(JournalScreen, ARefundWithoutTheRightIsRefusedAndStoresNothing)
{
    fixtureTill(db(), QStringLiteral("1"));
    t.globals.assignedTill = QStringLiteral("1");
    // The password is right and the employee has other rights, so what fails is the missing right
    // and not the login itself.
    fixtureLoginEmployee(db(), QStringLiteral("CLERK"), QStringLiteral("rack"),
                         {Right::tableManagement, Right::employeeManagement});
    open();
    key(Qt::Key_R);
    frmRefund* refund = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* r = qobject_cast<frmRefund*>(w); r && r->isVisible())
            refund = r;
    }
    ASSERT_NE(refund, nullptr);
    // Buttons and text are set directly here, so the refund window need not be active as it must
    // be for keys.
    refund->findChild<QPushButton*>(QStringLiteral("cmdWholeSale"))->click();
    refund->findChild<QLineEdit*>(QStringLiteral("txtRefundReason"))->setText(QStringLiteral("Slow"));
    BoxAnswerer login([](QWidget* box) {
        logInOn(box, QStringLiteral("clerk"), QStringLiteral("rack"));
    });
    refund->findChild<QPushButton*>(QStringLiteral("cmdRefund"))->click();
    EXPECT_TRUE(login.answered());
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("You do not have access to this area."));
    EXPECT_TRUE(refund->isVisible());
    // The reason typed above is found nowhere in the tables. The row count and the till confirm
    // it: the three stored sales and no cash moved.
    EXPECT_FALSE(dumpAllTables(db()).contains(QStringLiteral("Slow")));
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblTransaction")), 3);
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), Currency());
    // The refusal leaves the window open, so the test closes it.
    refund->close();
}

// A year of a busy hall: 100,000 sales, one every five minutes or so. Each day lists exactly
// the sales stored under its date.
TEST(SalesJournal, AYearOfHistoryListsEachDayWhole)
{
    TestDatabase t;
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
    constexpr int kSales = 100000;
    {
        // One transaction around all the inserts, because committing 100,000 of them one by one
        // would be slow. The block ends it before the reads below.
        Transaction transaction(t.db());
        // A fixed seed gives the same history on each run.
        std::mt19937 random(7);
        qint64 second = 0;
        for (int n = 0; n < kSales; ++n) {
            // Steps of 1 to 630 seconds, 315.5 on average, so 100,000 sales span about 365 days.
            // No step is 0, so no two sales share a second.
            second += 1 + random() % 630;
            t.db().write(QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, "
                                        "totalCost) VALUES (?, '1', ?)"),
                         {storedDateTime(start.addSecs(second)), qlonglong(n)});
        }
        transaction.commit();
    }
    for (const QDate day : {QDate(2026, 1, 1), QDate(2026, 3, 29), QDate(2026, 7, 4),
                            QDate(2026, 12, 31)}) {
        // A count made without journalForDay: the first ten characters of the stored time are its
        // date.
        auto q = t.db().read(QStringLiteral("SELECT COUNT(*) FROM tblTransaction WHERE "
                                            "substr(transactionDate, 1, 10) = ?"),
                             {day.toString(Qt::ISODate)});
        ASSERT_TRUE(q.next());
        const QList<JournalEntry> entries = journalForDay(t.db(), day);
        EXPECT_EQ(entries.size(), q.value(0).toInt()) << day.toString().toStdString();
        // Some 270 sales fall on an average day. The bound keeps the comparison above from passing
        // with two empty results.
        EXPECT_GT(entries.size(), 100);
        // Each entry against the one before it: times may be equal but never rise down the list.
        for (qsizetype i = 1; i < entries.size(); ++i)
            ASSERT_GE(entries[i - 1].time, entries[i].time);
    }
}
