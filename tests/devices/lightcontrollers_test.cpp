// The light controllers' drivers, each against a peer that speaks its real protocol on this
// machine, through the switchboard's own thread.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "devices/httprelay.h"
#include "devices/lightswitchboard.h"
#include "devices/relayboard.h"
#include "tests/support/lightpeers.h"

namespace {

constexpr int kDeadlineMs = 20000; // generous: a loaded machine answers late, never wrongly

// The defaults double as the result of a wait that ran out: controller 0, not ok, empty text.
struct Answer
{
    int controllerNo = 0;
    int channel = 0;
    bool on = false;
    bool ok = false;
    QString text;
};

// Collects the switchboard's answers on this (the owner's) thread.
struct Answers
{
    explicit Answers(LightSwitchboard& board)
    {
        // With the board as context object the lambda runs on the thread the board lives in, even
        // when the signal comes from another one, so the list needs no lock. An answer queued from
        // another thread arrives only while this thread's event loop runs, which is what the waits
        // below are for.
        QObject::connect(&board, &LightSwitchboard::answered, &board,
                         [this](int c, int ch, bool on, bool ok, const QString& t) {
                             list.append({c, ch, on, ok, t});
                         });
    }
    // Waits for the nth answer (1 = the first).
    Answer wait(int n)
    {
        // Counts from the creation of this object, not from the last wait: after wait(1), the next
        // answer is wait(2). EXPECT rather than ASSERT, because ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(QTest::qWaitFor([&] { return list.size() >= n; }, kDeadlineMs));
        // After a timeout the list is too short for at(), so a failed default answer goes back and
        // the test ends with readable failures instead of an index error.
        return list.size() >= n ? list.at(n - 1) : Answer{};
    }
    QList<Answer> list;
};

// Sets up controller number 1, so requests to a board configured with this must name 1.
LightControllerSetup modbusAt(quint16 port, int timeoutMs = 1000)
{
    LightControllerSetup s;
    s.controllerNo = 1;
    s.kind = LightControllerSetup::Kind::ModbusTcp;
    s.address = QStringLiteral("127.0.0.1");
    s.port = port;
    s.unitId = 1;
    s.timeoutMs = timeoutMs;
    return s;
}

} // namespace

TEST(RelayBoardFrame, AHeaderTheChannelTheStateAndTheirSumModulo256)
{
    struct Case
    {
        // The last byte is the low byte of the sum: for channel 8 on, A0 + 08 + 01 = A9; for
        // channel 255 off, A0 + FF + 00 = 19F, of which 9F stays.
        int channel;
        bool on;
        QByteArray bytes;
    } cases[] = {
        {1, true, QByteArray::fromHex("a00101a2")},
        {1, false, QByteArray::fromHex("a00100a1")},
        {8, true, QByteArray::fromHex("a00801a9")},
        {95, true, QByteArray::fromHex("a05f0100")},  // 0xA0 + 0x5F + 1 = 0x100: wraps to 0
        {255, false, QByteArray::fromHex("a0ff009f")}, // the last channel
    };
    for (const Case& c : cases)
        EXPECT_EQ(RelayBoard::frame(c.channel, c.on).toHex(), c.bytes.toHex()) << c.channel;
}

TEST(HttpRelayUrl, ChannelAndStateAreNumbersInTheTemplate)
{
    EXPECT_EQ(HttpRelay::url(QStringLiteral("http://10.0.0.5/relay/{channel}/{state}"), 3, true)
                  .toString(),
              QStringLiteral("http://10.0.0.5/relay/3/1"));
    EXPECT_EQ(HttpRelay::url(QStringLiteral("http://h/r?ch={channel}&on={state}"), 12, false)
                  .toString(),
              QStringLiteral("http://h/r?ch=12&on=0"));
}

TEST(ModbusRelayDriver, SwitchesTheCoilAndConfirmsItByReadingItBack)
{
    ModbusPeer module;
    LightSwitchboard board;
    Answers answers(board);
    board.configure({modbusAt(module.port())});

    board.request(1, 3, true);
    const Answer on = answers.wait(1);
    EXPECT_TRUE(on.ok) << on.text.toStdString();
    EXPECT_EQ(on.channel, 3);
    EXPECT_TRUE(module.coil(3));
    // The neighbours stay off, which catches a channel number shifted by one on its way to the
    // coil address.
    EXPECT_FALSE(module.coil(2));
    EXPECT_FALSE(module.coil(4));

    board.request(1, 3, false);
    const Answer off = answers.wait(2);
    EXPECT_TRUE(off.ok) << off.text.toStdString();
    EXPECT_FALSE(module.coil(3));
}

TEST(ModbusRelayDriver, AModuleThatRestartedIsReachedAgainOnANewConnection)
{
    ModbusPeer module;
    LightSwitchboard board;
    Answers answers(board);
    board.configure({modbusAt(module.port(), 500)});
    board.request(1, 0, true);
    ASSERT_TRUE(answers.wait(1).ok);

    module.stop();
    board.request(1, 1, true);
    // The failure has to be in before the module starts again, or this request could still reach
    // the restarted module and succeed.
    EXPECT_FALSE(answers.wait(2).ok);
    // The board is not configured a second time, so the module must come back on the port it had.
    ASSERT_TRUE(module.start());
    // Clears the coils, so that coil 1 found on below can only come from the third request.
    module.allOff();
    board.request(1, 1, true);
    const Answer back = answers.wait(3);
    EXPECT_TRUE(back.ok) << back.text.toStdString();
    EXPECT_TRUE(module.coil(1));
}

