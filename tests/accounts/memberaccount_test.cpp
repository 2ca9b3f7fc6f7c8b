// A member's account as the member screen shows it, its statement, the accounts report, and
// the corrections that need "Refunds and Corrections".
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "accounts/accountsreport.h"
#include "accounts/ledger.h"
#include "accounts/statement.h"
#include "reports/reportrun.h"
#include "staff/authorization.h"
#include "staff/frmmembermanagement.h"
#include "staff/memberscreens.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/loginfixture.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/testservices.h"
#include "ui/controlarray.h"

namespace {

// Writes one ledger row straight through appendAccountEntry, with no sale behind it. The amount is
// signed: a top-up is passed positive and a charge negative, so a member's balance is the plain
// sum of his rows. A sale of 0, the default, means the entry names no sale.
void entry(Database& db, const QString& member, const QDateTime& at, const QString& kind,
           Currency amount, qint64 sale = 0, const QString& reason = QString())
{
    AccountEntry e;
    e.memberID = member;
    e.at = at;
    e.kind = kind;
    e.amount = amount;
    e.transactionID = sale;
    e.reason = reason;
    appendAccountEntry(db, e);
}

// Every entry date, the test clock and the package expiry are offsets from this moment, while the
// expected texts spell the dates out. Moving it means rewriting those texts as well.
const QDateTime kDay(QDate(2027, 1, 4), QTime(18, 30));

// Jane has $30 paid in on the 2nd, $12.50 spent on the 4th and $4 spent on the 6th; Rick owes
// $7.25 of his $20 credit; Ann has an account that came back to 0; Bob, gone from the file,
// still has $5 held for him.
class MemberAccount : public ::testing::Test
{
protected:
    MemberAccount()
    {
        Database& d = db();
        fixtureMember(d, QStringLiteral("ZM00001"), QStringLiteral("Doe"), QStringLiteral("Jane"));
        fixtureMember(d, QStringLiteral("ZM00002"), QStringLiteral("Roe"), QStringLiteral("Rick"));
        fixtureMember(d, QStringLiteral("ZM00003"), QStringLiteral("Ash"), QStringLiteral("Ann"));
        // The column counts ten-thousandths of a dollar, so 200000 is the $20.00 limit that the
        // CSV line for Rick shows.
        d.write(QStringLiteral("UPDATE tblMember SET creditLimit = 200000 WHERE memberID = "
                               "'ZM00002'"));
        // Jane's three rows add up to 30.00 - 12.50 - 4.00 = 13.50, the balance the screen tests
        // start from. The sale numbers 11 to 17 differ so that an expected text can point to
        // exactly one entry.
        entry(d, QStringLiteral("ZM00001"), kDay.addDays(-2), AccountEntryKind::topUp,
              Currency::fromWhole(30), 11);
        entry(d, QStringLiteral("ZM00001"), kDay, AccountEntryKind::charge,
              -Currency::fromCents(1250), 12);
        entry(d, QStringLiteral("ZM00001"), kDay.addDays(2), AccountEntryKind::charge,
              -Currency::fromWhole(4), 13);
        entry(d, QStringLiteral("ZM00002"), kDay, AccountEntryKind::charge,
              -Currency::fromCents(725), 14);
        entry(d, QStringLiteral("ZM00003"), kDay, AccountEntryKind::topUp, Currency::fromWhole(5), 15);
        entry(d, QStringLiteral("ZM00003"), kDay, AccountEntryKind::charge, -Currency::fromWhole(5), 16);
        // No fixtureMember call is made for ZM00009, so the ledger is the one place this number
        // occurs.
        entry(d, QStringLiteral("ZM00009"), kDay, AccountEntryKind::topUp, Currency::fromWhole(5), 17);
        // The clock stands at 7 January 2027, 6:30 PM, later than every entry. The statement's
        // suggested end date and the expiry of packages are both judged against it.
        t.clock.set(kDay.addDays(3));
    }
    Database& db() { return t.database.db(); }

