// The reports screen by keys: today's day report first, the report and period chosen and
// typed, a wrong day refused, the period stepped, printing (or a PDF) and the CSV file.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "reports/frmreports.h"
#include "staff/authorization.h"
#include "tests/reports/historyfixture.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/loginfixture.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/testservices.h"

namespace {

// The test clock stands at 2026-12-22 10:00:00 (a Tuesday): a sale that morning and one on
// the 1st of the month.
class ReportsScreen : public ::testing::Test
{
protected:
    // The item, the sales and the PDF folder are in place before openReports, because the screen
    // shows a report as soon as it opens.
    void SetUp() override
    {
        Database& db = t.database.db();
        fixtureSettings(db, QStringLiteral("1"));
        // A cola costs 1.25, so the line of two in each sale below comes to 2.50. The tests expect
        // 2 and $2.50 for today, 4 and $5.00 for December.
        fixtureItem(db, QStringLiteral("C1"), QStringLiteral("Cola"), Currency::fromCents(125));
        for (const char* when : {"2026-12-22 09:30:00", "2026-12-01 21:00:00"}) {
            FixtureSale s;
            s.at = QString::fromLatin1(when);
            s.lines << FixtureLine{QStringLiteral("C1"), 2, Currency::fromCents(250)};
            s.cash = s.total();
            writeFixtureSale(db, s);
        }
        // Inside the test database's own folder, so that exported files do not land among the
        // user's.
        t.globals.pdfFolder = t.database.folder() + QStringLiteral("/out");
        t.screens.registerScreen(&owner, [] {});
        openReports(t.services, &owner);
        // The screen is found as a child of owner, which therefore deletes it; the pointer kept
        // here must not be deleted.
        screen = owner.findChild<frmReports*>();
        ASSERT_NE(screen, nullptr);
        // hasFocus() is true only in the active window, so the focus checks in the tests would
        // fail before this point.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    }
    // Runs before the members are destroyed. As owner is declared after t it goes first, and
    // without this call the registration would outlive the widget.
    void TearDown() override { t.screens.unregisterScreen(&owner); }

    // Looks by object name and type among the screen's children and gives null when either does
    // not match.
    template <class W>
    W* find(const char* name)
    {
        return screen->findChild<W*>(QString::fromLatin1(name));
    }
    QTreeWidget* list() { return find<QTreeWidget>("lstReport"); }
    // Rows and columns count from 0, and the row must exist, since the item is used without a
    // check.
    QString cell(int row, int column) { return list()->topLevelItem(row)->text(column); }

    TestServices t;
    QWidget owner;
    frmReports* screen = nullptr;
};

TEST_F(ReportsScreen, OpensOnTodaysDayReport)
{
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Reports"));
    EXPECT_EQ(find<QComboBox>("cboReport")->currentText(), QStringLiteral("Day Report"));
    EXPECT_EQ(find<QComboBox>("cboPeriod")->currentText(), QStringLiteral("Day"));
    EXPECT_EQ(find<QLineEdit>("txtFrom")->text(), QStringLiteral("12/22/2026"));
    // A day needs a single date, so the second field is disabled until From - to is chosen.
    EXPECT_FALSE(find<QLineEdit>("txtTo")->isEnabled());
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_EQ(cell(0, 0), QStringLiteral("Sales"));
    // The sale of the 1st is in the database too. A count of 1 shows that the report keeps to the
    // clock's day.
    EXPECT_EQ(cell(0, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("$2.50"));
}

TEST_F(ReportsScreen, TheReportAndThePeriodAreChosenByKeys)
{
    auto* report = find<QComboBox>("cboReport");
    auto* period = find<QComboBox>("cboPeriod");
    auto* from = find<QLineEdit>("txtFrom");
    auto* to = find<QLineEdit>("txtTo");
    QTest::keyClick(list(), Qt::Key_Up); // from the first row up to the fields
    ASSERT_TRUE(report->hasFocus());
    // Return leads from the report to the period, then to the first date, and from there shows the
    // report and gives the focus back to the list.
    report->setCurrentIndex(1);
    QTest::keyClick(report, Qt::Key_Return);
    ASSERT_TRUE(period->hasFocus());
    period->setCurrentIndex(2); // the month
    QTest::keyClick(period, Qt::Key_Return);
    ASSERT_TRUE(from->hasFocus());
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_EQ(screen->shown().kind, ReportKind::SalesByItem);
    EXPECT_EQ(screen->shown().period,
              ReportPeriod::range(QDate(2026, 12, 1), QDate(2026, 12, 31)));
    // The month takes in both sales: 2 + 2 colas and 2.50 + 2.50.
    EXPECT_EQ(cell(0, 1), QStringLiteral("Cola"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("4"));
    EXPECT_EQ(cell(0, 5), QStringLiteral("$5.00"));

    // Page Up goes back by the kind of period shown, here a whole month, so the first day moves
    // from December 1 to November 1.
    QTest::keyClick(list(), Qt::Key_PageUp); // November: nothing sold
    EXPECT_EQ(screen->shown().period.first, QDate(2026, 11, 1));
    EXPECT_TRUE(find<QLabel>("lblNotes")->text().contains(
        QStringLiteral("Nothing was sold in the period.")));

    // From - to: a last day before the first is refused and nothing changes.
    period->setCurrentIndex(3);
    EXPECT_TRUE(to->isEnabled());
    from->setFocus();
    from->setText(QStringLiteral("12/20/2026"));
    QTest::keyClick(from, Qt::Key_Return);
    ASSERT_TRUE(to->hasFocus());
    to->setText(QStringLiteral("12/19/2026"));
    QTest::keyClick(to, Qt::Key_Return);
    // The refusal leaves November on the screen and the focus in the field to be corrected, so
    // typing a new last day and pressing Return is enough to go on.
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Data Error"));
    EXPECT_EQ(screen->shown().period.first, QDate(2026, 11, 1));
    EXPECT_TRUE(to->hasFocus());
    to->setText(QStringLiteral("12/22/2026"));
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_EQ(screen->shown().period,
              ReportPeriod::range(QDate(2026, 12, 20), QDate(2026, 12, 22)));

    from->setFocus();
    // 13/45 is no date. After Return in both fields the message appears and the focus is back in
    // the first one, where the mistake is.
    from->setText(QStringLiteral("13/45/2026"));
    QTest::keyClick(from, Qt::Key_Return);
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("Please enter the day as month/day/year."));
    EXPECT_TRUE(from->hasFocus());
}

// Choosing another report or period in its box shows it at once: the figures under a
// caption are always that caption's.
TEST_F(ReportsScreen, AReportOrPeriodChosenIsShownAtOnce)
{
    auto* report = find<QComboBox>("cboReport");
    auto* period = find<QComboBox>("cboPeriod");
    QTest::keyClick(list(), Qt::Key_Up);
    ASSERT_TRUE(report->hasFocus());
    // The arrow key alone changes the report. No Return follows before the checks, unlike in the
    // test above.
    QTest::keyClick(report, Qt::Key_Down);
    EXPECT_EQ(report->currentText(), QStringLiteral("Sales by Item and Group"));
    EXPECT_EQ(screen->shown().kind, ReportKind::SalesByItem);
    EXPECT_EQ(cell(0, 1), QStringLiteral("Cola"));
    // The period is still today, so just the two colas of the morning count.
    EXPECT_EQ(cell(0, 4), QStringLiteral("2")); // today's sale only
    EXPECT_TRUE(find<QLabel>("lblNotes")->text().startsWith(report->currentText()));

    QTest::keyClick(report, Qt::Key_Return);
    ASSERT_TRUE(period->hasFocus());
    // Two steps from Day pass the week and reach the month. The report chosen before must survive
    // the change of period, and the first date is rewritten to the start of the month.
    QTest::keyClick(period, Qt::Key_Down); // the week
    QTest::keyClick(period, Qt::Key_Down); // the month
    EXPECT_EQ(screen->shown().kind, ReportKind::SalesByItem);
    EXPECT_EQ(screen->shown().period, ReportPeriod::range(QDate(2026, 12, 1), QDate(2026, 12, 31)));
    EXPECT_EQ(cell(0, 4), QStringLiteral("4"));
    EXPECT_EQ(find<QLineEdit>("txtFrom")->text(), QStringLiteral("12/01/2026"));
}

TEST_F(ReportsScreen, PrintsWithItsChartsOrWritesAPdfAndExportsCsv)
{
    // Index 3 is the peak hours report. Return in the date field then shows it for today.
    find<QComboBox>("cboReport")->setCurrentIndex(3); // peak hours
    auto* from = find<QLineEdit>("txtFrom");
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Return);
    ASSERT_EQ(screen->shown().kind, ReportKind::PeakHours);
    EXPECT_TRUE(find<QWidget>("chtReport")->isVisible());

    QTest::keyClick(list(), Qt::Key_P);
    ASSERT_EQ(t.printer.count(), 1);
    // A printed line may carry a picture instead of being text alone. The two lines with one are
    // the report's charts.
    int pictures = 0;
    for (const PrintLine& line : t.printer.documents.last())
        pictures += line.picture.isNull() ? 0 : 1;
    EXPECT_EQ(pictures, 2);
    EXPECT_EQ(t.printer.lastTexts().value(0), QStringLiteral("Peak Hours"));
    // With a printer installed the report is printed without any question or message.
    EXPECT_EQ(t.dialogs.count(), 0);

    // With no printer installed the same command writes a PDF. It still goes through the printer
    // object, so the count rises to 2 and the last target holds the path.
    t.printer.setInstalled({});
    find<QAction>("mnuPrint")->trigger();
    ASSERT_EQ(t.printer.count(), 2);
    EXPECT_TRUE(t.printer.targets.last().pdfPath.endsWith(
        QStringLiteral("/report-peak-hours-2026-12-22.pdf")));
    EXPECT_TRUE(t.dialogs.lastMessageText().startsWith(QStringLiteral("The report was written to\n")));

    QTest::keyClick(list(), Qt::Key_E);
    // The CSV file is named after the report and the day, without the "report-" that the PDF's
    // name starts with. This file is looked for on the disk, while for the PDF the test checks the
    // path handed over.
    const QString path = t.globals.pdfFolder + QStringLiteral("/peak-hours-2026-12-22.csv");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(t.dialogs.lastMessageText().endsWith(QStringLiteral("peak-hours-2026-12-22.csv")));
}

// From the main screen, behind the settings right.
TEST(ReportsMenu, OpensTheScreenForAnEmployeeWithTheRight)
{
    MainScreenFixture f(2);
    fixtureLoginEmployee(f.db(), QStringLiteral("boss"), QStringLiteral("pw"), {Right::settings});
    // Prepared before the menu is triggered, because the login box comes up while trigger() is
    // still running.
    BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("boss"), "pw"); });
    f.find<QAction>(QStringLiteral("mnuReports"))->trigger();
    ASSERT_TRUE(login.answered());
    // The screen is looked for under the main screen, its parent, and exists once the login has
    // been accepted.
    auto* screen = f.main().findChild<frmReports*>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
}

} // namespace
