// The packages of hours of the settings screen, by keyboard: a package typed and added shows
// in the list and is stored by Save; a bad one is refused with its reason, the focus on the
// field to mend, and nothing is stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "accounts/packages.h"
#include "settings/frmpackages.h"
#include "tests/support/money.h"
#include "tests/support/testservices.h"

namespace {

class PackagesScreen : public ::testing::Test
{
protected:
    PackagesScreen()
    {
        m_screen = new frmPackages(t.services, nullptr, QStringLiteral("BOSS"));
        m_screen->load();
        m_screen->show();
        m_screen->activateWindow();
        // The assertion contains a return statement that a constructor cannot have, hence the
        // lambda. The failure still counts as fatal, and googletest then leaves the test body out.
        [&] { ASSERT_TRUE(QTest::qWaitForWindowActive(m_screen, 2000)); }();
    }
    // The screen goes first: this body runs before the member t, whose services the screen was
    // given, is destroyed.
    ~PackagesScreen() override { delete m_screen; }

    template <typename T>
    T* find(const char* name)
    {
        return m_screen->findChild<T*>(QString::fromLatin1(name));
    }
    QWidget* focused() { return QApplication::focusWidget(); }
    void enter(const QString& text)
    {
        // Selecting first makes the typed text replace what the field holds. The field is looked
        // up anew at each call, so repeated calls walk along the focus order.
        if (auto* line = qobject_cast<QLineEdit*>(focused()))
            line->selectAll();
        QTest::keyClicks(focused(), text);
        QTest::keyClick(focused(), Qt::Key_Return);
    }
    // Fills the four fields in their focus order, starting at the name wherever the focus was. The
    // last Enter leaves the focus on the button that adds the package, so callers press Enter once
    // more to add it.
    void typePackage(const char* name, const char* hours, const char* price, const char* days)
    {
        find<QLineEdit>("txtPackageName")->setFocus();
        for (const char* text : {name, hours, price, days})
            enter(QString::fromUtf8(text));
    }

    TestServices t;
    frmPackages* m_screen = nullptr;
};

TEST_F(PackagesScreen, APackageTypedByKeyboardIsListedAndStoredBySave)
{
    ASSERT_EQ(focused(), find<QLineEdit>("txtPackageName"));
    enter(QStringLiteral("Ten Hours"));
    ASSERT_EQ(focused(), find<QLineEdit>("txtPackageHours"));
    enter(QStringLiteral("10"));
    enter(QStringLiteral("80"));
    enter(QStringLiteral("90"));
    ASSERT_EQ(focused(), find<QPushButton>("cmdPutPackage"));
    QTest::keyClick(focused(), Qt::Key_Return);

    auto* list = find<QTreeWidget>("lstPackages");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Ten Hours"));
    // Typed as plain hours, shown as hours and minutes: 10 becomes 10:00 h.
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("10:00 h"));
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("$80.00"));
    EXPECT_EQ(list->topLevelItem(0)->text(3), QStringLiteral("90"));
    EXPECT_EQ(focused(), find<QLineEdit>("txtPackageName"));

    // Chosen from the list it comes back into the fields as typed; changed under its name in
    // other letter case it stays one package.
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_EQ(find<QLineEdit>("txtPackageHours")->text(), QStringLiteral("10"));
    typePackage("TEN HOURS", "1:30", "12", "0");
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("1:30 h"));
    EXPECT_EQ(list->topLevelItem(0)->text(3), QStringLiteral("never expire"));
    EXPECT_TRUE(readPackages(t.database.db()).isEmpty()); // nothing stored before Save

    find<QPushButton>("cmdSavePackages")->click();
    const QList<HoursPackage> stored = readPackages(t.database.db());
    ASSERT_EQ(stored.size(), 1);
    // The later spelling of the name wins.
    EXPECT_EQ(stored[0].name, QStringLiteral("TEN HOURS"));
    // 1:30 is one hour and a half: 3600 + 1800 = 5400 seconds.
    EXPECT_EQ(stored[0].seconds, 5400);
    EXPECT_EQ(stored[0].price, money(12));
    EXPECT_EQ(stored[0].daysValid, 0);
}

TEST_F(PackagesScreen, BadInputIsRefusedWithItsReasonAtTheFieldAndNothingIsListed)
{
    // What is typed, the field that must get the focus, and a piece of the message it must bring.
    struct Case
    {
        const char* hours;
        const char* price;
        const char* days;
        const char* field;
        const char* says;
    };
    // Each case spoils one field and leaves the others good, so the message and the focus can only
    // come from that one.
    const Case cases[] = {
        {"ten", "80", "90", "txtPackageHours", "whole minutes"},
        {"10", "-5", "90", "txtPackagePrice", "price"},
        {"10", "80", "forever", "txtPackageDays", "whole number"},
    };
    for (const Case& c : cases) {
        // The same screen serves all cases: typing replaces whatever the refused case before left
        // in the fields.
        typePackage("Ten Hours", c.hours, c.price, c.days);
        QTest::keyClick(focused(), Qt::Key_Return);
        EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Packages of Hours"));
        EXPECT_TRUE(t.dialogs.lastMessageText().contains(QString::fromLatin1(c.says)))
            << c.field << ": " << t.dialogs.lastMessageText().toStdString();
        EXPECT_EQ(focused(), find<QLineEdit>(c.field));
        EXPECT_EQ(find<QTreeWidget>("lstPackages")->topLevelItemCount(), 0);
    }
    // The last refused input still stands in the fields here; Save stores the list, which is
    // empty, and not the fields.
    find<QPushButton>("cmdSavePackages")->click();
    EXPECT_TRUE(readPackages(t.database.db()).isEmpty());
}

} // namespace
