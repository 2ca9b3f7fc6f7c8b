/*
 * Plays the far end of a light connection inside the test process: a Modbus TCP server, a
 * pseudo-terminal or an HTTP server. Each peer opens its end in its constructor and keeps what
 * reached it, as coils, bytes or request paths, for the test to check. The two servers work
 * through Qt's event loop, so the test must let it run for them to answer.
 */
#include "tests/support/lightpeers.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QModbusDataUnit>
#include <QTcpSocket>

quint16 freeLoopbackPort()
{
    // Port 0 lets the system choose. The probe closes on return, so another program can take the
    // port first, which is why ModbusPeer::start() retries.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

ModbusPeer::ModbusPeer()
{
    QModbusDataUnitMap map;
    map.insert(QModbusDataUnit::Coils, QModbusDataUnit(QModbusDataUnit::Coils, 0, 32));
    m_server.setMap(map);
    m_server.setServerAddress(1);
    start();
}

ModbusPeer::~ModbusPeer()
{
    m_server.disconnectDevice();
}

bool ModbusPeer::start()
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        // After stop() the old port is tried first, so a driver's configured address still fits;
        // if another had to be picked, port() must be read again.
        if (m_port == 0)
            m_port = freeLoopbackPort();
        m_server.setConnectionParameter(QModbusDevice::NetworkAddressParameter,
                                        QStringLiteral("127.0.0.1"));
        m_server.setConnectionParameter(QModbusDevice::NetworkPortParameter, m_port);
        if (m_server.connectDevice())
            return true;
        m_port = 0; // taken meanwhile: another
    }
    return false;
}

void ModbusPeer::stop()
{
    m_server.disconnectDevice();
}

bool ModbusPeer::coil(int n) const
{
    // Stays 0, which reads as off, when n lies outside the mapped coils 0 to 31.
    quint16 value = 0;
    m_server.data(QModbusDataUnit::Coils, quint16(n), &value);
    return value != 0;
}

void ModbusPeer::allOff()
{
    for (int n = 0; n < 32; ++n)
        m_server.setData(QModbusDataUnit::Coils, quint16(n), 0);
}

PtyPeer::PtyPeer()
{
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) == 0) {
        m_slaveName = QString::fromLocal8Bit(name);
        termios raw{};
        // Raw mode passes the bytes through unchanged, without echo or newline translation; the
        // non-blocking master lets received() stop when nothing is waiting.
        tcgetattr(m_slave, &raw);
        cfmakeraw(&raw);
        tcsetattr(m_slave, TCSANOW, &raw);
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
}

PtyPeer::~PtyPeer()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

QByteArray PtyPeer::received()
{
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        m_received.append(buffer, n);
    }
    return m_received;
}

HttpPeer::HttpPeer(bool silent) : m_silent(silent)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // Peeking leaves an incomplete request in the socket until its blank line arrives.
                // "GET /on HTTP/1.1" then records "/on".
                const QByteArray request = socket->peek(4096);
                if (!request.contains("\r\n\r\n"))
                    return;
                socket->readAll();
                const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
                m_paths << QString::fromLatin1(words.value(1));
                if (m_silent)
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                              "Content-Length: 2\r\nConnection: close\r\n\r\nOK");
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}
