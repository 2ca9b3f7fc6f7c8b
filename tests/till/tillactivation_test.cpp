/*
 * Covers behaviour that depends on real focus and window activation, which arrive through the
 * event loop some time after the call that causes them. The tests therefore wait for a condition
 * before they go on. One follows the sales figure across a visit to the count-down window, the
 * other types into a quantity field right after a mouse click.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "till/frmtillcountdown.h"
#include "till/frmtillmanagement.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testservices.h"
#include "ui/controlarray.h"

// These go through real window activation, as the operator moving between windows does.
class TillActivation : public ::testing::Test
{
protected:
    TillActivation()
    {
        fixtureTill(t.database.db(), QStringLiteral("1"));
        fixtureTill(t.database.db(), QStringLiteral("2"));
        t.globals.assignedTill = QStringLiteral("1");
    }
    QString currentSales()
    {
        return management.findChild<QLabel*>(QStringLiteral("lblCurrentSales"))->text();
    }
    // Asked anew for each key, because Return moves the focus to another field.
    QWidget* focused() { return QApplication::focusWidget(); }

    TestServices t;
    frmTillManagement management{t.services, nullptr};
};

TEST_F(TillActivation, ClosingTheCountDownRefreshesTillManagement)
{
    management.showScreen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&management));
    EXPECT_TRUE(QTest::qWaitFor([&] { return currentSales() == QStringLiteral("$0.00"); }));

    management.findChild<QPushButton*>(QStringLiteral("cmdCountDown"))->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&management.countDown()));
    // The window being active is not enough: the screen tracker must have noted the count-down
    // too, or closing it might not count as a return to till management.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return t.screens.activeScreen() == &management.countDown(); }));
    // A sale goes into till 1 meanwhile; the figures follow on the way back.
    t.database.db().write(QStringLiteral("UPDATE tblTill SET currentCash = 125000 "
                                         "WHERE empid = '1'"));
    // Gives an unwanted refresh time to happen before the label is checked for the old figure.
    QTest::qWait(20);
    EXPECT_EQ(currentSales(), QStringLiteral("$0.00"));
    management.countDown().close();
    // 125000 units at four decimals are $12.50.
    EXPECT_TRUE(QTest::qWaitFor([&] { return currentSales() == QStringLiteral("$12.50"); }))
        << currentSales().toStdString();
}

TEST_F(TillActivation, AClickedQuantityFieldTakesEveryDigitTyped)
{
    frmTillCountDown& countDown = management.countDown();
    countDown.showScreen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&countDown));
    // Till 2 is used because till 1 is the one assigned here.
    QTest::keyClicks(focused(), QStringLiteral("2"));
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(countDown.phase(), frmTillCountDown::Phase::Counting);

    auto* field = countDown.findChild<QWidget*>(indexedName(QStringLiteral("mskQuantity"), 5));
    QTest::mouseClick(field, Qt::LeftButton);
    // The click selects all four characters only after a delay. Typing before that could let the
    // late selection swallow the "3" when the "4" arrives, leaving 4 instead of 34.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return static_cast<QLineEdit*>(field)->selectedText().size() == 4;
    }));
    EXPECT_EQ(focused(), field);
    QTest::keyClicks(focused(), QStringLiteral("34"));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(countDown.counts()[5], 34);
}
