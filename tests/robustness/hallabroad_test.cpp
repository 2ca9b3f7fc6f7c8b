/*
 * Checks that typed, stored, shown and printed amounts agree when the decimal mark is a comma,
 * with both tests run once for each Hall value. The first test seeds a new file from validated
 * answers. The second drives the real windows over a fixture database, and each stage leaves
 * figures for the next: the tab feeds the sale, the sale fills the till, the count-down closes it
 * and the report covers the day. The workstation locale and hall format outlive a single test, so
 * HallAbroad resets both when it is destroyed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "app/firststart.h"
#include "core/settings.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/typedtext.h"
#include "reports/csvfile.h"
#include "reports/reportrun.h"
#include "sale/receipt.h"
#include "till/frmtillcountdown.h"
#include "till/frmtillmanagement.h"
#include "tests/support/csvparser.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/saledriver.h"
#include "tests/support/salefixtures.h"
#include "tests/support/statusfixtures.h"
#include "tests/support/testdb.h"
#include "floor/signinpanel.h"
#include "ui/maskedfield.h"
#include "ui/moneytext.h"

// The evening of a hall in Germany and in France, every amount typed with a comma: the first
// start, a sign-in with a cost alarm, a tab, a sale paid by check and cash, the count-down
// and the day's report, checked in the stored rows, on the receipt and on the till report.
namespace {

// Gives the first column of the first row. Without a row it gives an invalid QVariant, which
// converts to 0, so a missing row fails a comparison with a non-zero amount.
QVariant valueOf(Database& db, const char* sql)
{
    QSqlQuery q = db.read(QString::fromLatin1(sql));
    return q.next() ? q.value(0) : QVariant();
}

// One run of the suite: the locale to work in and the texts expected on paper, written out by hand
// so that they do not depend on the formatting under test.
struct Hall
{
    QLocale locale;
    const char* date;   // 12/24/2026 in the hall's format
    const char* closed; // the moment of the count-down as the till report writes it
};

class HallAbroad : public ::testing::TestWithParam<Hall>
{
protected:
    HallAbroad() { overrideWorkstationLocale(GetParam().locale); }
    ~HallAbroad() override
    {
        // Both settings are set through free functions, not held by the fixture, so without this
        // reset the next test in the same process would start with this hall's comma and currency.
        overrideWorkstationLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        setHallFormat(HallFormat());
    }
    // Makes the window the active one itself, not only by way of its owner.
    static void activate(QWidget* window)
    {
        window->activateWindow();
        // Activation can arrive late or not at all from the window system. After waiting up to 500
        // ms the window is made active through Qt, because the typed keys go to the focus widget
        // of the active window.
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 500))
            QApplication::setActiveWindow(window);
        ASSERT_EQ(QApplication::activeWindow(), window);
    }
    // Builds the expected text with a no-break space (U+00A0) before the sign, so "4,00" matches
    // only output that uses that same character. An ordinary space would not compare equal.
    static QString euros(const char* amount)
    {
        return QString::fromUtf8(amount) + QChar(0x00A0) + QStringLiteral("€");
    }
};

TEST_P(HallAbroad, TheFirstStartTakesTheHallsWayAndItsCommaAmounts)
{
    FirstStartAnswers a;
    a.businessName = QStringLiteral("Queue");
    a.hasTax = true;
    a.taxRate = QStringLiteral("19,5");
    a.tillNumber = QStringLiteral("1");
    a.startingCash = QStringLiteral("150,00");
    a.employeeId = QStringLiteral("BOSS");
    a.firstName = QStringLiteral("Ann");
    a.lastName = QStringLiteral("Lee");
    a.password = a.passwordAgain = QStringLiteral("secret1");
    a.starterTables = 2;
    a.hourlyRate = QStringLiteral("8,50");
    const HallFormat proposed = HallFormat::fromLocale(GetParam().locale);
    a.format = {proposed.currencyCode, proposed.currencySymbol, proposed};
    ASSERT_EQ(validateFirstStart(a), QString());
    QTemporaryDir dir;
    auto created = Database::create(dir.filePath(QStringLiteral("tavoro.mdb")), [&](Database& db) {
        seedNewDatabase(db, a, QSizeF(14400, 9000));
    });
    ASSERT_NE(created, nullptr);

    Database& db = *created;
    // Money is stored as whole ten-thousandths: 150,00 becomes 150 x 10000 = 1500000, and the rate
    // 8,50 below becomes 85000. The tax rate is a plain number, 19.5.
    EXPECT_EQ(valueOf(db, ("SELECT startingCash FROM tblTill")).toLongLong(),
              1500000);
    EXPECT_EQ(valueOf(db, ("SELECT rate2 FROM tblPoolTableSettings "
                                       "WHERE tableNo = 1")).toLongLong(),
              85000);
    EXPECT_DOUBLE_EQ(valueOf(db, ("SELECT taxRate FROM tblSettings")).toDouble(),
                     19.5);
    EXPECT_EQ(readHallFormat(db), proposed);

    // "1.234,50" is no amount in a hall that writes a comma: refused, never 1.234.
    a.startingCash = QStringLiteral("1.234,50");
    QString field;
    // Only the starting cash has changed since the answers passed validation, so the refusal must
    // come from it, and the reported field name confirms that.
    EXPECT_FALSE(validateFirstStart(a, &field).isEmpty());
    EXPECT_EQ(field, QStringLiteral("txtStartingCash"));
}

TEST_P(HallAbroad, TheEveningOfOneTable)
{
    MainScreenFixture f{10};
    Database& db = f.db();
    fixtureTill(db, QStringLiteral("2"));
    fixtureRates(db, 7, {10.0, 8.0});
    fixtureItem(db, QStringLiteral("CK"), QStringLiteral("Cola"), money(2.00), 10);
    fixtureItem(db, QStringLiteral("BR"), QStringLiteral("Beer"), money(3.50), 5);
    {
        // The hall's format goes into the settings row before the workstation turns American. From
        // then on the comma can only be accepted because loadSettings took the format from the
        // file.
        RecordSet row = RecordSet::onTable(db, QStringLiteral("tblSettings"));
        row.edit();
        storeHallFormat(row, HallFormat::fromLocale(GetParam().locale));
        row.update();
    }
    // Another desktop account, in the US, opens the same file: the hall's money all the same.
    overrideWorkstationLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    loadSettings(db, f.t.globals);

    f.type(QStringLiteral("7\n2"));
    ASSERT_TRUE(f.main().signIn().playerPanelVisible());
    f.type(QStringLiteral("\n\nA\n4,50\nY"));
    f.type(QStringLiteral("Y"));
    ASSERT_TRUE(f.main().isIdle());
    // Reads the alarm back from the stored table, so a 4,50 cut off at the comma or read as 450
    // would show here.
    EXPECT_EQ(storedTable(db, 7).costAlarm, money(4.50));

    // A tab: two colas left open on player 1.
    f.type(QStringLiteral("\n"));
    SaleDriver sale;
    ASSERT_TRUE(sale.attach());
    sale.sell({{"CK", "2"}});
    sale.key(Qt::Key_Escape);
    sale.key(Qt::Key_C);
    // The 7 is the table and the 1 the player who keeps the tab. The stored open order must then
    // be 2 x 2,00 = 4,00.
    sale.type(QStringLiteral("7"));
    sale.key(Qt::Key_Return);
    sale.type(QStringLiteral("1"));
    sale.key(Qt::Key_Return);
    sale.key(Qt::Key_Y);
    ASSERT_TRUE(sale.closed());
    EXPECT_EQ(openOrderCostOf(db, 7, 1), money(4));

    // Half an hour passes in steps of a minute, with the summary rebuilt at each. At 8,00 an hour
    // the table time comes to 4,00.
    for (int m = 0; m < 30; ++m) {
        f.t.clock.advanceSeconds(60);
        f.main().buildSummary();
    }
    f.main().showTableStatus(7);
    f.type(QStringLiteral("T"));
    // The sale window opened for the tab has closed, so the driver has to attach to the new one
    // before it can read the bag.
    ASSERT_TRUE(sale.attach());
    EXPECT_EQ(sale.bag(), (QStringList{QStringLiteral("Cola x 2 = ") + euros("4,00"),
                                       QStringLiteral("Table 7 Table Time = ") + euros("4,00")}));
    sale.sell({{"BR", "1"}});
    // Tab 4,00 + table time 4,00 + beer 3,50 = 11,50.
    EXPECT_EQ(sale.text("txtSubTotal"), euros("11,50"));
    sale.toPayment();
    // A second decimal mark empties the box as it is typed: "1.234," is never 1.234.
    auto* paid = sale.control<QLineEdit>("txtAmountPaid");
    ASSERT_NE(paid, nullptr);
    paid->setFocus();
    QTest::keyClicks(paid, QStringLiteral("1.234,"));
    EXPECT_EQ(paid->text(), QString());
    // The check covers part of the total: 11,50 - 5,25 leaves 6,25. Cash of 20,5, typed with a
    // single decimal, then gives 20,50 - 6,25 = 14,25 change.
    sale.pay(QStringLiteral("Check"), QStringLiteral("5,25"));
    EXPECT_EQ(sale.text("txtNewTotal"), euros("6,25"));
    sale.pay(QStringLiteral("Cash"), QStringLiteral("20,5"));
    EXPECT_EQ(sale.text("txtChange"), euros("14,25"));
    ASSERT_TRUE(sale.isShown("lblCorrect"));
    sale.key(Qt::Key_Y);
    ASSERT_TRUE(sale.closed());

    // The till keeps the cash net of change, 20,50 - 14,25 = 6,25, while the posted sale further
    // down keeps the full 20,50 and the change separately.
    EXPECT_EQ(tillCash(db, QStringLiteral("1")), money(6.25));
    EXPECT_EQ(tillCheck(db, QStringLiteral("1")), money(5.25));
    // The highest transactionID is the sale just posted, so this must run before anything else is
    // sold.
    const qint64 id = valueOf(db, ("SELECT MAX(transactionID) FROM tblTransaction"))
                          .toLongLong();
    const std::optional<PostedSaleRecord> posted = loadPostedSale(db, id);
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->paid[PaymentMethod::Check], money(5.25));
    EXPECT_EQ(posted->paid[PaymentMethod::Cash], money(20.50));
    EXPECT_EQ(posted->change, money(14.25));
    QStringList receipt;
    for (const PrintLine& line : receiptLines(f.t.globals.businessHeader, *posted, false))
        receipt << line.text;
    const QString paper = receipt.join(u'\n');
    EXPECT_TRUE(paper.contains(euros("11,50"))) << paper.toStdString();
    EXPECT_TRUE(paper.contains(euros("14,25"))) << paper.toStdString();
    EXPECT_TRUE(paper.contains(QString::fromLatin1(GetParam().date))) << paper.toStdString();
    // The workstation is still set to the US here, so a dollar sign or a PM on the receipt would
    // mean that its locale had leaked into the hall's paper.
    EXPECT_FALSE(paper.contains(u'$')) << paper.toStdString();
    EXPECT_FALSE(paper.contains(QStringLiteral(" PM"))) << paper.toStdString();

    // The count-down: the checks counted as typed with a comma.
    activate(f.screen.get());
    f.find<QAction>(QStringLiteral("mnuTillManagement"))->trigger();
    auto* tills = f.main().findChild<frmTillManagement*>();
    ASSERT_NE(tills, nullptr);
    f.t.screens.activate(tills);
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    f.t.dialogs.answerInput(QStringLiteral("2"));
    tills->findChild<QPushButton*>(QStringLiteral("cmdSignOut"))->click();
    tills->findChild<QPushButton*>(QStringLiteral("cmdCountDown"))->click();
    frmTillCountDown& count = tills->countDown();
    ASSERT_TRUE(count.isVisible());
    activate(&count);
    // Types into whatever has the focus and ends with Return, so the sequence below works only if
    // the count-down itself moves the focus on after each entry. A failed assertion leaves only
    // this lambda, not the test.
    const auto typeInto = [](const QString& text) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Return);
    };
    typeInto(QStringLiteral("1"));
    ASSERT_EQ(count.phase(), frmTillCountDown::Phase::Counting);
    // The hall's own notes and coins: 100 50 20 10 5 2 1 0,50 0,20 0,10 0,05 0,02 0,01.
    EXPECT_EQ(count.findChild<QLabel*>(QStringLiteral("lblAmount(9)"))->text(), euros("0,10"));
    // One quantity for each note or coin in the order listed above: one 5, one 1, one 0,20 and one
    // 0,05 make 6,25, the cash in the till. Adding or moving a denomination shifts every later
    // quantity.
    for (const char* q : {"0", "0", "0", "0", "1", "0", "1", "0", "1", "0", "1", "0", "0"})
        typeInto(QString::fromLatin1(q));
    typeInto(QStringLiteral("5,25"));
    // An empty entry, just Return, must also be accepted before the count-down asks for
    // confirmation.
    typeInto(QString());
    ASSERT_EQ(count.phase(), frmTillCountDown::Phase::Confirming);
    QTest::keyClick(&count, Qt::Key_Y);
    ASSERT_EQ(f.t.printer.count(), 1);
    const QStringList page = f.t.printer.lastTexts();
    EXPECT_TRUE(page.contains(QStringLiteral("Total Cash = ") + euros("6,25") + u'\n'))
        << page.join(u'|').toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Total Checks = ") + euros("5,25")))
        << page.join(u'|').toStdString();
    // Cash of 6,25 and checks of 5,25 match what the sale put into the till, so nothing is over or
    // short.
    EXPECT_TRUE(page.contains(QStringLiteral("Variance = ") + euros("0,00") + u'\n'));
    EXPECT_TRUE(page.contains(euros("0,20") + QStringLiteral(" x 1= ") + euros("0,20")))
        << page.join(u'|').toStdString();
    EXPECT_EQ(page.constLast(), QStringLiteral("Date Closed = ") + QString::fromLatin1(GetParam().closed));
    EXPECT_EQ(valueOf(db, ("SELECT checkCounted FROM tblClosedTill")).toLongLong(),
              52500);

    // The day's report, as the hall's spreadsheet reads it.
    const QDate today = f.t.clock.now().date();
    const ReportResult day = runReport(db, ReportKind::Day,
                                       ReportPeriod::around(ReportPeriod::Kind::Day, today), today);
    QStringList fields;
    // The separator is a semicolon because the comma is the decimal mark. Split at commas, 11,50
    // would fall apart into 11 and 50 and the search below would miss it.
    for (const QStringList& record : parseCsv(csvOf(day.table), u';'))
        fields << record;
    EXPECT_TRUE(fields.contains(QStringLiteral("11,50"))) << fields.join(u'|').toStdString();
}

// Both halls use the euro and the comma but write dates differently, with dots in Germany and
// slashes in France, so a date format fixed in the code would fail in one of them.
INSTANTIATE_TEST_SUITE_P(
    Halls, HallAbroad,
    ::testing::Values(Hall{QLocale(QLocale::German, QLocale::Germany), "22.12.2026",
                           "22.12.2026 10:30:00"},
                      Hall{QLocale(QLocale::French, QLocale::France), "22/12/2026",
                           "22/12/2026 10:30:00"}));

} // namespace
