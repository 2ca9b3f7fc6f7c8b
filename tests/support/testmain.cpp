#include <cstdio>

#include <QApplication>

#include <gtest/gtest.h>

#include "staff/passwords.h"
#include "tests/support/faultinjection.h"
#include "ui/moneytext.h"

namespace {
// Tells how many write failures the run injected, for the figures in bench/README.md.
class FailurePointReport : public ::testing::Environment
{
public:
    void TearDown() override
    {
        if (failurePointsExercised() > 0)
            std::printf("failure points exercised: %d\n", failurePointsExercised());
    }
};
} // namespace

int main(int argc, char** argv)
{
    // Discovery runs this binary at build time, possibly with no display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Tests hash many passwords; the cheapest cost keeps them fast and verifies the same way.
    setPasswordHashCost(PasswordCost::Minimal);
    // Money texts as on a US workstation, whatever this machine's regional settings.
    overrideWorkstationLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new FailurePointReport);
    return RUN_ALL_TESTS();
}
