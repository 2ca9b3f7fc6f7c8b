#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/frmtimekeeping.h"
#include "staff/authorization.h"
#include "staff/frmemployee.h"
#include "tests/support/auditfixtures.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/employeefixtures.h"
#include "tests/support/testservices.h"
#include "ui/controlarray.h"

namespace {

using namespace EmpInfo;

// Types an employee into the screen as the operator would and stores it with "A&dd".
void addThroughScreen(frmEmployee& screen, const EmployeeEntry& e)
{
    // Starts a new entry first, so the same screen can take one employee after another.
    screen.findChild<QPushButton*>(QStringLiteral("cmdAddNewEmployee"))->click();
    for (int i = 1; i <= kCount; ++i) {
        auto* box = screen.findChild<QLineEdit*>(indexedName(QStringLiteral("txtEmpInfo"), i));
        // Fields count from 1 like their boxes, while rights count from 0: box 5 takes rights[4].
        QTest::keyClicks(box, e.fields[i]);
    }
    for (int i = 1; i <= kRightCount; ++i) {
        auto* box = screen.findChild<QCheckBox*>(indexedName(QStringLiteral("chkSecurity"), i));
        box->setChecked(e.rights[i - 1]);
    }
    auto* password = screen.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    QTest::keyClicks(password, e.fields.password);
    // Return in the password field stores the entry, so the password has to be typed last.
    QTest::keyClick(password, Qt::Key_Return);
}

TEST(EmployeeAccess, AStoredEmployeeHoldsExactlyTheRightsTicked)
{
    TestServices t;
    frmEmployee screen(t.services, nullptr);
    screen.show();
    const EmployeeRights patterns[] = {
        {false, false, false, false, false, false},
        {false, false, false, false, true, false},
        {true, true, false, true, false, true},
        {false, false, false, false, false, false, true},
        {true, true, true, true, true, true, true},
    };
    int n = 0;
    for (const EmployeeRights& rights : patterns) {
        const QString id = QStringLiteral("E%1").arg(++n);
        SCOPED_TRACE(id.toStdString());
        EmployeeEntry e = sampleEmployee(id, QStringLiteral(" Felt 9 "));
        e.rights = rights;
        addThroughScreen(screen, e);
        ASSERT_EQ(t.dialogs.count(), 0) << t.dialogs.lastMessageText().toStdString();

        const EmployeeCheck check(t.database.db());
        for (int box = 1; box <= kRightCount; ++box) {
            const qint16 ordinal = static_cast<qint16>(box + 2);
            const auto expected = rights[box - 1] ? EmployeeCheck::Outcome::Granted
                                                  : EmployeeCheck::Outcome::RightNotHeld;
            EXPECT_EQ(check.check(id.toLower(), QStringLiteral("Felt 9"), ordinal).outcome,
                      expected)
                << box;
        }
        EXPECT_EQ(check.check(id, QStringLiteral("felt 9"), Right::tableManagement).outcome,
                  EmployeeCheck::Outcome::IncorrectPassword);
    }

    // Clearing a right and storing again takes it away at the next check.
    screen.findChild<QPushButton*>(QStringLiteral("cmdEditEmployee"))->click();
    auto* toGet = screen.findChild<QLineEdit*>(QStringLiteral("txtEmployeeToGet"));
    QTest::keyClicks(toGet, QStringLiteral("E2"));
    QTest::keyClick(toGet, Qt::Key_Return);
    auto* tableManagement =
        screen.findChild<QCheckBox*>(indexedName(QStringLiteral("chkSecurity"), 5));
    ASSERT_TRUE(tableManagement->isChecked());
    tableManagement->setChecked(false);
    auto* password = screen.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    QTest::keyClicks(password, QStringLiteral("Felt 9"));
    QTest::keyClick(password, Qt::Key_Return);
    ASSERT_EQ(t.dialogs.count(), 0) << t.dialogs.lastMessageText().toStdString();
    EXPECT_EQ(EmployeeCheck(t.database.db())
                  .check(QStringLiteral("E2"), QStringLiteral("Felt 9"), Right::tableManagement)
                  .outcome,
              EmployeeCheck::Outcome::RightNotHeld);
}

TEST(EmployeeAccess, TheMenuCommandShowsTheOneEmployeeScreenAfterTheLogin)
{
    TestServices t;
    EmployeeEntry boss = sampleEmployee(QStringLiteral("BOSS"), QStringLiteral("rack"));
    boss.rights = {false, false, false, true, false, false};
    addEmployee(t.database.db(), anyStamp(), boss);
    EmployeeEntry clerk = sampleEmployee(QStringLiteral("CLERK"), QStringLiteral("rack"));
    clerk.rights = {true, true, true, false, true, true};
    addEmployee(t.database.db(), anyStamp(), clerk);

    frmTimeKeeping main(t.services);
    main.load(); // no till on file: the till prompt is left through its way out
    ASSERT_EQ(main.findChildren<frmEmployee*>().size(), 1);
    frmEmployee* screen = main.findChildren<frmEmployee*>().constFirst();
    EXPECT_FALSE(screen->isVisible());
    auto* command = main.findChild<QAction*>(QStringLiteral("mnuEmployee"));
    ASSERT_NE(command, nullptr);

    auto logIn = [&](const char* id) {
        BoxAnswerer answer([&](QWidget* box) {
            QTest::keyClicks(box->findChild<QLineEdit*>(QStringLiteral("txtUserName")),
                             QString::fromLatin1(id));
            auto* password = box->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
            QTest::keyClicks(password, QStringLiteral("rack"));
            QTest::keyClick(password, Qt::Key_Return);
        });
        command->trigger();
        EXPECT_TRUE(answer.answered());
    };

    logIn("CLERK");
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("You do not have access to this area."));

    logIn("boss");
    EXPECT_TRUE(screen->isVisible());
    screen->findChild<QPushButton*>(QStringLiteral("cmdEditEmployee"))->click();
    screen->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    EXPECT_FALSE(screen->isVisible());

    logIn("BOSS");
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(main.findChildren<frmEmployee*>().size(), 1);
    // Shown again, it is where it was left: choosing an employee to edit.
    EXPECT_TRUE(screen->findChild<QWidget*>(QStringLiteral("picChooseEmployee"))->isVisible());
}

} // namespace
