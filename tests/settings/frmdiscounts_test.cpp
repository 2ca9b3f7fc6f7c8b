// The discounts list of the settings screen, by keyboard: a discount typed and added shows in
// the list and is stored by Save; a bad one is refused with its reason and nothing is stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "sale/discounts.h"
#include "settings/frmdiscounts.h"
#include "tests/support/money.h"
#include "tests/support/testservices.h"

namespace {

class DiscountsScreen : public ::testing::Test
{
protected:
    DiscountsScreen()
    {
        m_screen = new frmDiscounts(t.services, nullptr, QStringLiteral("BOSS"));
        m_screen->load();
        m_screen->show();
        m_screen->activateWindow();
        [&] { ASSERT_TRUE(QTest::qWaitForWindowActive(m_screen, 2000)); }();
    }
    ~DiscountsScreen() override { delete m_screen; }

    template <typename T>
    T* find(const char* name)
    {
        return m_screen->findChild<T*>(QString::fromLatin1(name));
    }
    QWidget* focused() { return QApplication::focusWidget(); }
    // Types into the field with the focus and moves on with Enter.
    void enter(const QString& text)
    {
        if (auto* line = qobject_cast<QLineEdit*>(focused()))
            line->selectAll();
        QTest::keyClicks(focused(), text);
        QTest::keyClick(focused(), Qt::Key_Return);
    }

    TestServices t;
    frmDiscounts* m_screen = nullptr;
};

TEST_F(DiscountsScreen, ADiscountTypedByKeyboardIsListedAndStoredBySave)
{
    ASSERT_EQ(focused(), find<QLineEdit>("txtDiscountName"));
    enter(QStringLiteral("Happy hour"));
    ASSERT_EQ(focused(), find<QComboBox>("cboDiscountKind"));
    QTest::keyClick(focused(), Qt::Key_Return); // Percent
    enter(QStringLiteral("12.5"));
    ASSERT_EQ(focused(), find<QComboBox>("cboDiscountAppliesTo"));
    find<QComboBox>("cboDiscountAppliesTo")->setCurrentIndex(0); // table time
    QTest::keyClick(focused(), Qt::Key_Return);
    enter(QStringLiteral("5"));
    ASSERT_EQ(focused(), find<QPushButton>("cmdPutDiscount"));
    QTest::keyClick(focused(), Qt::Key_Return);

    auto* list = find<QTreeWidget>("lstDiscounts");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Happy hour"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("12.5 % of table time"));
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("$5.00"));

    // A second of the same name in other letter case changes the first; a percent over 100
    // is refused and leaves the list as it was.
    enter(QStringLiteral("HAPPY HOUR"));
    QTest::keyClick(focused(), Qt::Key_Return);
    enter(QStringLiteral("150"));
    find<QPushButton>("cmdPutDiscount")->click();
    EXPECT_TRUE(t.dialogs.lastMessageText().contains(QStringLiteral("at most 100 percent")));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("12.5 % of table time"));

    find<QPushButton>("cmdSaveDiscounts")->click();
    const QList<Discount> stored = readDiscounts(t.database.db());
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].percentHundredths, 1250);
    EXPECT_EQ(stored[0].scope, DiscountScope::TableTime);
    EXPECT_TRUE(stored[0].limited);
    EXPECT_EQ(stored[0].limit, money(5));
}

} // namespace
