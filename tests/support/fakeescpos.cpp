/*
 * Plays the receipt printer and the customer display for tests. Bytes arrive over a loopback TCP
 * socket or a pseudo-terminal and go to EscPosReader, which turns them into a printout and returns
 * the status replies to write back; the serial line feeds DisplayReader as well. Both readers keep
 * an unfinished command until its remaining bytes come, so the sender's pieces may be cut
 * anywhere. Sockets and the serial line are served by the event loop, so a test has to keep it
 * running, for instance with waitUntil.
 */
#include "tests/support/fakeescpos.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "devices/escposcodepage.h"

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of 0. processEvents returns early when nothing is pending, and the short sleep keeps
    // the loop from spinning at full speed.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

QStringList EscPosPrintout::texts() const
{
    QStringList out;
    for (const Line& line : lines)
        out << line.text;
    return out;
}

QByteArray EscPosReader::answer(char query) const
{
    if (state == State::Silent)
        return {};
    unsigned char byte = 0x12; // the fixed bits of every status byte
    // Query 2 gives 0x16 with the cover open and 0x32 with the paper out; query 4 gives 0x72 with
    // the paper out. Every other pairing gives the plain 0x12.
    if (query == 2) {
        if (state == State::CoverOpen)
            byte |= 0x04;
        if (state == State::PaperOut)
            byte |= 0x20;
    } else if (query == 4 && state == State::PaperOut) {
        byte |= 0x60;
    }
    return QByteArray(1, static_cast<char>(byte));
}

QByteArray EscPosReader::feed(const QByteArray& bytes)
{
    m_received += bytes;
    m_pending += bytes;
    QByteArray reply;
    qsizetype i = 0;
    // Each command checks its full length before it changes anything. If bytes are missing, the
    // loop ends with i still at the command's first byte, and the next feed() reads it again from
    // there: ESC p with only three of its five bytes counts no kick yet.
    const auto need = [&](qsizetype n) { return i + n <= m_pending.size(); };
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(m_pending[i + k]); };
    while (i < m_pending.size()) {
        const unsigned char c = at(0);
        if (c == 0x1B) { // ESC
            if (!need(2))
                break;
            const char cmd = static_cast<char>(at(1));
            if (cmd == '@') {
                ++m_printout.resets;
                m_doubleSize = m_bold = false;
                m_codePage = 0;
                i += 2;
                continue;
            }
            if (cmd == 'p') {
                if (!need(5))
                    break;
                ++m_printout.drawerKicks;
                i += 5;
                continue;
            }
            // ESC @ and ESC p are dealt with above because their lengths differ; whatever else
            // follows ESC is taken as three bytes. Commands a and d are accepted without a trace
            // in the printout.
            if (!need(3))
                break;
            if (cmd == 't')
                m_codePage = at(2);
            else if (cmd == 'E')
                m_bold = at(2) & 1;
            else if (cmd != 'a' && cmd != 'd')
                m_printout.unknown << m_pending.mid(i, 3).toHex(' ');
            i += 3;
            continue;
        }
        if (c == 0x1D) { // GS
            if (!need(3))
                break;
            const char cmd = static_cast<char>(at(1));
            if (cmd == '!') {
                m_doubleSize = at(2) == 0x11;
                i += 3;
                continue;
            }
            if (cmd == 'V') {
                const unsigned char m = at(2);
                // With m 65 or 66 the cut command carries one more byte, which must be consumed
                // here or it would be read as text.
                const qsizetype length = (m == 65 || m == 66) ? 4 : 3;
                if (!need(length))
                    break;
                ++m_printout.cuts;
                i += length;
                continue;
            }
            m_printout.unknown << m_pending.mid(i, 3).toHex(' ');
            i += 3;
            continue;
        }
        if (c == 0x10) { // DLE
            if (!need(3))
                break;
            if (at(1) == 0x04) {
                ++m_printout.statusQueries;
                reply += answer(static_cast<char>(at(2)));
            } else {
                m_printout.unknown << m_pending.mid(i, 3).toHex(' ');
            }
            i += 3;
            continue;
        }
        if (c == '\n') {
            // The whole line is decoded with the table selected when its LF arrives, and a table
            // number without a known page falls back to Pc437. The Line keeps the number as it was
            // sent.
            const auto page = codePageOfTable(m_codePage).value_or(CodePage::Pc437);
            m_printout.lines.append({decodeText(m_lineBytes, page), m_lineDouble, m_lineBold,
                                     m_codePage});
            m_lineDouble = m_lineBold = false;
            if (!m_printout.rawText.isEmpty())
                m_printout.rawText += '\n';
            m_printout.rawText += m_lineBytes;
            m_lineBytes.clear();
            ++i;
            continue;
        }
        if (c < 0x20) {
            m_printout.unknown << QByteArray(1, static_cast<char>(c)).toHex();
            ++i;
            continue;
        }
        // A line's size and weight are those its first character was printed in.
        if (m_lineBytes.isEmpty()) {
            m_lineDouble = m_doubleSize;
            m_lineBold = m_bold;
        }
        m_lineBytes += static_cast<char>(c);
        ++i;
    }
    // Text of a line still without its LF is already in m_lineBytes, so only an incomplete command
    // stays pending.
    m_pending.remove(0, i);
    return reply;
}