TEST(ModbusRelayDriver, NoAnswerIsAFailureWithinTheTimeout)
{
    // Nothing listens on one port; the other takes the connection and never says a word.
    HttpPeer silent(true);
    struct Case
    {
        const char* what;
        quint16 port;
    } cases[] = {{"refused", freeLoopbackPort()}, {"silent", silent.port()}};
    for (const Case& c : cases) {
        // A new board and a new list for each case, so the first answer belongs to that case's
        // port.
        LightSwitchboard board;
        Answers answers(board);
        board.configure({modbusAt(c.port, 300)});
        QElapsedTimer took;
        took.start();
        board.request(1, 2, true);
        const Answer a = answers.wait(1);
        EXPECT_FALSE(a.ok) << c.what;
        EXPECT_FALSE(a.text.isEmpty()) << c.what;
        // Tighter than the 20 seconds the wait itself would allow, yet far above the 300 ms
        // timeout, to leave room for a slow machine.
        EXPECT_LT(took.elapsed(), 15000) << c.what;
    }
}

TEST(RelayBoardDriver, WritesTheFourByteFrameToTheSerialLine)
{
    PtyPeer line;
    ASSERT_FALSE(line.portName().isEmpty());
    LightSwitchboard board;
    Answers answers(board);
    LightControllerSetup s;
    s.controllerNo = 2;
    s.kind = LightControllerSetup::Kind::RelayBoard;
    s.address = line.portName();
    board.configure({s});

    board.request(2, 4, true);
    const Answer on = answers.wait(1);
    EXPECT_TRUE(on.ok) << on.text.toStdString();
    // The answer may arrive before the other end of the line has read the bytes, so their arrival
    // is waited for separately.
    EXPECT_TRUE(QTest::qWaitFor([&] { return line.received().size() >= 4; }, kDeadlineMs));
    board.request(2, 4, false);
    EXPECT_TRUE(answers.wait(2).ok);
    EXPECT_TRUE(QTest::qWaitFor([&] { return line.received().size() >= 8; }, kDeadlineMs));
    // What was received adds up over both requests: A0 + 04 + 01 = A5 ends the first frame, A0 +
    // 04 + 00 = A4 the second.
    EXPECT_EQ(line.received().toHex(), QByteArray("a00401a5a00400a4"));
}

TEST(RelayBoardDriver, APortThatDoesNotExistIsRefusedWithItsReason)
{
    LightSwitchboard board;
    Answers answers(board);
    LightControllerSetup s;
    s.controllerNo = 2;
    s.kind = LightControllerSetup::Kind::RelayBoard;
    s.address = QStringLiteral("/dev/tavoro-no-such-port");
    board.configure({s});
    board.request(2, 1, true);
    const Answer a = answers.wait(1);
    EXPECT_FALSE(a.ok);
    EXPECT_FALSE(a.text.isEmpty());
}

TEST(HttpRelayDriver, GetsTheUrlOfTheChannelAndState)
{
    HttpPeer relay;
    LightSwitchboard board;
    Answers answers(board);
    LightControllerSetup s;
    s.controllerNo = 3;
    s.kind = LightControllerSetup::Kind::Http;
    // arg() fills in only the port; the two names in braces stay in the text for the driver to
    // replace on each request.
    s.address = QStringLiteral("http://127.0.0.1:%1/relay/{channel}/{state}").arg(relay.port());
    board.configure({s});
    board.request(3, 6, true);
    const Answer on = answers.wait(1);
    EXPECT_TRUE(on.ok) << on.text.toStdString();
    board.request(3, 6, false);
    EXPECT_TRUE(answers.wait(2).ok);
    EXPECT_EQ(relay.paths(), (QStringList{QStringLiteral("/relay/6/1"), QStringLiteral("/relay/6/0")}));
}

TEST(HttpRelayDriver, ARelayThatNeverAnswersFailsAtItsTimeout)
{
    HttpPeer silent(true);
    LightSwitchboard board;
    Answers answers(board);
    LightControllerSetup s;
    s.controllerNo = 3;
    s.kind = LightControllerSetup::Kind::Http;
    s.timeoutMs = 300;
    s.address = QStringLiteral("http://127.0.0.1:%1/{channel}/{state}").arg(silent.port());
    board.configure({s});
    board.request(3, 1, true);
    const Answer a = answers.wait(1);
    EXPECT_FALSE(a.ok);
    EXPECT_FALSE(a.text.isEmpty());
}

TEST(LightSwitchboard, RequestsWaitingForOneChannelAreMergedIntoTheLastState)
{
    ModbusPeer module;
    LightSwitchboard board;
    Answers answers(board);
    board.configure({modbusAt(module.port())});
    // The first goes out at once; the next three wait behind it and leave only the last.
    board.request(1, 5, true);
    // Off waits, on replaces it, then off replaces that: four requests give two answers, on and
    // then off.
    board.request(1, 5, false);
    board.request(1, 5, true);
    board.request(1, 5, false);
    answers.wait(2);
    QTest::qWait(200); // no third answer comes
    // ASSERT, because the lines below index both answers.
    ASSERT_EQ(answers.list.size(), 2);
    EXPECT_TRUE(answers.list.at(0).on);
    EXPECT_FALSE(answers.list.at(1).on);
    EXPECT_FALSE(module.coil(5));
}

TEST(LightSwitchboard, AControllerNotSetUpIsAnsweredFailed)
{
    LightSwitchboard board;
    Answers answers(board);
    board.request(9, 1, true);
    const Answer a = answers.wait(1);
    // The number tells a real answer from the default one, which is also not ok but carries 0.
    EXPECT_EQ(a.controllerNo, 9);
    EXPECT_FALSE(a.ok);
}
