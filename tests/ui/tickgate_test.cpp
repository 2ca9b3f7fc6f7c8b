/*
 * Checks that TickGate runs work at once when free and otherwise holds it, one piece per owner,
 * until no modal box is open and the busy probe answers false. Held work runs later from the event
 * loop, which is why the tests wait with qWait().
 */
#include <QTest>

#include <gtest/gtest.h>

#include "ui/tickgate.h"

namespace {

TEST(TickGate, RunsAtOnceWhenFree)
{
    TickGate gate;
    int runs = 0;
    gate.run(&gate, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    gate.run(&gate, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

TEST(TickGate, WorkWaitsForTheModalBoxAndRunsOnceAfter)
{
    TickGate gate;
    QObject summaryTimer;
    QObject alarmTimer;
    QStringList ran;
    {
        TickGate::ModalScope box(&gate);
        {
            TickGate::ModalScope nested(&gate); // a box opened from a box
            gate.run(&summaryTimer, [&] { ran << QStringLiteral("summary"); });
            gate.run(&alarmTimer, [&] { ran << QStringLiteral("alarm"); });
            // This owner already has work waiting, so the second piece is dropped: only "summary"
            // and "alarm" run afterwards.
            gate.run(&summaryTimer, [&] { ran << QStringLiteral("summary again"); });
        }
        QTest::qWait(20);
        EXPECT_TRUE(ran.isEmpty()) << "ran while the outer box was still up";
        EXPECT_TRUE(gate.busy());
    }
    EXPECT_TRUE(ran.isEmpty()) << "ran inside the closing box's own call";
    EXPECT_FALSE(gate.busy());
    QTest::qWait(20);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("summary"), QStringLiteral("alarm")}));

    gate.run(&summaryTimer, [&] { ran << QStringLiteral("next tick"); });
    EXPECT_EQ(ran.size(), 3);
}

// Nothing tells the gate that the flag has changed, so it has to ask the probe again by itself.
TEST(TickGate, ProbeHoldsWorkUntilItClears)
{
    TickGate gate;
    bool inTransaction = true;
    gate.setBusyProbe([&] { return inTransaction; });
    int runs = 0;
    gate.run(&gate, [&] { ++runs; });
    QTest::qWait(30);
    EXPECT_EQ(runs, 0);
    inTransaction = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 1000));
    QTest::qWait(30);
    EXPECT_EQ(runs, 1);
}

// The first piece opens a box of its own and spins the event loop inside it. The second must stay
// held until that box has closed, which boxUp records.
TEST(TickGate, WaitingWorkThatOpensABoxHoldsTheRest)
{
    TickGate gate;
    QObject first;
    QObject second;
    QStringList ran;
    bool secondRanInsideBox = false;
    bool boxUp = false;
    {
        TickGate::ModalScope box(&gate);
        gate.run(&first, [&] {
            ran << QStringLiteral("first");
            TickGate::ModalScope alarmBox(&gate);
            boxUp = true;
            QTest::qWait(20); // the box's own event loop
            boxUp = false;
        });
        gate.run(&second, [&] {
            secondRanInsideBox = boxUp;
            ran << QStringLiteral("second");
        });
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() == 2; }, 1000));
    EXPECT_FALSE(secondRanInsideBox);
}

} // namespace