void DisplayReader::feed(const QByteArray& bytes)
{
    m_pending += bytes;
    qsizetype i = 0;
    const auto need = [&](qsizetype n) { return i + n <= m_pending.size(); };
    while (i < m_pending.size()) {
        const auto c = static_cast<unsigned char>(m_pending[i]);
        if (c == 0x1B) {
            if (!need(2))
                break;
            if (m_pending[i + 1] == '@') {
                m_rows[0] = m_rows[1] = QString(20, u' ');
                m_row = m_column = 0;
                i += 2;
                continue;
            }
            if (!need(3))
                break;
            if (m_pending[i + 1] == 't')
                m_codePage = static_cast<unsigned char>(m_pending[i + 2]);
            i += 3;
            continue;
        }
        if (c == 0x1F) { // US $ x y: the cursor to column x of row y
            if (!need(4))
                break;
            if (m_pending[i + 1] == '$') {
                // Positions count from 1 on the wire and from 0 here: x 1, y 2 becomes column 0 of
                // row 1, and x 25 is held at column 19.
                m_column = std::clamp(static_cast<int>(m_pending[i + 2]) - 1, 0, 19);
                m_row = std::clamp(static_cast<int>(m_pending[i + 3]) - 1, 0, 1);
            }
            i += 4;
            continue;
        }
        if (c == 0x0C) {
            m_rows[0] = m_rows[1] = QString(20, u' ');
            m_row = m_column = 0;
            // Only FF counts as an update; ESC @ blanks the rows without counting.
            ++m_clears;
            ++i;
            continue;
        }
        if (c >= 0x20) {
            const auto page = codePageOfTable(m_codePage).value_or(CodePage::Pc437);
            // Characters past the twentieth column are dropped and do not run on into the other
            // row.
            if (m_column < 20)
                m_rows[m_row][m_column] = decodeText(QByteArray(1, static_cast<char>(c)), page)[0];
            ++m_column;
        }
        ++i;
    }
    m_pending.remove(0, i);
}

EscPosPrintout readEscPos(const QByteArray& bytes)
{
    EscPosReader reader;
    reader.feed(bytes);
    return reader.printout();
}

FakeNetworkPrinter::FakeNetworkPrinter() : m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, hence the loop. All of them feed
        // the same m_reader, so the printout adds up over connections.
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            ++m_connections;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                const QByteArray reply = m_reader.feed(socket->readAll());
                if (!reply.isEmpty())
                    socket->write(reply);
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    listen();
}

FakeNetworkPrinter::~FakeNetworkPrinter() = default;

bool FakeNetworkPrinter::listen()
{
    // On the first call m_port is 0 and the system picks a free port; keeping that number lets a
    // later listen() return to the address the program already has.
    if (!m_server->listen(QHostAddress::LocalHost, m_port))
        return false;
    m_port = m_server->serverPort();
    return true;
}

void FakeNetworkPrinter::stop()
{
    m_server->close();
}

DeviceAddress FakeNetworkPrinter::address() const
{
    return {DeviceAddress::Kind::Network, QStringLiteral("127.0.0.1"), m_port};
}

FakeSerialLine::FakeSerialLine()
{
    char name[256] = {};
    // If no pair can be opened, the port name stays empty and no notifier exists.
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        return;
    m_slaveName = QString::fromLocal8Bit(name);
    // Raw on both sides: no echo, no line editing, every byte as it comes.
    termios raw{};
    // The slave side stays open here as long as the object lives, so the master can still be read
    // after the program closes its own end.
    tcgetattr(m_slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(m_slave, TCSANOW, &raw);
    tcsetattr(m_master, TCSANOW, &raw);
    // readMaster() reads until nothing is left; on a blocking descriptor its last read would hang
    // the test.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readMaster(); });
}

FakeSerialLine::~FakeSerialLine()
{
    // The notifier goes first, so it never watches a closed descriptor.
    delete m_notifier;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

DeviceAddress FakeSerialLine::address(int baud) const
{
    return {DeviceAddress::Kind::Serial, m_slaveName, 0, baud};
}

void FakeSerialLine::readMaster()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        // Both readers get every byte, so the display's FF and US also appear as unknown in the
        // printer's printout. Only the printer's reader replies.
        m_display.feed(QByteArray(buffer, n));
        const QByteArray reply = m_reader.feed(QByteArray(buffer, n));
        if (!reply.isEmpty() && ::write(m_master, reply.constData(), reply.size()) < 0)
            break;
    }
}
