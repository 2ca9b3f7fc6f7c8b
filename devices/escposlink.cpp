/*
 * Carries bytes to a printer or display over a TCP socket, a device file or a serial port, behind
 * one interface. linkTo picks the class from the address kind and gives the caller ownership; the
 * caller then opens, writes, perhaps reads, and closes, all on one thread. The socket and the
 * serial port are driven by Qt's blocking waitFor functions, so no event loop is needed. A failed
 * open or write returns false and puts the reason in error, which must not be null.
 */
#include "devices/escposlink.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSerialPort>
#include <QTcpSocket>

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(escposlink)
};

// A TCP connection to the device. The socket is a member, so the link has to be made on the thread
// that uses it.
class NetworkLink final : public DeviceLink
{
public:
    NetworkLink(QString host, int port) : m_host(std::move(host)), m_port(port) {}

    bool open(int timeoutMs, QString* error) override
    {
        m_socket.connectToHost(m_host, static_cast<quint16>(m_port));
        if (m_socket.waitForConnected(timeoutMs))
            return true;
        *error = QStringLiteral("%1 port %2 does not answer (%3).")
                     .arg(m_host)
                     .arg(m_port)
                     .arg(m_socket.errorString());
        m_socket.abort();
        return false;
    }

    bool write(const QByteArray& bytes, int timeoutMs, QString* error) override
    {
        // This only puts the bytes in the socket's buffer; the loop below is what gets them sent.
        if (m_socket.write(bytes) != bytes.size()) {
            *error = m_socket.errorString();
            return false;
        }
        // One deadline covers all passes: a pass may send just part of the buffer, and the next
        // one gets only the time that is left.
        const QDeadlineTimer deadline(timeoutMs);
        while (m_socket.bytesToWrite() > 0) {
            if (deadline.hasExpired() || !m_socket.waitForBytesWritten(
                                             static_cast<int>(deadline.remainingTime()))) {
                *error = Texts::tr("The printer took no more data (%1).")
                             .arg(m_socket.errorString());
                return false;
            }
        }
        return true;
    }

    std::optional<char> readByte(int timeoutMs) override
    {
        // Bytes already received are taken first, as waitForReadyRead waits for new data and would
        // leave them lying until the timeout.
        if (m_socket.bytesAvailable() == 0 && !m_socket.waitForReadyRead(timeoutMs))
            return std::nullopt;
        char c = 0;
        if (m_socket.getChar(&c))
            return c;
        return std::nullopt;
    }

    void close() override
    {
        if (m_socket.state() == QAbstractSocket::ConnectedState) {
            // Sends what is still buffered before closing, and may already be finished when it
            // returns; only otherwise is there something to wait for. After at most a second,
            // abort drops whatever remains.
            m_socket.disconnectFromHost();
            if (m_socket.state() != QAbstractSocket::UnconnectedState)
                m_socket.waitForDisconnected(1000);
        }
        m_socket.abort();
    }

private:
    QString m_host;
    int m_port;
    QTcpSocket m_socket;
};

// The kernel's USB printer driver takes writes on /dev/usb/lpN and hands them on; it answers
// no status query of ours in a way worth waiting for, so none is read.
class DeviceFileLink final : public DeviceLink
{
public:
    explicit DeviceFileLink(const QString& path) : m_file(path) {}

    bool open(int, QString* error) override
    {
        // WriteOnly alone would also truncate, which Append prevents. Unbuffered passes the bytes
        // on within write itself, so a failure shows there and not at close.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return true;
        *error = QStringLiteral("%1 cannot be opened (%2).").arg(m_file.fileName(),
                                                                 m_file.errorString());
        return false;
    }

    bool write(const QByteArray& bytes, int, QString* error) override
    {
        if (m_file.write(bytes) == bytes.size())
            return true;
        *error = m_file.errorString();
        return false;
    }

    // runPrintJob takes this as a printer that did not answer, and prints without knowing its
    // condition.
    std::optional<char> readByte(int) override { return std::nullopt; }

    void close() override { m_file.close(); }

private:
    QFile m_file;
};

// A serial port with 8 data bits, no parity and one stop bit; only its name and speed come from
// the address.
class SerialLink final : public DeviceLink
{
public:
    SerialLink(const QString& port, int baud)
    {
        m_port.setPortName(port);
        m_port.setBaudRate(baud);
        m_port.setDataBits(QSerialPort::Data8);
        m_port.setParity(QSerialPort::NoParity);
        m_port.setStopBits(QSerialPort::OneStop);
        m_port.setFlowControl(QSerialPort::NoFlowControl);
    }

    bool open(int, QString* error) override
    {
        if (m_port.open(QIODevice::ReadWrite))
            return true;
        *error = QStringLiteral("%1 cannot be opened (%2).").arg(m_port.portName(),
                                                                 m_port.errorString());
        return false;
    }

    bool write(const QByteArray& bytes, int timeoutMs, QString* error) override
    {
        if (m_port.write(bytes) != bytes.size()) {
            *error = m_port.errorString();
            return false;
        }
        const QDeadlineTimer deadline(timeoutMs);
        // Zero bytes left means that Qt has handed them to the system, not that the device has
        // already printed or shown them.
        while (m_port.bytesToWrite() > 0) {
            if (deadline.hasExpired()
                || !m_port.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
                *error = QStringLiteral("%1 took no more data.").arg(m_port.portName());
                return false;
            }
        }
        return true;
    }

    std::optional<char> readByte(int timeoutMs) override
    {
        if (m_port.bytesAvailable() == 0 && !m_port.waitForReadyRead(timeoutMs))
            return std::nullopt;
        char c = 0;
        if (m_port.getChar(&c))
            return c;
        return std::nullopt;
    }

    void close() override
    {
        if (m_port.isOpen())
            m_port.close();
    }

private:
    QSerialPort m_port;
};

} // namespace

std::unique_ptr<DeviceLink> linkTo(const DeviceAddress& a)
{
    switch (a.kind) {
    case DeviceAddress::Kind::None:
        return nullptr;
    case DeviceAddress::Kind::Network:
        return std::make_unique<NetworkLink>(a.target, a.port);
    case DeviceAddress::Kind::UsbDevice:
        return std::make_unique<DeviceFileLink>(a.target);
    case DeviceAddress::Kind::Serial:
        return std::make_unique<SerialLink>(a.target, a.baud);
    }
    // Reached only by a value outside the enumerators. The caller gets no link, as for None, and
    // has to check for that.
    return nullptr;
}
