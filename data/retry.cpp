#include "data/retry.h"

#include <QRandomGenerator>

#include <chrono>
#include <thread>

void pauseBeforeRunningAgain(int attempt)
{
    // 5 to 30 ms after the first crossing, twice that after the second: long enough for the
    // winner's commit, too short for the operator to notice.
    const int ms = QRandomGenerator::global()->bounded(5, 31) * attempt;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
