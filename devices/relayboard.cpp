/*
 * Sends a four-byte frame for each request over a serial port that is opened when needed and stays
 * open after success. set() starts the timer and the write; then onBytesWritten(), the port's
 * error signal or the timeout ends the request. These can compete, so all of them answer through
 * finish(), which lets the first one through and ignores the rest.
 */
#include "devices/relayboard.h"

#include <QSerialPort>
#include <QTimer>

RelayBoard::RelayBoard(const LightControllerSetup& setup) : m_setup(setup)
{
    m_port = new QSerialPort(this);
    m_port->setPortName(setup.address);
    connect(m_port, &QSerialPort::bytesWritten, this, &RelayBoard::onBytesWritten);
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // NoError is signalled too when an error is cleared, as set() does after a failed open,
        // and must not end a request.
        if (e == QSerialPort::NoError || e == QSerialPort::NotOpenError || !m_busy)
            return;
        m_timer->stop();
        finish(false, m_port->errorString());
        if (m_port->isOpen())
            m_port->close(); // opened again for the next frame
    });
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_port->isOpen())
            m_port->close();
        finish(false, tr("the frame was not sent within %1 ms").arg(m_setup.timeoutMs));
    });
}

RelayBoard::~RelayBoard()
{
    // The port outlives the members of this class until the QObject destructor deletes it, so its
    // signals are cut first.
    m_port->disconnect(this);
}

QByteArray RelayBoard::frame(int channel, bool on)
{
    QByteArray bytes(4, '\0');
    bytes[0] = char(0xA0);
    bytes[1] = char(channel & 0xFF);
    bytes[2] = char(on ? 1 : 0);
    // Channel 1 on gives A0 01 01 A2; channel 255 on sums to 416, which leaves A0 in the last
    // byte.
    bytes[3] = char((0xA0 + (channel & 0xFF) + (on ? 1 : 0)) & 0xFF);
    return bytes;
}

void RelayBoard::set(int channel, bool on)
{
    m_busy = true;
    if (channel < 1 || channel > 255) {
        finish(false, tr("channel %1 is not 1 to 255").arg(channel));
        return;
    }
    if (!m_port->isOpen()) {
        m_port->setBaudRate(m_setup.baudRate);
        if (!m_port->open(QIODevice::ReadWrite)) {
            const QString why = m_port->errorString();
            m_port->clearError();
            finish(false, why);
            return;
        }
        m_port->setDataBits(QSerialPort::Data8);
        m_port->setParity(QSerialPort::NoParity);
        m_port->setStopBits(QSerialPort::OneStop);
        m_port->setFlowControl(QSerialPort::NoFlowControl);
    }
    // Frame, byte count and timer are set before write(), since an error signalled during that
    // call already ends the request; m_busy is tested afterwards for that reason.
    m_frame = frame(channel, on);
    m_left = m_frame.size();
    m_timer->start(m_setup.timeoutMs);
    if (m_port->write(m_frame) != m_frame.size() && m_busy) {
        m_timer->stop();
        const QString why = m_port->errorString();
        finish(false, why);
        if (m_port->isOpen())
            m_port->close();
    }
}

void RelayBoard::onBytesWritten(qint64 bytes)
{
    if (!m_busy)
        return;
    // The line may take the frame in pieces: after 3 of 4 bytes m_left is 1 and the request goes
    // on waiting.
    m_left -= bytes;
    if (m_left > 0)
        return;
    m_timer->stop();
    finish(true, tr("sent %1").arg(QString::fromLatin1(m_frame.toHex(' ').toUpper())));
}

void RelayBoard::finish(bool ok, const QString& answer)
{
    if (!m_busy)
        return;
    m_busy = false;
    emit answered(ok, answer);
}
