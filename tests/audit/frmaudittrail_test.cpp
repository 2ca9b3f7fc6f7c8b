/*
 * Opens the audit trail screen on known rows and works it by keys, then checks the list, the
 * filters and the printed report. The fixture writes its rows first and opens the screen
 * afterwards through openAuditTrail, so the list already holds them when a test begins. Day and
 * kind together make up the screen's filter, which decides the list and also the heading and file
 * name of what is printed. Two tests stand apart from the fixture: one lays out a long detail
 * without a screen, the other goes through the main menu and its login.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "audit/auditreport.h"
#include "audit/frmaudittrail.h"
#include "data/audit.h"
#include "staff/authorization.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/loginfixture.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/testservices.h"

namespace {

// The test clock stands at 2026-12-22 10:00:00: two rows that morning, one the day before.
class AuditTrailScreen : public ::testing::Test
{
protected:
    // Rows are added before the screen opens so that its first listing includes them.
    void SetUp() override
    {
        fixtureSettings(t.database.db(), QStringLiteral("2"));
        const QDateTime today(QDate(2026, 12, 22), QTime(9, 0, 0));
        appendAudit(t.database.db(), today.addDays(-1), AuditAction::resetTables,
                    QStringLiteral("1 tables, 2 players"));
        appendAudit(t.database.db(), today, AuditAction::itemChanged,
                    QStringLiteral("CK Cola: price $2.00 -> $2.25"), QStringLiteral("boss"));
        appendAudit(t.database.db(), today.addSecs(600), AuditAction::loginFailed,
                    QStringLiteral("ID \"zz\" for Table Management: unknown employee ID"));
        // Registered before the screen opens on it and taken out again in TearDown, while both
        // owner and the tracker still exist.
        t.screens.registerScreen(&owner, [] {});
        openAuditTrail(t.services, &owner);
        // openAuditTrail hands nothing back here, so the screen is looked up as a child of owner.
        screen = owner.findChild<frmAuditTrail*>();
        ASSERT_NE(screen, nullptr);
        // Qt gives keyboard focus only inside an active window, so the hasFocus checks depend on
        // this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    }
    void TearDown() override { t.screens.unregisterScreen(&owner); }

    QTreeWidget* list() { return screen->findChild<QTreeWidget*>(QStringLiteral("lstAudit")); }
    QLineEdit* day() { return screen->findChild<QLineEdit*>(QStringLiteral("txtDay")); }
    QComboBox* kind() { return screen->findChild<QComboBox*>(QStringLiteral("cboKind")); }
    QString count() { return screen->findChild<QLabel*>(QStringLiteral("lblCount"))->text(); }
    // Texts of one column from top to bottom: 0 is when, 1 who, 2 the action and 3 the detail.
    QStringList column(int c)
    {
        QStringList texts;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            texts << list()->topLevelItem(i)->text(c);
        return texts;
    }

    // Declared before owner and so destroyed after it: the screen, a child of owner, goes while
    // the services it was opened with are still there.
    TestServices t;
    QWidget owner;
    // Belongs to owner, which deletes it as its child; the tests must not.
    frmAuditTrail* screen = nullptr;
};

TEST_F(AuditTrailScreen, OpensOnTodayNewestFirstWithWhenWhoActionAndDetail)
{
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Audit Trail"));
    EXPECT_EQ(day()->text(), QStringLiteral("12/22/2026"));
    EXPECT_EQ(kind()->currentText(), QStringLiteral("(every kind)"));
    // One more than the kinds themselves, for the "(every kind)" entry.
    EXPECT_EQ(kind()->count(), AuditAction::all().size() + 1);
    // 9:00 plus 600 seconds is 9:10, which comes first as the newer row. Yesterday's row is
    // missing because the day starts as today.
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("12/22/2026 9:10:00 AM"),
                                      QStringLiteral("12/22/2026 9:00:00 AM")}));
    EXPECT_EQ(column(1), (QStringList{QStringLiteral("Till 2"), QStringLiteral("boss")}));
    EXPECT_EQ(column(2), (QStringList{AuditAction::loginFailed, AuditAction::itemChanged}));
    EXPECT_EQ(column(3)[1], QStringLiteral("CK Cola: price $2.00 -> $2.25"));
    EXPECT_EQ(count(), QStringLiteral("2 entries"));
    EXPECT_TRUE(list()->hasFocus());
    // The chosen row's detail is shown whole below the list.
    auto* detail = screen->findChild<QLabel*>(QStringLiteral("lblDetail"));
    EXPECT_EQ(detail->text(), column(3)[0]);
    // Opening has already chosen the first row, so one Down reaches the second and the label must
    // follow.
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(detail->text(), QStringLiteral("CK Cola: price $2.00 -> $2.25"));
}

// Typed and chosen by keys: an emptied day is every day, a kind narrows it, a day that is no
// date is refused and the list stays as it was, Page Up and Down step the day.
TEST_F(AuditTrailScreen, TheDayAndTheKindFilterTheList)
{
    day()->setFocus();
    day()->clear();
    // Return applies the emptied day, which brings in yesterday's row as the third, and moves the
    // focus on to the kind.
    QTest::keyClick(day(), Qt::Key_Return);
    EXPECT_EQ(column(2).size(), 3);
    EXPECT_TRUE(kind()->hasFocus());

    kind()->setCurrentIndex(kind()->findText(AuditAction::resetTables));
    QTest::keyClick(kind(), Qt::Key_Return);
    EXPECT_EQ(column(2), QStringList{AuditAction::resetTables});
    EXPECT_EQ(screen->filter().action, AuditAction::resetTables);
    EXPECT_EQ(count(), QStringLiteral("1 entry"));

    QTest::keyClick(list(), Qt::Key_PageDown); // from today: the 23rd, nothing that kind
    EXPECT_EQ(screen->filter().day, QDate(2026, 12, 23));
    EXPECT_EQ(count(), QStringLiteral("Nothing recorded"));
    // The day goes from the 23rd back over the 22nd to the 21st. The chosen kind stays in force
    // all the while, so the reset row of the 21st is found again.
    QTest::keyClick(list(), Qt::Key_PageUp);
    QTest::keyClick(list(), Qt::Key_PageUp);
    EXPECT_EQ(day()->text(), QStringLiteral("12/21/2026"));
    EXPECT_EQ(column(2), QStringList{AuditAction::resetTables});

    day()->setFocus();
    day()->setText(QStringLiteral("13/45/2026"));
    // There is no month 13, so the filter must keep the 21st although the field shows the refused
    // text. Focus stays in the field for another try.
    QTest::keyClick(day(), Qt::Key_Return);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Data Error"));
    EXPECT_EQ(screen->filter().day, QDate(2026, 12, 21));
    EXPECT_EQ(column(2), QStringList{AuditAction::resetTables});
    EXPECT_TRUE(day()->hasFocus());
}

TEST_F(AuditTrailScreen, PrintsTheListAsShownOrWritesItAsAPdf)
{
    t.globals.businessHeader = QStringLiteral("Cue Club\n");
    QTest::keyClick(list(), Qt::Key_P);
    ASSERT_EQ(t.printer.count(), 1);
    // The heading repeats the filter and the number of entries, and the time printed is the test
    // clock's. After a blank line each row takes two lines, with the detail indented under its
    // when, who and action.
    EXPECT_EQ(t.printer.lastTexts(),
              (QStringList{QStringLiteral("Cue Club\n"), QStringLiteral("Audit Trail"),
                           QStringLiteral("Showing: 12/22/2026, every kind"),
                           QStringLiteral("Printed 12/22/2026 10:00:00 AM, 2 entries"),
                           QString(),
                           QStringLiteral("12/22/2026 9:10:00 AM   Till 2   Login Failed"),
                           QStringLiteral("    ID \"zz\" for Table Management: unknown "
                                          "employee ID"),
                           QStringLiteral("12/22/2026 9:00:00 AM   boss   Item Changed"),
                           QStringLiteral("    CK Cola: price $2.00 -> $2.25")}));
    EXPECT_EQ(t.dialogs.count(), 0);

    // With no printer installed the same command yields a PDF. The fake printer still receives the
    // job, so its count rises to 2, now with a path in the target.
    t.printer.setInstalled({});
    screen->findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
    ASSERT_EQ(t.printer.count(), 2);
    // The name carries the day being shown. Only the end is compared because the folder in front
    // belongs to the test database.
    EXPECT_TRUE(t.printer.targets.last().pdfPath.endsWith(
        QStringLiteral("/audit-trail-day-2026-12-22.pdf")));
    EXPECT_TRUE(t.dialogs.lastMessageText().startsWith(
        QStringLiteral("The audit trail was written to\n")));
}

TEST(AuditReport, ALongDetailIsBrokenAtBlanksToStayOnThePage)
{
    AuditRow row;
    row.at = QDateTime(QDate(2026, 12, 22), QTime(23, 5, 0));
    row.till = QStringLiteral("1");
    row.action = AuditAction::resetTables;
    // Builds 519 characters: nine pieces of 43 and three of 44. At 92 to a line that needs at
    // least six lines.
    for (int table = 1; table <= 12; ++table)
        row.detail += QStringLiteral("table %1: 4 players, $12.00 and $3.50 open; ").arg(table);
    const QList<PrintLine> lines = auditReportLines({row}, {}, QString(), row.at);
    EXPECT_EQ(lines[1].text, QStringLiteral("Showing: every day, every kind"));
    QString joined;
    for (qsizetype i = 4; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].text.size(), 92) << i;
        if (i > 4)
            joined += lines[i].text.trimmed() + u' ';
    }
    EXPECT_EQ(joined.trimmed(), row.detail.trimmed());
    EXPECT_EQ(lines[4].text, QStringLiteral("12/22/2026 11:05:00 PM   Till 1   Reset Tables"));
}

// From the main screen, behind the employeeManagement right.
TEST(AuditTrailMenu, OpensTheScreenForAnEmployeeWithTheRight)
{
    MainScreenFixture f(2);
    fixtureLoginEmployee(f.db(), QStringLiteral("boss"), QStringLiteral("pw"),
                         {Right::employeeManagement});
    BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("boss"), "pw"); });
    f.find<QAction>(QStringLiteral("mnuAuditTrail"))->trigger();
    ASSERT_TRUE(login.answered());
    auto* screen = f.main().findChild<frmAuditTrail*>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
}

} // namespace
