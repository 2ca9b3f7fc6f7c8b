#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "tests/support/everyscreen.h"
#include "tests/support/screensize.h"
#include "ui/windowplacement.h"

namespace {

// Runs the test in a child on a screen of the parameter's size; true in that child.
bool onScreenOfSize(const QSize& size)
{
    if (screenUnderTest().isEmpty()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString name = QStringLiteral("%1.%2").arg(
            QString::fromLatin1(info->test_suite_name()), QString::fromLatin1(info->name()));
        const QString failures = runAtScreenSize(size, name);
        EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
        return false;
    }
    return screenUnderTest() == size;
}

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class WindowsOnTheScreen : public ::testing::TestWithParam<QSize>
{
};

TEST_P(WindowsOnTheScreen, EveryWindowOpensInsideTheScreenAndOverTheMainScreen)
{
    if (!onScreenOfSize(GetParam()))
        return;
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), GetParam());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    WindowPlacement placement;
    MainScreenFixture f(20);
    EveryScreen screens(f);
    const QRect main = f.main().frameGeometry();
    EXPECT_TRUE(area.contains(main)) << text(main).toStdString();
    // The main screen takes the width of the screen, and its height less the design's allowance.
    EXPECT_EQ(main.width(), area.width());
    EXPECT_GE(main.height(), area.height() - 40);

    // Where the design places a window, it stays there; the others open over the main screen.
    const QStringList placedByTheDesign{QStringLiteral("frmPurchase"),
                                        QStringLiteral("frmInventory"),
                                        QStringLiteral("frmLogin")};
    for (QWidget* w : screens.windows()) {
        if (w == &f.main())
            continue;
        SCOPED_TRACE(describeWindow(w).toStdString());
        const QRect frame = w->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << text(frame).toStdString();
        // Centred over the main screen, as far as the screen's area lets it be.
        if (!placedByTheDesign.contains(w->objectName())) {
            const QRect centred(centredOver(frame.size(), main), frame.size());
            EXPECT_LE((frame.topLeft() - keptWithin(centred, area).topLeft()).manhattanLength(), 4)
                << text(frame).toStdString() << " over " << text(main).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Desks, WindowsOnTheScreen,
                         ::testing::Values(QSize(1366, 768), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return sizeName(info.param).toStdString();
                         });

} // namespace
