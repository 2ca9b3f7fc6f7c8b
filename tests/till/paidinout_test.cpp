// Money paid into a till and out of it: each a row of its own with who allowed it, counted in
// the drawer's cash at the count-down and on the till report, never as a sale.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

#include "data/audit.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "sale/posting.h"
#include "till/closedtillrecord.h"
#include "till/paidinout.h"
#include "till/tillclosing.h"
#include "till/tillread.h"
#include "till/tillreport.h"
#include "staff/authorization.h"
#include "till/frmtillmanagement.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/loginfixture.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testservices.h"
#include "tests/support/testdb.h"

namespace {

// Each test gets its own database with till 1 opened on $100.00, and a hand-driven clock that sell
// and pay each move on by ten minutes. The time of an entry therefore follows from its place in
// the test: starting at 5:00 PM, the fourth call falls at 5:40 PM.
class PaidInOut : public ::testing::Test
{
protected:
    PaidInOut() : clock(QDateTime(QDate(2026, 12, 22), QTime(17, 0)))
    {
        fixtureTill(db(), QStringLiteral("1"), money(100));
    }

    Database& db() { return t.db(); }

    // A sale of one line posted into till 1, paid as given.
    void sell(double cash, double check = 0, double credit = 0)
    {
        clock.advanceSeconds(600);
        // The total is the sum of the tenders, so the sale is paid exactly and each tender's
        // figure grows by just the amount passed in.
        const Currency total = money(cash + check + credit);
        // The open order and the sale share one purchase number, raised before use, so the first
        // sale of a test is 101.
        fixtureOpenOrder(db(), ++purchase, QStringLiteral("X"), 1, total);
        SaleToPost s;
        s.purchaseID = purchase;
        s.till = QStringLiteral("1");
        s.saleTotal = total;
        s.paid[PaymentMethod::Cash] = money(cash);
        s.paid[PaymentMethod::Check] = money(check);
        s.paid[PaymentMethod::Credit] = money(credit);
        // A failed ASSERT_EQ leaves only this helper; the calling test runs on, and its later sums
        // would then be off as well.
        ASSERT_EQ(postSale(db(), clock, s).outcome, PostedSale::Outcome::Posted);
    }

    // Hands back the answer of recordPaid: an empty string when the entry was stored, otherwise
    // the text of the refusal. Success is therefore checked by comparing with QString().
    QString pay(PaidKind kind, double amount, const QString& reason = QStringLiteral("supplier"))
    {
        clock.advanceSeconds(600);
        return recordPaid(db(), {clock.now(), QStringLiteral("BOSS")},
                          {kind, QStringLiteral("1"), money(amount), reason});
    }

    TestDatabase t;
    ManualClock clock;
    qint32 purchase = 100;
};

// Puts a line break between the lines but none after the last. A search text ending in "\n" thus
// pins the end of an amount, and a search text holding two lines proves that they follow each
// other directly.
QString joined(const QList<PrintLine>& lines)
{
    QStringList texts;
    for (const PrintLine& l : lines)
        texts << l.text;
    return texts.join(u'\n');
}

} // namespace

