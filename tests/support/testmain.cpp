#include <cstdio>

#include <QApplication>

#include <gtest/gtest.h>

#include "staff/passwords.h"
#include "tests/support/faultinjection.h"
#include "tests/support/testserver.h"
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

// The suites' run on the server needs one; without it (a developer's machine with no
// TAVORO_TEST_SERVER) every test of that run is skipped. build.sh test always provides one.
class ServerRunNeedsAServer : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (testsRunOnServer() && !testServer())
            GTEST_SKIP() << "TAVORO_TEST_SERVER is not set: the server run is skipped";
    }
};
} // namespace

int main(int argc, char** argv)
{
    // Discovery runs this binary at build time, possibly with no display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The server run of the suites (see tests/CMakeLists.txt) is this switch.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--tavoro-engine=server") == 0)
            qputenv("TAVORO_TEST_ENGINE", "server");
    }
    QApplication app(argc, argv);
    // Tests hash many passwords; the cheapest cost keeps them fast and verifies the same way.
    setPasswordHashCost(PasswordCost::Minimal);
    // Money texts as on a US workstation, whatever this machine's regional settings.
    overrideWorkstationLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new FailurePointReport);
    ::testing::AddGlobalTestEnvironment(new ServerRunNeedsAServer);
    return RUN_ALL_TESTS();
}