    // Being a base class member, this is built before the derived fixtures open their screen and
    // destroyed after their owner widget, so the screen does not outlive the services it was
    // given.
    TestServices t;
};

TEST_F(MemberAccount, AStatementStartsFromWhatCameBeforeAndEndsAtTheBalanceThen)
{
    // The number is typed in small letters and must still find ZM00001. The period takes in the
    // charge of the 4th alone: the top-up of the 2nd becomes the opening $30.00, the charge of the
    // 6th is left out, and 30.00 - 12.50 closes at $17.50.
    const std::optional<Statement> s =
        memberStatement(db(), QStringLiteral("zm00001"), QDate(2027, 1, 3), QDate(2027, 1, 5));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->entries.openingBalance, Currency::fromWhole(30));
    ASSERT_EQ(s->entries.entries.size(), 1);
    EXPECT_EQ(s->closingBalance(), Currency::fromCents(1750));
    QStringList texts;
    // The hall's heading is passed as one string with a line break and must come out as two
    // printed lines.
    for (const PrintLine& l : statementLines(QStringLiteral("Cue Hall\n1 Main St"), *s))
        texts << l.text;
    EXPECT_EQ(texts, QStringList({"Cue Hall", "1 Main St", "", "Statement of Account",
                                  "Jane Doe, member ZM00001", "From 01/03/2027 to 01/05/2027", "",
                                  "Opening balance $30.00",
                                  "01/04/2027 6:30 PM  Charge, sale 12  ($12.50)  balance $17.50",
                                  "", "Closing balance $17.50"}));
    // A number with no member gives an empty result, not a statement without entries.
    EXPECT_FALSE(memberStatement(db(), QStringLiteral("ZM99999"), QDate(2027, 1, 3),
                                 QDate(2027, 1, 5)));
}

