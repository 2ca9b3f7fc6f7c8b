#include <gtest/gtest.h>

#include "ui/windowplacement.h"

namespace {

TEST(WindowPlacement, AFrameIsKeptWithinTheArea)
{
    const QRect area(0, 0, 1366, 740);
    const struct
    {
        QRect frame;
        QRect kept;
    } cases[] = {
        {QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},  // inside: untouched
        {QRect(1200, 600, 400, 300), QRect(966, 440, 400, 300)}, // over the right and bottom
        {QRect(-50, -20, 400, 300), QRect(0, 0, 400, 300)},      // over the left and top
        {QRect(10, 20, 1400, 800), QRect(0, 0, 1366, 740)},      // larger than the area
        {QRect(0, 0, 1366, 740), QRect(0, 0, 1366, 740)},        // exactly the area
    };
    for (const auto& c : cases)
        EXPECT_EQ(keptWithin(c.frame, area), c.kept) << c.frame.x() << "," << c.frame.y();
    // An area that does not start at 0,0 (a panel on the left and at the top).
    EXPECT_EQ(keptWithin(QRect(0, 0, 200, 100), QRect(60, 30, 800, 600)),
              QRect(60, 30, 200, 100));
}

TEST(WindowPlacement, CentredOverTheOwner)
{
    EXPECT_EQ(centredOver(QSize(400, 300), QRect(0, 0, 1366, 735)), QPoint(483, 217));
    EXPECT_EQ(centredOver(QSize(400, 300), QRect(100, 50, 400, 300)), QPoint(100, 50));
}

} // namespace
