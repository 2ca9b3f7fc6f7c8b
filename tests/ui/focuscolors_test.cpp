/*
 * Checks that a line edit changes its background as it gains and loses keyboard focus, using two
 * fields in a shown window and moving the focus between them.
 */
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/focuscolors.h"

namespace {

TEST(FocusColors, FieldIsGreenWhileFocusedAndWhiteAfter)
{
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    auto* first = new QLineEdit(&screen);
    auto* second = new QLineEdit(&screen);
    layout->addWidget(first);
    layout->addWidget(second);
    installFocusColors(first);
    installFocusColors(second);
    installFocusColors(second); // twice changes nothing
    screen.show();
    screen.activateWindow();
    // Qt gives keyboard focus only within the active window, so without this wait the colours
    // might not have changed yet.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen, 2000));

    first->setFocus();
    EXPECT_EQ(fieldBackground(first), kFocusGreen);
    EXPECT_EQ(fieldBackground(second), kWhite);

    // One move tests both directions: the first field loses the focus and the second gains it.
    second->setFocus();
    EXPECT_EQ(fieldBackground(first), kWhite);
    EXPECT_EQ(fieldBackground(second), kFocusGreen);
    EXPECT_EQ(kFocusGreen, QColor(192, 255, 192));
}

} // namespace