TEST_F(MemberAccount, TheReportListsEveryAccountWithMoneyOrCreditAndWhatTheHallHolds)
{
    // On the 5th, before Jane's last charge.
    const AccountsReport r = accountsReport(db(), QStringLiteral("2027-01-06 00:00:00"));
    QStringList lines;
    // Balances are compared in raw units of a ten-thousandth of a dollar, so 17.50 reads 175000
    // and a debt keeps its minus sign.
    for (const AccountLine& l : r.lines)
        lines << QStringLiteral("%1 %2 %3 %4").arg(l.memberID, l.name,
                                                   QString::number(l.balance.units()),
                                                   QString::number(l.creditLimit.units()));
    // ZM00009 is followed by two spaces because its name is empty. Ann is missing since she has
    // neither a balance nor a credit limit; Rick would be listed for either.
    EXPECT_EQ(lines, QStringList({"ZM00009  50000 0", "ZM00001 Jane Doe 175000 0",
                                  "ZM00002 Rick Roe -72500 200000"}));
    // Money held and money owed are totalled apart and never netted: 5.00 + 17.50 = 22.50 is held,
    // and Rick's 7.25 is reported as a positive sum owed.
    EXPECT_EQ(r.held(), Currency::fromCents(2250));
    EXPECT_EQ(r.owed(), Currency::fromCents(725));

    // The period is the 5th alone, yet the balances include the entries of the 2nd and 4th. An
    // account's balance runs from its first entry to the end of the period, so just the period's
    // last day matters here.
    const ReportResult result =
        runReport(db(), ReportKind::Accounts, ReportPeriod::range(QDate(2027, 1, 5), QDate(2027, 1, 5)),
                  QDate(2027, 1, 7));
    EXPECT_EQ(reportCaptions().value(int(ReportKind::Accounts)), QStringLiteral("Member Accounts"));
    // Rows 0 to 2 are the three accounts and the totals follow, which puts the held line at row 3.
    // The size is asserted first because the rows are then read by index.
    ASSERT_EQ(result.table.rows.size(), 6);
    EXPECT_EQ(result.table.rows[3][0].text, QStringLiteral("Held for members"));
    EXPECT_EQ(result.table.rows[3][2].money, Currency::fromCents(2250));
    QTemporaryDir folder;
    const CsvExport csv = exportCsv(result, folder.path());
    ASSERT_TRUE(csv.written) << csv.error.toStdString();
    QFile file(csv.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The last three fields are balance, credit limit and what can still be spent: 20.00 - 7.25 =
    // 12.75.
    EXPECT_TRUE(text.contains(QStringLiteral("ZM00002,Rick Roe,-7.25,20.00,12.75")))
        << text.toStdString();
}

// Brings Jane's account onto the member screen by way of the controls an operator would use. The
// base constructor has already stored the entries, so they are there when the number is entered.
class MemberAccountScreen : public MemberAccount
{
protected:
    MemberAccountScreen()
    {
        fixtureLoginEmployee(db(), QStringLiteral("boss"), QStringLiteral("pw"),
                             {Right::refundsAndCorrections});
        // The clerk can manage members but lacks refundsAndCorrections, so a refusal to adjust a
        // balance comes from that one missing right.
        fixtureLoginEmployee(db(), QStringLiteral("clerk"), QStringLiteral("pw"),
                             {Right::memberManagement});
        openMemberManagement(t.services, &owner);
        m = owner.findChild<frmMemberManagement*>();
        // Edit mode has to be entered before the number is typed; Return in the number field then
        // loads the member.
        m->findChild<QPushButton*>(QStringLiteral("cmdEditMember"))->click();
        auto* number = m->findChild<QLineEdit*>(indexedName(QStringLiteral("txtMemberInfo"), 12));
        QTest::keyClicks(number, QStringLiteral("zm00001"));
        QTest::keyClick(number, Qt::Key_Return);
    }
    QString balanceText() const
    {
        return m->findChild<QLabel*>(QStringLiteral("lblAccountBalance"))->text();
    }
    // A click runs the whole action before it returns, boxes included. Answers and any BoxAnswerer
    // must therefore be in place before this is called.
    void click(const char* name)
    {
        m->findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }

    QWidget owner;
    frmMemberManagement* m = nullptr;
};

TEST_F(MemberAccountScreen, TheLoadedMemberShowsHisBalanceAndLastEntriesNewestFirst)
{
    // isVisibleTo asks whether the frame would show if the screen did, so the check does not
    // depend on the window being on the display.
    EXPECT_TRUE(m->findChild<QWidget*>(QStringLiteral("fraAccount"))->isVisibleTo(m));
    // Available is the balance plus the credit limit, here 13.50 + 0.00.
    EXPECT_EQ(balanceText(),
              QStringLiteral("Balance $13.50 \u00b7 credit limit $0.00 \u00b7 available $13.50"));
    auto* entries = m->findChild<QListWidget*>(QStringLiteral("lstAccountEntries"));
    ASSERT_EQ(entries->count(), 3);
    EXPECT_EQ(entries->item(0)->text(), QStringLiteral("01/06/2027 6:30 PM  Charge, sale 13  ($4.00)"));
    EXPECT_EQ(entries->item(2)->text(), QStringLiteral("01/02/2027 6:30 PM  Top-up, sale 11  $30.00"));
    m->resetMemberScreen();
    EXPECT_FALSE(m->findChild<QWidget*>(QStringLiteral("fraAccount"))->isVisibleTo(m));
}

TEST_F(MemberAccountScreen, AMemberWithMoneyOnHisAccountIsNotDeleted)
{
    click("cmdDeleteMember");
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("Member ZM00001 has a balance of $13.50 on his account.\nSettle it "
                             "before deleting him."));
    EXPECT_TRUE(accountStanding(db(), QStringLiteral("ZM00001")));
}

