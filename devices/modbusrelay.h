#pragma once

#include "devices/lightcontroller.h"

class QModbusClient;
class QModbusReply;
class QTimer;

// A Modbus relay module, over TCP or RTU: a channel is a coil. Switching writes the single
// coil, then reads it back; the answer is confirmed when the coil reads as written. The
// connection is made on the first request and again after any failure.
class ModbusRelay : public LightController
{
    Q_OBJECT
public:
    explicit ModbusRelay(const LightControllerSetup& setup);
    ~ModbusRelay() override;

    void set(int channel, bool on) override;

private:
    void onStateChanged();
    void write();
    void readBack();
    void onReadBack(QModbusReply* reply);
    void fail(const QString& why);
    void finish(bool ok, const QString& answer);

    LightControllerSetup m_setup;
    QModbusClient* m_client = nullptr;
    QTimer* m_connectTimer = nullptr;
    int m_channel = -1;
    bool m_on = false;
    bool m_busy = false;
};
