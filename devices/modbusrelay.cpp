/*
 * Switches one coil per request and answers with what the coil then reads. set() records the
 * request and goes to write() on a standing connection; when one comes up while the connect timer
 * runs, onStateChanged() does so instead. write() leads to readBack() and onReadBack(), each step
 * started by the reply to the one before. Every outcome passes through finish(), failures by way
 * of fail(), which also drops the connection. m_busy marks the request in flight and keeps it from
 * being answered twice.
 */
#include "devices/modbusrelay.h"

#include <QModbusDataUnit>
#include <QVariant>
#include <QModbusRtuSerialClient>
#include <QModbusTcpClient>
#include <QSerialPort>
#include <QTimer>

ModbusRelay::ModbusRelay(const LightControllerSetup& setup) : m_setup(setup)
{
    // The address is a serial port name for RTU and a network address for TCP. The serial line is
    // fixed at 8 data bits, no parity and 1 stop bit; only its speed comes from the setup.
    if (setup.kind == LightControllerSetup::Kind::ModbusRtu) {
        m_client = new QModbusRtuSerialClient(this);
        m_client->setConnectionParameter(QModbusDevice::SerialPortNameParameter, setup.address);
        m_client->setConnectionParameter(QModbusDevice::SerialBaudRateParameter, setup.baudRate);
        m_client->setConnectionParameter(QModbusDevice::SerialDataBitsParameter,
                                         QSerialPort::Data8);
        m_client->setConnectionParameter(QModbusDevice::SerialParityParameter,
                                         QSerialPort::NoParity);
        m_client->setConnectionParameter(QModbusDevice::SerialStopBitsParameter,
                                         QSerialPort::OneStop);
    } else {
        m_client = new QModbusTcpClient(this);
        m_client->setConnectionParameter(QModbusDevice::NetworkAddressParameter, setup.address);
        m_client->setConnectionParameter(QModbusDevice::NetworkPortParameter, setup.port);
    }
    // A try that fails is tried again later by whoever asked, with a growing pause; the
    // client itself tries once, so one request never takes longer than the timeout.
    m_client->setTimeout(setup.timeoutMs);
    m_client->setNumberOfRetries(0);
    connect(m_client, &QModbusDevice::stateChanged, this, &ModbusRelay::onStateChanged);
    // Bounds the wait for a connection, which the client's own timeout for replies does not cover.
    m_connectTimer = new QTimer(this);
    m_connectTimer->setSingleShot(true);
    connect(m_connectTimer, &QTimer::timeout, this, [this] {
        fail(tr("no connection within %1 ms").arg(m_setup.timeoutMs));
    });
}

ModbusRelay::~ModbusRelay()
{
    // The client is a child, deleted only in the QObject destructor, when the members of this
    // class are already gone. Cutting its signals keeps a late state change from calling into
    // them.
    if (m_client)
        m_client->disconnect(this);
}

void ModbusRelay::set(int channel, bool on)
{
    // There is no queue here: a second call before the answer would overwrite the channel and
    // state that the read back still compares with.
    m_channel = channel;
    m_on = on;
    m_busy = true;
    if (m_client->state() == QModbusDevice::ConnectedState) {
        write();
        return;
    }
    if (m_client->state() == QModbusDevice::UnconnectedState && !m_client->connectDevice()) {
        fail(m_client->errorString());
        return;
    }
    m_connectTimer->start(m_setup.timeoutMs);
}

void ModbusRelay::onStateChanged()
{
    if (!m_busy || !m_connectTimer->isActive())
        return;
    if (m_client->state() == QModbusDevice::ConnectedState) {
        m_connectTimer->stop();
        write();
    } else if (m_client->state() == QModbusDevice::UnconnectedState) {
        const QString why = m_client->errorString();
        fail(why.isEmpty() ? tr("connection refused") : why);
    }
}

void ModbusRelay::write()
{
    // The channel is used as the coil address without an offset, so channel 3 writes address 3.
    QModbusDataUnit unit(QModbusDataUnit::Coils, m_channel, 1);
    unit.setValue(0, m_on ? 1 : 0);
    QModbusReply* reply = m_client->sendWriteRequest(unit, m_setup.unitId);
    if (!reply) {
        fail(m_client->errorString());
        return;
    }
    auto done = [this, reply] {
        // This may run inside the reply's own finished signal, so the reply must not be deleted on
        // the spot.
        reply->deleteLater();
        if (reply->error() != QModbusDevice::NoError)
            fail(reply->errorString());
        else
            readBack();
    };
    // A reply that is already finished will not signal again, and waiting for it would leave the
    // request unanswered.
    if (reply->isFinished())
        done();
    else
        connect(reply, &QModbusReply::finished, this, done);
}

void ModbusRelay::readBack()
{
    QModbusReply* reply =
        m_client->sendReadRequest(QModbusDataUnit(QModbusDataUnit::Coils, m_channel, 1),
                                  m_setup.unitId);
    if (!reply) {
        fail(m_client->errorString());
        return;
    }
    if (reply->isFinished())
        onReadBack(reply);
    else
        connect(reply, &QModbusReply::finished, this, [this, reply] { onReadBack(reply); });
}

void ModbusRelay::onReadBack(QModbusReply* reply)
{
    reply->deleteLater();
    if (reply->error() != QModbusDevice::NoError) {
        fail(reply->errorString());
        return;
    }
    const QModbusDataUnit unit = reply->result();
    if (unit.valueCount() < 1) {
        fail(tr("coil %1 not read back").arg(m_channel));
        return;
    }
    // If on was asked for and the coil reads 0, the request fails although the write itself was
    // accepted.
    const bool reads = unit.value(0) != 0;
    if (reads != m_on) {
        fail(reads ? tr("coil %1 reads on").arg(m_channel) : tr("coil %1 reads off").arg(m_channel));
        return;
    }
    finish(true, m_on ? tr("coil %1 on").arg(m_channel) : tr("coil %1 off").arg(m_channel));
}

void ModbusRelay::fail(const QString& why)
{
    if (!m_busy)
        return;
    // Stopped before disconnecting: the disconnect can call onStateChanged() while m_busy is still
    // set, and the idle timer makes that call return.
    m_connectTimer->stop();
    // The next request connects afresh: a module that restarted or a cable put back in.
    m_client->disconnectDevice();
    finish(false, why);
}

void ModbusRelay::finish(bool ok, const QString& answer)
{
    if (!m_busy)
        return;
    // Cleared before the signal, so that a directly connected receiver may call set() again at
    // once.
    m_busy = false;
    emit answered(ok, answer);
}