TEST_F(MemberAccountScreen, AnAdjustmentNeedsTheRightAndAReasonAndIsAudited)
{
    // A login without the right stores nothing.
    {
        // The answerer deals with the login box that opens during the click, and lives for this
        // block only, so each attempt logs in as its own employee.
        BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("clerk"), "pw"); });
        t.dialogs.answerInput(QStringLiteral("5"));
        t.dialogs.answerInput(QStringLiteral("goodwill"));
        click("cmdAdjustBalance");
    }
    EXPECT_EQ(accountBalance(db(), QStringLiteral("ZM00001")), Currency::fromCents(1350));
    // With it, but no reason: refused.
    t.dialogs.clear();
    {
        BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("boss"), "pw"); });
        t.dialogs.answerInput(QStringLiteral("5"));
        t.dialogs.answerInput(QString());
        click("cmdAdjustBalance");
    }
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("An adjustment needs a reason.\nNothing was stored."));
    // Clearing the boxes shown keeps the previous attempt's refusal from being taken for this
    // one's message.
    t.dialogs.clear();
    {
        BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("boss"), "pw"); });
        t.dialogs.answerInput(QStringLiteral("-3.50"));
        t.dialogs.answerInput(QStringLiteral("cue rental not rung up"));
        click("cmdAdjustBalance");
    }
    // The typed sign is kept: 13.50 - 3.50 = 10.00. The label checked next must follow without the
    // member being loaded again.
    EXPECT_EQ(accountBalance(db(), QStringLiteral("ZM00001")), Currency::fromWhole(10));
    EXPECT_TRUE(balanceText().startsWith(QStringLiteral("Balance $10.00")));
    const QList<AccountEntry> last = lastAccountEntries(db(), QStringLiteral("ZM00001"), 1);
    ASSERT_EQ(last.size(), 1);
    EXPECT_EQ(last[0].kind, AccountEntryKind::adjustment);
    // The entry carries the employee who logged in for the adjustment.
    EXPECT_EQ(last[0].employeeID, QStringLiteral("boss"));
    QSqlQuery audit = db().read(QStringLiteral("SELECT empid, detail FROM tblAudit WHERE "
                                               "action = 'Account Adjusted'"));
    ASSERT_TRUE(audit.next());
    EXPECT_EQ(audit.value(0).toString(), QStringLiteral("boss"));
    EXPECT_TRUE(audit.value(1).toString().endsWith(QStringLiteral("cue rental not rung up")));
    // One audit row in all: the clerk's attempt and the one without a reason left none under this
    // action.
    EXPECT_FALSE(audit.next());
}

TEST_F(MemberAccountScreen, TheStatementIsWrittenAsAPdfForThePeriodAsked)
{
    QTemporaryDir pdfs;
    t.globals.alwaysPdf = true;
    t.globals.pdfFolder = pdfs.path();
    // The answers are used in the order queued, first the start date and then the end date.
    t.dialogs.answerInput(QStringLiteral("01/01/2027"));
    t.dialogs.answerInput(QStringLiteral("01/31/2027"));
    click("cmdStatement");
    ASSERT_GE(t.dialogs.count(), 3);
    // The boxes suggest 1 January and the clock's own day, 7 January. The typed answers replace
    // both, as the end date in the file name shows.
    EXPECT_EQ(t.dialogs.shown[0].defaultText, QStringLiteral("01/01/2027"));
    EXPECT_EQ(t.dialogs.shown[1].defaultText, QStringLiteral("01/07/2027"));
    const QString said = t.dialogs.lastMessageText();
    ASSERT_TRUE(said.startsWith(QStringLiteral("The statement was written to\n")))
        << said.toStdString();
    EXPECT_TRUE(said.section(u'\n', 1).contains(QStringLiteral("statement-ZM00001-2027-01-31")));
    // The whole month: three entries between an opening of 0 and a closing of $13.50.
    const QStringList printed = t.printer.lastTexts();
    EXPECT_TRUE(printed.contains(QStringLiteral("Opening balance $0.00")));
    // The two spaces before the word matter: entry lines have them, while the opening and closing
    // lines have a single space and are not counted.
    EXPECT_EQ(printed.filter(QStringLiteral("  balance ")).size(), 3);
    EXPECT_EQ(printed.constLast(), QStringLiteral("Closing balance $13.50"));

    // Dates the wrong way round store nothing and say why.
    t.dialogs.clear();
    t.dialogs.answerInput(QStringLiteral("01/31/2027"));
    t.dialogs.answerInput(QStringLiteral("01/01/2027"));
    click("cmdStatement");
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("Please enter two dates, the first not after the last."));
}

} // namespace

