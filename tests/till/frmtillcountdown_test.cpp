/*
 * Drives the till count-down screen by keyboard and checks what it shows, stores and prints. The
 * fixture puts two tills in a test database, one held by this workstation and one ready to be
 * counted, and gives the screen test services for dialogs, printer and clock. A count runs through
 * three phases: a till number is accepted, thirteen quantities and two totals are entered, and the
 * results wait for Y or N. Y stores the closed-till record and resets the till before the report
 * is printed, so the tests can fail a write or the printer separately and look at what remains.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "data/backup.h"
#include "data/database.h"
#include "data/recordset.h"
#include "devices/counterdevices.h"
#include "sale/posting.h"
#include "tests/support/fakeescpos.h"
#include "tests/support/salefixtures.h"
#include "till/frmtillcountdown.h"
#include "till/reprintpanel.h"
#include "tests/support/qtprinters.h"
#include "tests/support/screendriver.h"
#include "tests/support/testservices.h"
#include "ui/controlarray.h"
#include "ui/focuscolors.h"
#include "ui/maskedfield.h"
#include "ui/pagedlistview.h"

namespace {

// Database columns hold amounts as whole Currency units, so expected values go through the same
// conversion before they are compared with or written to a row.
qlonglong units(double amount)
{
    return static_cast<qlonglong>(money(amount).units());
}

// The order matters: the worked example checks these names against a parallel array of seven
// amounts.
const char* const kResultLabels[] = {"lblTillCounted",  "lblLessStarting", "lblSalesCounted",
                                     "lblVariance",     "lblCashDeposit",  "lblCheckDeposit",
                                     "lblTotalDeposit"};

// Till "3" of the worked example (float $100, cash $250, checks $40, cards $60) while the
// workstation runs on till "A1".
class CountDown : public ::testing::Test, public ScreenDriver
{
protected:
    // Each running total of till 3 starts above zero, so a reset that missed one would show in
    // tillThree().
    CountDown()
    {
        fixtureTill(db(), QStringLiteral("A1"));
        fixtureTill(db(), QStringLiteral("3"), money(100));
        db().write(QStringLiteral("UPDATE tblTill SET currentCash = ?, currentCheck = ?, "
                                  "currentCredit = ?, currentAccount = 2 WHERE empid = '3'"),
                   {units(250), units(40), units(60)});
        assignHere(QStringLiteral("A1"));
        t.globals.businessHeader = QStringLiteral("Cue Club\n");
    }

    Database& db() { return t.database.db(); }
    // The till this workstation holds, as the program keeps it and as it is stored.
    void assignHere(const QString& till)
    {
        // Both places have to change together, since setting one alone would leave the running
        // program and the stored settings naming different tills.
        t.globals.assignedTill = till;
        fixtureSettings(db(), till);
    }

    void open()
    {
        // The driver needs its screen before keys are sent, and focus can be relied on only once
        // the window is active, hence the wait.
        setScreen(&screen);
        screen.showScreen();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    }
    void enter() { key(Qt::Key_Return); }

    MaskedField* quantity(int i)
    {
        // Fields run from the largest value down: 0 is $100, 2 is $20, 5 is $2, 7 is the $1 coin,
        // 8 the half dollar and 12 the cent.
        return screen.findChild<MaskedField*>(indexedName(QStringLiteral("mskQuantity"), i));
    }
    QLineEdit* field(const char* name)
    {
        return screen.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QString label(const char* name)
    {
        return screen.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    QAction* action(const char* name)
    {
        return screen.findChild<QAction*>(QString::fromLatin1(name));
    }

    // Types the till number and, once accepted, one text per quantity field (nullptr leaves
    // the field as it is), the checks and the credit total, with Enter after each.
    void count(const QString& till, const std::array<const char*, 13>& quantities,
               const QString& checks, const QString& credit)
    {
        type(till);
        enter();
        // Were the till refused, the focus would still be in the till number and the quantities
        // would be typed there.
        ASSERT_EQ(screen.phase(), frmTillCountDown::Phase::Counting);
        // One Enter per quantity, typed or not, so after thirteen of them the focus must have
        // reached the checks.
        for (const char* q : quantities) {
            if (q)
                type(QString::fromLatin1(q));
            enter();
        }
        ASSERT_EQ(focusedWidget(), field("txtChecks"));
        type(checks);
        enter();
        type(credit);
        enter();
    }
    void countExample()
    {
        // 3 x $100, 2 x $20, 4 x $2: $348.00.
        count(QStringLiteral("3"),
              {"3", nullptr, "2", nullptr, nullptr, "4", nullptr, nullptr, nullptr, nullptr,
               nullptr, nullptr, nullptr},
              QStringLiteral("40"), QStringLiteral("60"));
    }

    int closedTills()
    {
        QSqlQuery q = db().read(QStringLiteral("SELECT COUNT(*) FROM tblClosedTill"));
        q.next();
        return q.value(0).toInt();
    }
    // Values come back in the order float, cash, checks, credit, account; the expected lists in
    // the tests rely on it.
    QList<QVariant> tillThree()
    {
        QSqlQuery q = db().read(QStringLiteral(
            "SELECT startingCash, currentCash, currentCheck, currentCredit, currentAccount "
            "FROM tblTill WHERE empid = '3'"));
        q.next();
        return {q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)};
    }

    // t comes first because the screen is built from t.services; members are destroyed in reverse,
    // so the screen also goes before the services it uses.
    TestServices t;
    frmTillCountDown screen{t.services, nullptr};
};

} // namespace

TEST_F(CountDown, OpensWaitingForATillNumber)
{
    open();
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Till Count-Down"));
    EXPECT_EQ(focusedWidget(), field("txtTillNo"));
    EXPECT_EQ(label("lblWhatToDo"), QStringLiteral("Enter the till number to countdown."));
    EXPECT_EQ(fieldBackground(field("txtTillNo")), kFocusGreen);
    // The counting fields stay disabled until a till has been accepted; reprinting needs no till
    // and is open at once.
    for (int i = 0; i < 13; ++i)
        EXPECT_FALSE(quantity(i)->isEnabled()) << i;
    EXPECT_FALSE(field("txtChecks")->isEnabled());
    EXPECT_FALSE(field("txtCredit")->isEnabled());
    EXPECT_FALSE(screen.findChild<QLabel*>(QStringLiteral("lblCorrect"))->isVisible());
    EXPECT_FALSE(screen.reprintPanel().isVisible());
    EXPECT_TRUE(action("mnuReprint")->isEnabled());
    EXPECT_EQ(label("lblCash"), QString());
    // The variance is blank before the first count, while after a count answered N or stopped it
    // reads $0.00.
    EXPECT_EQ(label("lblVariance"), QString());
    EXPECT_EQ(field("txtTillNo")->maxLength(), 5);
    EXPECT_EQ(field("txtChecks")->maxLength(), 8);
}

TEST_F(CountDown, RefusesQuotesUnknownTillsAndTheTillInUse)
{
    // Till "B2" is the bar's, "C3" has a sale in progress there.
    fixtureTill(db(), QStringLiteral("B2"));
    fixtureTill(db(), QStringLiteral("C3"));
    db().write(
        QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES ('BAR', 'B2')"));
    fixtureOpenOrder(db(), 5, QStringLiteral("Cola"), 1, money(2));
    // The fixture's order is moved to till C3 at the bar, which makes C3 busy although no
    // workstation is assigned to it.
    db().write(QStringLiteral("UPDATE tblOpenOrders SET till = 'C3', workstation = 'BAR'"));
    open();
    const struct
    {
        const char* typed;
        const char* message; // empty: no box, the quote is selected
        int selectionStart;
        int selectionLength;
    } cases[] = {
        {"3'\"", "", 2, 1},
        {"3'", "", 1, 1},
        {"7", "Till \"7\" not on file.", 0, 1},
        {"A1", "Till \"A1\" is in use.\nYou must sign this till out before it may be counted.",
         0, 2},
        {"a1", "Till \"a1\" is in use.\nYou must sign this till out before it may be counted.",
         0, 2},
        {"b2", "Till \"b2\" is in use at workstation BAR.\nIt must be signed out there before "
               "it may be counted.", 0, 2},
        {"C3", "Till \"C3\" has a sale in progress at workstation BAR.\nThe sale must be "
               "posted or quit before this till may be counted.", 0, 2},
    };
    // Typed text is matched without regard to case, as a1 and b2 show, but the message repeats it
    // as typed. A refused number is selected whole, so typing again replaces it; a quote is
    // selected alone, and with both kinds present, as in 3'", it is the double quote at position
    // 2.
    for (const auto& c : cases) {
        // Cleared each time so that a case expecting no box sees an empty last message, not that
        // of the case before.
        t.dialogs.clear();
        field("txtTillNo")->clear();
        type(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(t.dialogs.lastMessageText(), QString::fromLatin1(c.message)) << c.typed;
        if (*c.message) {
            EXPECT_EQ(t.dialogs.last().kind, MessageKind::Information);
            EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Till Error"));
        }
        EXPECT_EQ(screen.phase(), frmTillCountDown::Phase::WaitingForTill) << c.typed;
        EXPECT_EQ(focusedWidget(), field("txtTillNo")) << c.typed;
        EXPECT_EQ(field("txtTillNo")->selectionStart(), c.selectionStart) << c.typed;
        EXPECT_EQ(field("txtTillNo")->selectedText().size(), c.selectionLength) << c.typed;
        EXPECT_FALSE(quantity(0)->isEnabled());
    }
}

TEST_F(CountDown, WorkedExampleShowsVarianceAndDepositThenStoresAndPrints)
{
    open();
    countExample();
    EXPECT_EQ(label("lblCash"), QStringLiteral("$350.00"));
    EXPECT_EQ(label("lblChecks"), QStringLiteral("$40.00"));
    EXPECT_EQ(label("lblCredit"), QStringLiteral("$60.00"));
    EXPECT_EQ(label("lblTillTotal"), QStringLiteral("$450.00"));
    EXPECT_EQ(label("lblStarting"), QStringLiteral("$100.00"));
    EXPECT_EQ(label("lblTotalSales"), QStringLiteral("$350.00"));
    EXPECT_EQ(label("lblCashCounted"), QStringLiteral("$348.00"));
    EXPECT_EQ(label("lblChecksCounted"), QStringLiteral("$40.00"));
    EXPECT_EQ(label("lblCreditCounted"), QStringLiteral("$60.00"));
    // Counted 348 + 40 + 60 = 448, less the float of 100, gives sales of 348. The till expects 350
    // + 40 + 60 - 100 = 350, so the variance is -2, shown in parentheses. The cash deposit leaves
    // the float behind: 348 - 100 = 248, and 248 + 40 = 288 in all.
    const char* const expected[] = {"$448.00", "$100.00", "$348.00", "($2.00)",
                                    "$248.00", "$40.00",  "$288.00"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(label(kResultLabels[i]), QString::fromLatin1(expected[i])) << kResultLabels[i];
    EXPECT_TRUE(screen.findChild<QLabel*>(QStringLiteral("lblCorrect"))->isVisible());
    EXPECT_EQ(screen.phase(), frmTillCountDown::Phase::Confirming);
    EXPECT_FALSE(quantity(0)->isEnabled());
    EXPECT_FALSE(field("txtCredit")->isEnabled());
    EXPECT_FALSE(action("mnuReprint")->isEnabled());
    // The results are merely shown so far; the record is written on Y.
    EXPECT_EQ(closedTills(), 0);

    QTest::keyClick(&screen, Qt::Key_R, Qt::ControlModifier); // no reprint while counting
    EXPECT_FALSE(screen.reprintPanel().isVisible());
    key(Qt::Key_Escape); // does nothing while confirming
    EXPECT_EQ(t.dialogs.count(), 0);
    key(Qt::Key_Y);
    EXPECT_EQ(closedTills(), 1);
    // The float stays for the next use while the four running totals go to zero.
    EXPECT_EQ(tillThree(), (QList<QVariant>{units(100), 0, 0, 0, 0}));
    ASSERT_EQ(t.printer.count(), 1);
    // The positions are those of single pieces of text in the print job, so adding or dropping one
    // earlier in the report shifts those checked after it.
    const QStringList page = t.printer.lastTexts();
    EXPECT_EQ(page[0], QStringLiteral("Cue Club\n"));
    EXPECT_EQ(page[2], QStringLiteral("Till Number = 3\n"));
    EXPECT_EQ(page[3], QStringLiteral("Z Number = 1\n"));
    EXPECT_EQ(page[5], QStringLiteral("$100's x 3= $300.00"));
    EXPECT_EQ(page[35], QStringLiteral("Variance = ($2.00)\n"));
    EXPECT_EQ(t.dialogs.count(), 0);
    EXPECT_FALSE(screen.isVisible());

    // Opened again, it starts over.
    open();
    EXPECT_EQ(screen.phase(), frmTillCountDown::Phase::WaitingForTill);
    EXPECT_EQ(field("txtTillNo")->text(), QString());
    EXPECT_EQ(label("lblVariance"), QString());
    // Reopening after a stored count leaves the masks blank, unlike a stopped count, which leaves
    // 0000 in them.
    EXPECT_EQ(quantity(0)->maskText(), QStringLiteral("____"));
}

// The till is assigned to this workstation while it is counted, and a sale goes into it
// before Y: the count is not stored while the till is in use, and once it is signed out
// again the results are worked out from the till as it stands and asked again.
TEST_F(CountDown, ATillAssignedDuringItsCountIsNotClosedUnderTheSaleThatWentIn)
{
    open();
    countExample();
    ASSERT_EQ(label("lblVariance"), QStringLiteral("($2.00)"));

    // From here on till 3 is the one this workstation sells into, although its count is still
    // waiting for Y.
    assignHere(QStringLiteral("3"));
    fixtureOpenOrder(db(), 77, QStringLiteral("Cola"), 1, money(30));
    SaleToPost sale;
    sale.purchaseID = 77;
    sale.till = QStringLiteral("3");
    sale.saleTotal = money(30);
    sale.paid[PaymentMethod::Cash] = money(30);
    // The sale has to go through, since the cash of 250 must become 280 for the totals to differ
    // from those on screen.
    ASSERT_EQ(postSale(db(), t.clock, sale).outcome, PostedSale::Outcome::Posted);
    const QList<QVariant> withTheSale = tillThree();

    // The counted money stays at 448 throughout. With 30 more in the till its total goes from 450
    // to 480 and the expected sales from 350 to 380, so the variance becomes 348 - 380 = -32. That
    // new result must be shown and confirmed by another Y before it is stored.
    const struct
    {
        const char* step;
        const char* assignedTill;
        const char* message; // the start of the box's text
        int closed;          // closed-till records after Y
        const char* tillTotal;
        const char* variance;
    } steps[] = {
        {"Y while the till is in use", "3", "Till \"3\" is in use.\nYou must sign this till out",
         0, "$450.00", "($2.00)"},
        {"Y once it is signed out: its new totals shown", "A1",
         "The totals of till \"3\" changed while it was counted.", 0, "$480.00", "($32.00)"},
        {"Y again: stored as shown", "A1", nullptr, 1, nullptr, nullptr},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        assignHere(QString::fromLatin1(s.assignedTill));
        t.dialogs.clear();
        key(Qt::Key_Y);
        EXPECT_EQ(closedTills(), s.closed);
        if (!s.message) {
            EXPECT_EQ(t.dialogs.count(), 0);
            EXPECT_FALSE(screen.isVisible());
            continue;
        }
        ASSERT_EQ(t.dialogs.count(), 1);
        EXPECT_TRUE(t.dialogs.lastMessageText().startsWith(QString::fromLatin1(s.message)))
            << t.dialogs.lastMessageText().toStdString();
        EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Till Error"));
        EXPECT_EQ(tillThree(), withTheSale); // the sale stays in the till
        EXPECT_EQ(screen.phase(), frmTillCountDown::Phase::Confirming);
        EXPECT_TRUE(screen.findChild<QLabel*>(QStringLiteral("lblCorrect"))->isVisible());
        EXPECT_EQ(label("lblTillTotal"), QString::fromLatin1(s.tillTotal));
        EXPECT_EQ(label("lblVariance"), QString::fromLatin1(s.variance));
    }
    QSqlQuery closed = db().read(QStringLiteral("SELECT cashTotal, variance FROM tblClosedTill"));
    ASSERT_TRUE(closed.next());
    // cashTotal includes the float: 100 + 250 + 30 from the sale.
    EXPECT_EQ(closed.value(0).toLongLong(), units(380));
    EXPECT_EQ(closed.value(1).toLongLong(), units(-32));
    EXPECT_EQ(tillThree(), (QList<QVariant>{units(100), 0, 0, 0, 0}));
}

TEST_F(CountDown, QuantityFieldsMoveReadAndCountEveryTypedDigit)
{
    open();
    type(QStringLiteral("3"));
    enter();
    EXPECT_EQ(focusedWidget(), quantity(0));
    EXPECT_EQ(quantity(0)->maskText(), QStringLiteral("0000"));
    // The whole mask is selected, so the first digit typed replaces the zeros.
    EXPECT_EQ(quantity(0)->selectedText().size(), 4);
    EXPECT_EQ(label("lblWhatToDo"),
              QStringLiteral("Enter the number of $100's in the cash drawer."));
    EXPECT_EQ(label("lblCashCounted"), QStringLiteral("$0.00"));
    key(Qt::Key_Up); // nothing above the first field
    EXPECT_EQ(focusedWidget(), quantity(0));

    type(QStringLiteral("1"));
    key(Qt::Key_Down);
    EXPECT_EQ(label("lblCashCounted"), QStringLiteral("$100.00"));
    EXPECT_EQ(fieldBackground(quantity(0)), kWhite);
    EXPECT_EQ(fieldBackground(quantity(1)), kFocusGreen);
    // An emptied field reads "____" and becomes "0000" on leaving.
    key(Qt::Key_Delete);
    EXPECT_EQ(quantity(1)->maskText(), QStringLiteral("____"));
    enter();
    EXPECT_EQ(quantity(1)->maskText(), QStringLiteral("0000"));
    // Focus is in field 2 after the last Enter; five more bring it to field 7, the $1 coin.
    for (int i = 2; i < 7; ++i)
        enter();
    EXPECT_EQ(focusedWidget(), quantity(7));
    EXPECT_EQ(label("lblWhatToDo"),
              QStringLiteral("Enter the number of $1's in the cash drawer."));
    type(QStringLiteral("3"));
    enter();
    // A digit typed into the second position still counts: "_5__" is five half dollars.
    key(Qt::Key_Delete);
    key(Qt::Key_Right);
    type(QStringLiteral("5"));
    EXPECT_EQ(quantity(8)->maskText(), QStringLiteral("_5__"));
    // Up leaves the field with its value counted, as Enter does: 100 + 3 x 1 + 5 x 0.50 = 105.50.
    key(Qt::Key_Up);
    EXPECT_EQ(focusedWidget(), quantity(7));
    EXPECT_EQ(label("lblCashCounted"), QStringLiteral("$105.50"));
    enter();
    // Taken back out: 1 x $100, 3 x $1 coin, 7 x $.01.
    key(Qt::Key_Delete);
    // Four Enters from field 8 reach field 12, the cents. The half dollars were emptied first, so
    // the total ends at 100 + 3 + 0.07.
    for (int i = 8; i < 12; ++i)
        enter();
    type(QStringLiteral("7"));
    enter();
    EXPECT_EQ(label("lblCashCounted"), QStringLiteral("$103.07"));
    EXPECT_EQ(screen.counts(), (DenominationCounts{1, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 7}));

    EXPECT_EQ(focusedWidget(), field("txtChecks"));
    EXPECT_EQ(label("lblWhatToDo"), QStringLiteral("Enter the total amount of all checks."));
    key(Qt::Key_Up);
    EXPECT_EQ(focusedWidget(), quantity(12));
    enter();
    type(QStringLiteral("12.345"));
    enter();
    // The label rounds to cents while the amount itself keeps its third decimal, as the stored
    // record shows below.
    EXPECT_EQ(label("lblChecksCounted"), QStringLiteral("$12.35"));
    EXPECT_EQ(focusedWidget(), field("txtCredit"));
    EXPECT_EQ(label("lblWhatToDo"),
              QStringLiteral("Enter the total amount of all credit/debit cards."));
    key(Qt::Key_Up);
    EXPECT_EQ(focusedWidget(), field("txtChecks"));
    enter();
    type(QStringLiteral("12a"));
    EXPECT_TRUE(field("txtCredit")->text().isEmpty()); // a letter empties the box
    // The emptied box counts as zero, and this Enter, in the last field, brings up the results.
    enter();
    EXPECT_EQ(label("lblCreditCounted"), QStringLiteral("$0.00"));

    // Three decimals are kept in the stored record.
    key(Qt::Key_Y);
    QSqlQuery q = db().read(QStringLiteral("SELECT checkCounted, cashCounted FROM tblClosedTill"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), units(12.345));
    EXPECT_EQ(q.value(1).toLongLong(), units(103.07));
}

// On screen a count reads "5", not "5___" (the field still reports its blanks as "_"), and
// the figures' panels keep their width however large the figures grow.
TEST_F(CountDown, CountsReadCleanAndThePanelsKeepTheirWidth)
{
    open();
    type(QStringLiteral("3"));
    enter();
    auto* stats = screen.findChild<QWidget*>(QStringLiteral("fraTillStats"));
    auto* results = screen.findChild<QWidget*>(QStringLiteral("Frame1"));
    const int statsWidth = stats->width();
    const int resultsWidth = results->width();
    type(QStringLiteral("5"));
    EXPECT_FALSE(quantity(0)->displayText().contains(MaskedField::kPrompt));
    EXPECT_EQ(quantity(0)->maskText(), QStringLiteral("5___"));
    key(Qt::Key_Delete);
    type(QStringLiteral("9999"));
    enter();
    // 9999 x $100 is $999,900.00, 11 characters; the second field takes the total past a million,
    // where the text has at least 13.
    type(QStringLiteral("9999"));
    enter();
    EXPECT_GE(label("lblCashCounted").size(), 13); // over a million
    // A longer label text asks for a new layout through the event queue, so the events must run
    // before the widths mean anything.
    QCoreApplication::processEvents();
    EXPECT_EQ(stats->width(), statsWidth);
    EXPECT_EQ(results->width(), resultsWidth);
}

TEST_F(CountDown, NoKeepsEverythingTypedAndEnterThroughRecomputes)
{
    open();
    countExample();
    key(Qt::Key_N);
    EXPECT_FALSE(screen.findChild<QLabel*>(QStringLiteral("lblCorrect"))->isVisible());
    // N withdraws the results, but the counted amounts and typed texts stay, so a single field can
    // be corrected.
    for (const char* name : kResultLabels)
        EXPECT_EQ(label(name), QStringLiteral("$0.00")) << name;
    EXPECT_EQ(label("lblCashCounted"), QStringLiteral("$348.00"));
    EXPECT_EQ(label("lblChecksCounted"), QStringLiteral("$40.00"));
    EXPECT_EQ(focusedWidget(), quantity(0));
    EXPECT_EQ(quantity(0)->maskText(), QStringLiteral("3___"));
    EXPECT_EQ(quantity(5)->maskText(), QStringLiteral("4___"));
    EXPECT_EQ(field("txtChecks")->text(), QStringLiteral("40"));
    EXPECT_EQ(field("txtCredit")->text(), QStringLiteral("60"));
    EXPECT_TRUE(field("txtCredit")->isEnabled());
    EXPECT_EQ(closedTills(), 0);

    // Two dollars more in the drawer: no variance.
    for (int i = 0; i < 6; ++i)
        enter();
    // Six Enters led to field 6, the $1 bills, where 2 raises the cash from 348 to 350.
    type(QStringLiteral("2"));
    // Nine more Enters pass fields 6 to 12, the checks and the credit, the last of which computes
    // the results anew.
    for (int i = 6; i < 15; ++i)
        enter();
    EXPECT_EQ(label("lblVariance"), QStringLiteral("$0.00"));
    EXPECT_EQ(label("lblTillCounted"), QStringLiteral("$450.00"));
    key(Qt::Key_Y);
    ASSERT_EQ(t.printer.count(), 1);
    EXPECT_EQ(t.printer.lastTexts()[35], QStringLiteral("Variance = $0.00\n"));
}

TEST_F(CountDown, StopAskedNoChangesNothingYesThrowsTheCountAway)
{
    open();
    type(QStringLiteral("3"));
    enter();
    type(QStringLiteral("2"));
    enter();
    // No answer has been prepared for this question, and the screen goes on as after No.
    key(Qt::Key_Escape);
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::QuestionYesNo);
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("You will lose all information.\nDo you wish to continue?"));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Stop Countdown"));
    EXPECT_EQ(screen.phase(), frmTillCountDown::Phase::Counting);
    EXPECT_EQ(focusedWidget(), quantity(1));
    EXPECT_EQ(quantity(0)->maskText(), QStringLiteral("2___"));
    EXPECT_EQ(label("lblCashCounted"), QStringLiteral("$200.00"));

    // Esc from the checks field, answered Yes.
    for (int i = 1; i < 13; ++i)
        enter();
    type(QStringLiteral("15"));
    // The answer has to be set before the key, as the question is asked while Esc is handled.
    t.dialogs.answerMessage(DialogButton::Yes);
    key(Qt::Key_Escape);
    EXPECT_EQ(screen.phase(), frmTillCountDown::Phase::WaitingForTill);
    EXPECT_EQ(focusedWidget(), field("txtTillNo"));
    EXPECT_TRUE(field("txtTillNo")->isEnabled());
    EXPECT_EQ(field("txtTillNo")->text(), QString());
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(quantity(i)->maskText(), QStringLiteral("0000")) << i;
        EXPECT_FALSE(quantity(i)->isEnabled()) << i;
        EXPECT_EQ(fieldBackground(quantity(i)), kWhite) << i;
    }
    EXPECT_EQ(field("txtChecks")->text(), QString());
    EXPECT_FALSE(field("txtChecks")->isEnabled());
    for (const char* name : {"lblCashCounted", "lblChecksCounted", "lblCreditCounted"})
        EXPECT_EQ(label(name), QStringLiteral("$0.00")) << name;
    for (const char* name : kResultLabels)
        EXPECT_EQ(label(name), QStringLiteral("$0.00")) << name;
    EXPECT_EQ(label("lblTillTotal"), QStringLiteral("$450.00")); // the till's figures stay
    EXPECT_TRUE(action("mnuReprint")->isEnabled());
    EXPECT_EQ(screen.counts(), DenominationCounts{});
    EXPECT_EQ(closedTills(), 0);
}

TEST_F(CountDown, QuitFromAnyStateStoresNothing)
{
    const QString before = dumpAllTables(db());
    // Stage 0 waits for a till, stage 1 is counting and stage 2 has the results waiting for Y or
    // N.
    for (int stage = 0; stage < 3; ++stage) {
        open();
        if (stage == 1) {
            type(QStringLiteral("3"));
            enter();
        }
        if (stage == 2)
            countExample();
        // With the fields disabled there may be no widget with the focus, so the key then goes to
        // the screen itself.
        QTest::keyClick(focusedWidget() ? focusedWidget() : &screen, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(screen.isVisible()) << stage;
    }
    EXPECT_EQ(dumpAllTables(db()), before);
    EXPECT_EQ(t.dialogs.count(), 0);
    EXPECT_EQ(t.printer.count(), 0);
    EXPECT_EQ(action("mnuQuit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(action("mnuReprint")->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
}

TEST_F(CountDown, AFailedStoreLeavesEverythingAndTheResultsWaiting)
{
    open();
    countExample();
    const QString before = dumpAllTables(db());
    db().failNthWrite(2); // the till reset, after the closed-till row
    key(Qt::Key_Y);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Database Error"));
    // The closed-till row was written before the second write failed, so equal dumps mean it was
    // rolled back as well.
    EXPECT_EQ(dumpAllTables(db()), before);
    EXPECT_EQ(t.printer.count(), 0);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.phase(), frmTillCountDown::Phase::Confirming);

    // The failure was for one write; the same results can be confirmed again without retyping.
    key(Qt::Key_Y);
    EXPECT_EQ(closedTills(), 1);
    EXPECT_EQ(t.printer.count(), 1);
}

// Every stored count is followed by a backup that holds it; a count not stored makes none.
TEST_F(CountDown, AStoredCountIsBackedUpWithItsRecord)
{
    const QString backups = QDir(t.database.folder()).filePath(QStringLiteral("backups"));
    open();
    countExample();
    // The first write is the closed-till row itself, so no record exists to back up.
    db().failNthWrite(1);
    key(Qt::Key_Y);
    EXPECT_TRUE(backupsIn(backups).isEmpty());

    t.dialogs.clear();
    key(Qt::Key_Y);
    ASSERT_EQ(closedTills(), 1);
    const QStringList copies = backupsIn(backups);
    ASSERT_EQ(copies.size(), 1);
    // The copy is opened as a database of its own to see that it was taken after the record was
    // written, not before.
    auto copy = Database::open(copies.first());
    ASSERT_NE(copy.db, nullptr) << copy.problem.toStdString();
    QSqlQuery q = copy.db->read(QStringLiteral("SELECT tillNumber, variance FROM tblClosedTill"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("3"));
    EXPECT_EQ(q.value(1).toLongLong(), units(-2));
    EXPECT_EQ(t.dialogs.count(), 0);
}

TEST_F(CountDown, PrintingFailureAfterStoringThenReprint)
{
    open();
    countExample();
    t.printer.failWith(QStringLiteral("No default printer is set up."));
    // Storing comes before printing, so a failing printer costs the paper report but not the
    // record or the till's reset.
    key(Qt::Key_Y);
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Information);
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("An error has occurred trying to print the report.\n"
                             "Please check your printer connection."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), kProgramTitle);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(action("mnuReprint")->isEnabled());
    EXPECT_EQ(closedTills(), 1);
    EXPECT_EQ(tillThree(), (QList<QVariant>{units(100), 0, 0, 0, 0}));

    // The stored record prints from the reprint panel once the printer is back.
    t.printer.failWith(QString());
    t.dialogs.clear();
    open();
    QTest::keyClick(focusedWidget(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(action("mnuReprint")->isEnabled());
    ASSERT_TRUE(screen.reprintPanel().isVisible());
    // The record closed at the test clock's time is recent enough to be listed without asking for
    // all.
    ASSERT_EQ(screen.reprintPanel().list().pagedModel().rowCount(), 1);
    EXPECT_EQ(screen.reprintPanel().list().pagedModel().line(0),
              QStringLiteral("RN = 1    Till Number = 3    Closed Date=12/22/2026 10:00:00 AM"));
    EXPECT_EQ(focusedWidget(), &screen.reprintPanel().numberField());
    type(QStringLiteral("1"));
    screen.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(t.printer.count(), 1);
    EXPECT_EQ(t.printer.lastTexts()[2], QStringLiteral("Till Number = 3\n"));
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(t.dialogs.count(), 0);
}

// A hall without a printer gets its report as a file beside tavoro.mdb, after the till was
// closed, and is told where the file is.
TEST_F(CountDown, WithoutAPrinterTheReportIsWrittenAsAPdfFile)
{
    // Having no printer differs from having one that fails: the report still goes through the
    // print service, but with a file as its target and no printer name.
    t.printer.setInstalled({});
    open();
    countExample();
    key(Qt::Key_Y);
    const QString pdf = t.database.folder() + QStringLiteral("/reports/till-report-1-2026-12-22.pdf");
    ASSERT_EQ(t.printer.count(), 1);
    EXPECT_EQ(t.printer.targets.first(), (PrintTarget{QString(), pdf, Paper::Page}));
    EXPECT_EQ(t.printer.lastTexts()[2], QStringLiteral("Till Number = 3\n"));
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Information);
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("The till report was written to\n") + QDir::toNativeSeparators(pdf));
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(closedTills(), 1);
    EXPECT_EQ(tillThree(), (QList<QVariant>{units(100), 0, 0, 0, 0}));
}

TEST_F(CountDown, ReprintListsTheLastFifteenDaysAndPrintsOnlyRecordsOnFile)
{
    // Records closed 16 days ago and today.
    assignHere(QStringLiteral("-1"));
    // Till A1 is no longer assigned here, or its count would be refused as in use.
    const QDateTime now = t.clock.now();
    // The older record is closed first, so it gets RN 1, and the clock ends back at its starting
    // time, from which the fifteen days are reckoned.
    for (int daysBack : {16, 0}) {
        t.clock.set(now.addDays(-daysBack));
        open();
        // An empty array gives thirteen null pointers, so the count is Enter through each field
        // with nothing typed.
        count(QStringLiteral("A1"), {}, QString(), QString());
        key(Qt::Key_Y);
    }
    ASSERT_EQ(closedTills(), 2);
    t.printer.clear();

    const struct
    {
        const char* typed; // nullptr: nothing typed
        int printed;
    } cases[] = {{nullptr, 0}, {"3", 0}, {"9999999999", 0}, {"2", 1}};
    // Nothing typed, a number not on file and one too large for a 32-bit integer print nothing and
    // raise no box, yet the screen closes as it does after a print.
    for (const auto& c : cases) {
        open();
        action("mnuReprint")->trigger();
        ReprintPanel& panel = screen.reprintPanel();
        // The record from 16 days back is left out until cmdGetAll is clicked; then it comes
        // first, as the list runs by ascending RN.
        ASSERT_EQ(panel.list().pagedModel().rowCount(), 1);
        EXPECT_TRUE(panel.list().pagedModel().line(0).startsWith(QStringLiteral("RN = 2    ")));
        screen.findChild<QPushButton*>(QStringLiteral("cmdGetAll"))->click();
        ASSERT_EQ(panel.list().pagedModel().rowCount(), 2);
        EXPECT_TRUE(panel.list().pagedModel().line(0).startsWith(QStringLiteral("RN = 1    ")));
        if (c.typed)
            type(QString::fromLatin1(c.typed));
        screen.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        EXPECT_EQ(t.printer.count(), c.printed) << (c.typed ? c.typed : "(empty)");
        EXPECT_FALSE(screen.isVisible());
        t.printer.clear();
    }
    EXPECT_EQ(t.dialogs.count(), 0);

    // Cancel hides the panel and gives the menu command back.
    open();
    action("mnuReprint")->trigger();
    screen.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    EXPECT_FALSE(screen.reprintPanel().isVisible());
    EXPECT_TRUE(action("mnuReprint")->isEnabled());
    EXPECT_TRUE(screen.isVisible());
}

// The cash is counted out of the drawer: it opens as the count of a till begins, not before.
TEST_F(CountDown, TheDrawerOpensAsTheCountBegins)
{
    FakeNetworkPrinter printer;
    CounterSetup setup;
    setup.receiptPrinter = printer.address();
    CounterDevices devices(setup);
    // The screen was built earlier, with the fixture, so it has to look up the counter devices
    // when the count begins.
    t.services.counter = &devices;
    open();
    type(QStringLiteral("3"));
    EXPECT_EQ(printer.connections(), 0);
    enter();
    // The drawer pulse travels over a network connection, so it may arrive some time after Enter
    // returns.
    ASSERT_TRUE(waitUntil([&] { return printer.printout().drawerKicks == 1; }));
    EXPECT_TRUE(printer.printout().lines.isEmpty());
    // devices ends with this test body, before the fixture's t and screen, so the pointer is taken
    // back first.
    t.services.counter = nullptr;
}
