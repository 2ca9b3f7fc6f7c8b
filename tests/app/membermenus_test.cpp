/*
 * Drives menu commands of a loaded main screen and checks which screens exist as its children
 * afterwards. The fixture seeds a till, settings and one employee, builds and loads the screen,
 * then hands it to the services. Commands that ask for a login are answered by a BoxAnswerer that
 * types the credentials, so it has to exist before the command is triggered. The employee's single
 * right decides the rest: inventory opens, member management is refused.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "app/frmtimekeeping.h"
#include "sale/frminventory.h"
#include "staff/authorization.h"
#include "staff/frmaddmember.h"
#include "staff/frmmemberlist.h"
#include "staff/frmmembermanagement.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/loginfixture.h"
#include "tests/support/testservices.h"

namespace {

class MemberAndInventoryMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fixtureTill(t.database.db(), QStringLiteral("1"));
        fixtureSettings(t.database.db(), QStringLiteral("1"));
        // changeInventory is the one right given, so the same login passes for mnuInventory and is
        // refused for mnuMember.
        fixtureLoginEmployee(t.database.db(), QStringLiteral("ab12"), QStringLiteral("pw"),
                             {Right::changeInventory});
        main = std::make_unique<frmTimeKeeping>(t.services);
        ASSERT_TRUE(main->load());
        t.services.main = main.get();
    }
    // t still exists here, so the screen goes away while the services it was built on are alive.
    void TearDown() override { main.reset(); }

    void trigger(const char* name)
    {
        main->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    }
    // Logs in as ab12 in the dialog the next command opens.
    static std::unique_ptr<BoxAnswerer> logIn()
    {
        return std::make_unique<BoxAnswerer>([](QWidget* box) {
            auto* id = box->findChild<QLineEdit*>(QStringLiteral("txtUserName"));
            auto* pw = box->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
            QTest::keyClicks(id, QStringLiteral("ab12"));
            QTest::keyClick(id, Qt::Key_Down);
            QCoreApplication::processEvents();
            QTest::keyClicks(pw, QStringLiteral("pw"));
            QTest::keyClick(pw, Qt::Key_Return);
        });
    }

    TestServices t;
    std::unique_ptr<frmTimeKeeping> main;
};

TEST_F(MemberAndInventoryMenus, AddMemberAndLookupNeedNoRight)
{
    trigger("mnuAddMember");
    auto* add = main->findChild<frmAddMember*>();
    ASSERT_NE(add, nullptr);
    // The main screen proposes the number from the member table.
    EXPECT_EQ(add->findChild<QLineEdit*>(QStringLiteral("txtMemberInfo(12)"))->text(),
              QStringLiteral("00001"));
    trigger("mnuLookup");
    EXPECT_NE(main->findChild<frmMemberList*>(), nullptr);
}

TEST_F(MemberAndInventoryMenus, InventoryOpensAfterTheRightIsGranted)
{
    auto answer = logIn();
    trigger("mnuInventory");
    EXPECT_TRUE(answer->answered());
    QPointer<frmInventory> inventory = main->findChild<frmInventory*>();
    ASSERT_FALSE(inventory.isNull());

    // The window system may hand the main screen its activation back for the login dialog
    // going away before it activates the new screen: that is no move away from the inventory.
    t.screens.activate(main.get());
    t.screens.activate(inventory);
    // A deletion put off with deleteLater happens only when its event is delivered. Delivering it
    // here means the pointer still being set proves that activating the inventory did not close
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(inventory.isNull());
    t.screens.activate(main.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(inventory.isNull());
}

TEST_F(MemberAndInventoryMenus, MemberManagementStaysClosedWithoutTheRight)
{
    auto answer = logIn();
    trigger("mnuMember");
    EXPECT_TRUE(answer->answered());
    // The login was answered, so the absent screen comes from the right ab12 does not hold, as the
    // message title confirms.
    EXPECT_EQ(main->findChild<frmMemberManagement*>(), nullptr);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Access Denied"));
}

} // namespace