// A shift: sales, a paid-out, a read in the middle, a paid-in, more sales and the count-down,
// checked against the sums worked out here by hand.
TEST_F(PaidInOut, AShiftWithAReadInTheMiddleCountsDownAgainstTheHandSum)
{
    sell(12.50);
    sell(0, 20);
    sell(4.75, 0, 30);
    ASSERT_EQ(pay(PaidKind::Out, 15, QStringLiteral("ice from the corner shop")), QString());

    // The read: the drawer should hold 100 + 12.50 + 4.75 - 15 in cash; nothing is stored.
    const QString before = dumpAllTables(db());
    const std::optional<TillRead> read = readTill(db(), QStringLiteral("1"), clock.now());
    ASSERT_TRUE(read);
    const QString page = joined(tillReadLines(QString(), *read));
    EXPECT_TRUE(page.contains(QStringLiteral("Total Cash = $102.25\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("Paid Out = $15.00\n")));
    // Sales add up over all tenders: 12.50 + 20 + 4.75 + 30 = 67.25. The $15.00 paid out lowers
    // the cash in the drawer but not this figure.
    EXPECT_TRUE(page.contains(QStringLiteral("Total Sales = $67.25\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("Paid Out $15.00 at 5:40 PM by BOSS: ice from the corner shop")))
        << page.toStdString();
    // Three calls to sell and one to pay: the paid-out must not raise the number of sales.
    EXPECT_EQ(read->sales, 3);
    EXPECT_EQ(dumpAllTables(db()), before);

    ASSERT_EQ(pay(PaidKind::In, 20, QStringLiteral("change from the safe")), QString());
    sell(7.25);

    // By hand: cash 100 + 12.50 + 4.75 + 7.25 - 15 + 20 = 129.50; checks 20; cards 30.
    const std::optional<TillRow> till = findTill(db(), QStringLiteral("1"));
    ASSERT_TRUE(till);
    EXPECT_EQ(till->paidIn, money(20));
    EXPECT_EQ(till->paidOut, money(15));
    EXPECT_EQ(till->current[PaymentMethod::Cash], money(24.50)); // the sales alone
    // The cash expected in the drawer is put together from separate fields: starting cash, cash
    // sales and paid in, less paid out. Adding paid money to the current cash as well would count
    // it twice.
    EXPECT_EQ(systemFigures(*till).byTender[PaymentMethod::Cash], money(129.50));
    // 24.50 cash + 20 checks + 30 cards; neither the starting cash nor the paid money belongs in
    // it.
    EXPECT_EQ(systemFigures(*till).totalSales, money(74.50));

    TillCount count;
    count.tillNumber = QStringLiteral("1");
    count.startingCash = money(100);
    count.counted[PaymentMethod::Cash] = money(129.50);
    count.counted[PaymentMethod::Check] = money(20);
    count.counted[PaymentMethod::Credit] = money(30);
    // The count carries the figures it was shown against, and closeTill refuses with TotalsChanged
    // when the till's cash has moved since. They have to be read after the last sale.
    count.shown = till;
    // Counted and expected both come to 129.50 + 20 + 30 = 179.50, so nothing is over or short.
    EXPECT_EQ(countResults(count, till->systemTotal()).variance, Currency());
    // To get from the count back to sales, the starting cash and the paid-in come off and the
    // paid-out goes back on: 179.50 - 100 - 20 + 15 = 74.50.
    EXPECT_EQ(countResults(count, till->systemTotal()).salesCounted, money(74.50));
    const TillClosing closed = closeTill(db(), clock, count);
    ASSERT_EQ(closed.outcome, TillClosing::Outcome::Closed);

    const std::optional<ClosedTill> record = loadClosedTill(db(), closed.recordNumber);
    ASSERT_TRUE(record);
    // The record keeps the expected drawer cash, with starting cash and paid money already in it,
    // next to the two paid figures. Adding those to the total again would be wrong.
    EXPECT_EQ(record->totals[PaymentMethod::Cash], money(129.50));
    EXPECT_EQ(record->paidIn, money(20));
    EXPECT_EQ(record->paidOut, money(15));
    EXPECT_EQ(record->variance, Currency());
    const QString report = joined(tillReportLines(QString(), *record));
    // The pair has to appear twice in the report, each time with Paid Out directly below Paid In;
    // the total sales line is likewise expected twice.
    EXPECT_EQ(report.count(QStringLiteral("Paid In = $20.00\nPaid Out = $15.00\n")), 2)
        << report.toStdString();
    EXPECT_EQ(report.count(QStringLiteral("Total Sales = $74.50")), 2);

    // The next shift starts from nothing paid in or out; the rows stay.
    const std::optional<TillRow> after = findTill(db(), QStringLiteral("1"));
    EXPECT_EQ(after->paidIn, Currency());
    EXPECT_EQ(after->paidOut, Currency());
    // The list for the new shift is empty although the table still holds both rows, so the shift
    // is picked out by the last count and not by deleting.
    EXPECT_TRUE(paidSinceLastCount(db(), QStringLiteral("1")).isEmpty());
    // Amounts are stored as whole ten-thousandths of a dollar, so $15.00 reads back as 150000.
    // Ordering by paidID gives the order of entry, the paid-out first.
    QSqlQuery rows = db().read(QStringLiteral(
        "SELECT kind, amount, reason, empid FROM tblPaidInOut ORDER BY paidID"));
    QStringList stored;
    while (rows.next())
        stored << QStringLiteral("%1 %2 %3 %4")
                      .arg(rows.value(0).toString(), rows.value(1).toString(),
                           rows.value(2).toString(), rows.value(3).toString());
    EXPECT_EQ(stored, (QStringList{QStringLiteral("out 150000 ice from the corner shop BOSS"),
                                   QStringLiteral("in 200000 change from the safe BOSS")}));
    // The filter on the two actions keeps other audit rows out of the comparison. Unlike the
    // table, the detail text holds the amount as formatted money.
    QSqlQuery audit = db().read(QStringLiteral(
        "SELECT action, empid, detail FROM tblAudit WHERE action IN ('Paid In', 'Paid Out') "
        "ORDER BY auditID"));
    QStringList trail;
    while (audit.next())
        trail << audit.value(0).toString() + u'|' + audit.value(1).toString() + u'|'
                     + audit.value(2).toString();
    EXPECT_EQ(trail, (QStringList{QStringLiteral("Paid Out|BOSS|Till 1: $15.00, ice from the corner shop"),
                                  QStringLiteral("Paid In|BOSS|Till 1: $20.00, change from the safe")}));
}

TEST_F(PaidInOut, WhatCannotBeRightIsRefusedAndStoresNothing)
{
    sell(10);
    // An empty problem means the text is accepted. Zero and negative amounts get a message of
    // their own, separate from text that is no number, and a dollar sign and thousands comma are
    // allowed.
    const struct
    {
        const char* typed;
        const char* problem;
    } amounts[] = {
        {"", "Please enter the amount."},
        {"abc", "Please enter the amount."},
        {"0", "The amount must be more than 0."},
        {"-5", "The amount must be more than 0."},
        {"1.005", "The amount is in whole cents."},
        {"12.50", ""},
        {"$1,000", ""},
    };
    for (const auto& c : amounts)
        EXPECT_EQ(paidAmountProblem(QString::fromLatin1(c.typed)), QString::fromLatin1(c.problem))
            << c.typed;

    // Taken after the sale, this snapshot serves for the refusals and for the failed write alike.
    const QString before = dumpAllTables(db());
    // The drawer should hold 100 + 10: no more can be paid out of it.
    EXPECT_EQ(pay(PaidKind::Out, 110.01),
              QStringLiteral("Till 1 should hold only $110.00 in cash.\nNothing was paid out."));
    // A reason of nothing but spaces counts as no reason.
    EXPECT_EQ(pay(PaidKind::In, 5, QStringLiteral("   ")), QStringLiteral("Please give the reason."));
    // 61 characters is one past the limit.
    EXPECT_EQ(pay(PaidKind::In, 5, QString(61, u'x')),
              QStringLiteral("The reason has at most 60 characters."));
    // Goes to recordPaid directly, because pay is fixed to till 1.
    EXPECT_EQ(recordPaid(db(), {clock.now(), QStringLiteral("BOSS")},
                         {PaidKind::In, QStringLiteral("9"), money(5), QStringLiteral("x")}),
              QStringLiteral("Till \"9\" is not on file."));
    EXPECT_EQ(dumpAllTables(db()), before);

    // All of it may go, and a failed write keeps the row, the till and the trail together.
    db().failNthWrite(2);
    EXPECT_THROW(pay(PaidKind::Out, 110), DbError);
    // Zero turns the planned failure off; the same payment must then succeed. It takes exactly the
    // $110.00 in the drawer, so the limit itself is still allowed.
    db().failNthWrite(0);
    EXPECT_EQ(dumpAllTables(db()), before);
    EXPECT_EQ(pay(PaidKind::Out, 110), QString());
}

// At the desk: Paid Out asks for a login with Refunds and Corrections every time, then the
// amount and the reason.
TEST(PaidInOutScreen, PaidOutAsksForTheRightThenTheAmountAndTheReason)
{
    TestServices t;
    Database& db = t.database.db();
    fixtureTill(db, QStringLiteral("1"), money(100));
    fixtureSettings(db, QStringLiteral("1"));
    t.globals.assignedTill = QStringLiteral("1");
    // CLERK can log in but holds only the settings right, so the refusal below comes from the
    // missing right and not from a failed login.
    fixtureLoginEmployee(db, QStringLiteral("CLERK"), QStringLiteral("cue"), {Right::settings});
    fixtureLoginEmployee(db, QStringLiteral("BOSS"), QStringLiteral("rack"),
                         {Right::refundsAndCorrections});
    frmTillManagement screen(t.services, nullptr);
    screen.show();
    auto* paidOut = screen.findChild<QPushButton*>(QStringLiteral("cmdPaidOut"));
    ASSERT_NE(paidOut, nullptr);

    const QString before = dumpAllTables(db);
    {
        // The answerer has to exist before the click, since click() runs the button's handler
        // before it returns.
        BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("CLERK"), QStringLiteral("cue")); });
        paidOut->click();
        EXPECT_TRUE(login.answered());
    }
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("You do not have access to this area."));
    EXPECT_EQ(t.dialogs.unusedAnswers(), 0);
    EXPECT_EQ(rowCount(db, QStringLiteral("tblPaidInOut")), 0);

    // A typed amount that is no amount stores nothing either.
    t.dialogs.answerInput(QStringLiteral("twenty"));
    {
        BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("BOSS"), QStringLiteral("rack")); });
        paidOut->click();
        EXPECT_TRUE(login.answered());
    }
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("Please enter the amount.\nNothing was stored."));
    EXPECT_EQ(rowCount(db, QStringLiteral("tblPaidInOut")), 0);

    // Queued answers are used in order, the amount first and then the reason.
    t.dialogs.answerInput(QStringLiteral("20"));
    t.dialogs.answerInput(QStringLiteral("window cleaner"));
    {
        BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("BOSS"), QStringLiteral("rack")); });
        paidOut->click();
        EXPECT_TRUE(login.answered());
    }
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("Paid $20.00 out of till 1: window cleaner."));
    const std::optional<TillRow> till = findTill(db, QStringLiteral("1"));
    EXPECT_EQ(till->paidOut, money(20));
    // No sales here, so the drawer should hold 100 - 20 = 80.
    EXPECT_EQ(systemFigures(*till).byTender[PaymentMethod::Cash], money(80));
    // The audit row must name whoever logged in for this one entry.
    QSqlQuery who = db.read(QStringLiteral("SELECT empid FROM tblAudit WHERE action = 'Paid Out'"));
    ASSERT_TRUE(who.next());
    EXPECT_EQ(who.value(0).toString(), QStringLiteral("BOSS"));
    // Sales are what they were: the screen's figure is the sales alone.
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("lblCurrentSales"))->text(),
              QStringLiteral("$0.00"));
}
