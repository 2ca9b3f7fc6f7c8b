#pragma once

#include <QByteArray>

#include "devices/lightcontroller.h"

class QSerialPort;
class QTimer;

// A USB-serial relay board taking the common four-byte frame: 0xA0, the channel counted from
// 1, the state (0 off, 1 on), and the sum of those three mod 256. Such boards answer nothing;
// a frame is confirmed once the serial line has taken all of it.
class RelayBoard : public LightController
{
    Q_OBJECT
public:
    explicit RelayBoard(const LightControllerSetup& setup);
    ~RelayBoard() override;

    void set(int channel, bool on) override;

    // The frame that switches channel (1..255) on or off.
    static QByteArray frame(int channel, bool on);

private:
    void onBytesWritten(qint64 bytes);
    void finish(bool ok, const QString& answer);

    LightControllerSetup m_setup;
    QSerialPort* m_port = nullptr;
    QTimer* m_timer = nullptr;
    QByteArray m_frame;
    qint64 m_left = 0;
    bool m_busy = false;
};