namespace {

// Stores a package purchase. The amount is left unset, so the balance does not move; the price
// goes into held and the hours into seconds. The reason carries the package's name, and an invalid
// expires means the hours never lapse.
void packageEntry(Database& db, const QString& member, const QDateTime& at, const QString& name,
                  qint64 seconds, Currency price, const QDateTime& expires)
{
    AccountEntry e;
    e.memberID = member;
    e.at = at;
    e.kind = AccountEntryKind::package;
    e.reason = name;
    e.seconds = seconds;
    e.held = price;
    e.expires = expires;
    appendAccountEntry(db, e);
}

// Ann's balance is 0, but she holds "Ten Hours" and "Evening", which expired yesterday.
class MemberPackagesScreen : public MemberAccount
{
protected:
    MemberPackagesScreen()
    {
        packageEntry(db(), QStringLiteral("ZM00003"), kDay, QStringLiteral("Ten Hours"), 36000,
                     Currency::fromWhole(80), QDateTime());
        // 7200 seconds are 2 hours, lapsing on 6 January at 6:30 PM, one day before the clock. The
        // first package has 36000 seconds, 10 hours, and no end date.
        packageEntry(db(), QStringLiteral("ZM00003"), kDay, QStringLiteral("Evening"), 7200,
                     Currency::fromWhole(15), kDay.addDays(2));
        // Both packages must be stored before the member is loaded, because the test expects the
        // expired one to be written off by the time the screen shows her.
        openMemberManagement(t.services, &owner);
        m = owner.findChild<frmMemberManagement*>();
        m->findChild<QPushButton*>(QStringLiteral("cmdEditMember"))->click();
        auto* number = m->findChild<QLineEdit*>(indexedName(QStringLiteral("txtMemberInfo"), 12));
        QTest::keyClicks(number, QStringLiteral("zm00003"));
        QTest::keyClick(number, Qt::Key_Return);
    }

    QWidget owner;
    frmMemberManagement* m = nullptr;
};

} // namespace

TEST_F(MemberPackagesScreen, ShowsTheHoursLeftWritesOffWhatExpiredAndKeepsTheMember)
{
    EXPECT_EQ(m->findChild<QLabel*>(QStringLiteral("lblPackages"))->text(),
              QStringLiteral("Packages: Ten Hours: 10:00 h of 10:00 h left, never expires"));
    // The expired hours were written off before they were shown, with what they held.
    auto* entries = m->findChild<QListWidget*>(QStringLiteral("lstAccountEntries"));
    ASSERT_GE(entries->count(), 1);
    // The write-off is dated by the clock, not by the expiry. It takes the 2 hours away and shows
    // $0.00 because the balance is untouched.
    EXPECT_EQ(entries->item(0)->text(),
              QStringLiteral("01/07/2027 6:30 PM  Expired: Evening (-2:00 h)  $0.00"));
    // Empty bounds ask for the whole ledger, which comes oldest first, unlike the list on the
    // screen, so the write-off is last. Its held of -15.00 cancels the 15.00 stored with the
    // purchase.
    const QList<AccountEntry> all = accountEntries(db(), QStringLiteral("ZM00003"), {}, {}).entries;
    EXPECT_EQ(all.last().held, -Currency::fromWhole(15));

    // Her money balance is 0, so it is the unused hours alone that stop the deletion.
    m->findChild<QPushButton*>(QStringLiteral("cmdDeleteMember"))->click();
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("Member ZM00003 has 10:00 h of package hours unused.\nSettle them "
                             "before deleting him."));
    EXPECT_TRUE(accountStanding(db(), QStringLiteral("ZM00003")));
}
