// The one main of every benchmark: a QApplication on the offscreen platform, the cheapest
// password cost (the program's own cost is not what is measured), then Google Benchmark.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "staff/passwords.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setPasswordHashCost(PasswordCost::Minimal);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
