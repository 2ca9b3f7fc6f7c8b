#include <QApplication>

#include <gtest/gtest.h>

#include "staff/passwords.h"

int main(int argc, char** argv)
{
    // Discovery runs this binary at build time, possibly with no display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Tests hash many passwords; the cheapest cost keeps them fast and verifies the same way.
    setPasswordHashCost(PasswordCost::Minimal);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
