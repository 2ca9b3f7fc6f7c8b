/*
 * Triggers each listed menu command of the main screen and checks that the login dialog it opens
 * asks for the right beside it in the table, then backs out with Escape.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "app/frmtimekeeping.h"
#include "staff/authorization.h"
#include "staff/frmlogin.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/testservices.h"

namespace {

TEST(ProtectedMenuCommands, AskForTheLoginWithTheirRight)
{
    const struct
    {
        const char* action;
        qint16 right;
    } cases[] = {
        {"mnuEmployee", Right::employeeManagement},
        {"mnuMember", Right::memberManagement},
        {"mnuInventory", Right::changeInventory},
        {"mnuSettings", Right::settings},
        {"mnuAuditTrail", Right::employeeManagement},
        {"mnuReports", Right::settings},
        {"mnuRatePeriods", Right::tableManagement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // A fresh screen and services for every row, so nothing from one command carries into the
        // next.
        TestServices t;
        frmTimeKeeping screen(t.services);
        // Written inside the answerer, so it stays -1 when no dialog is answered.
        qint16 askedFor = -1;
        BoxAnswerer answer([&](QWidget* box) {
            EXPECT_EQ(box->objectName(), "frmLogin");
            askedFor = static_cast<frmLogin*>(box)->right();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        auto* action = screen.findChild<QAction*>(QString::fromLatin1(c.action));
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(askedFor, c.right);
    }
}

} // namespace
