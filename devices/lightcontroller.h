#pragma once

#include <memory>

#include <QObject>
#include <QString>

// How one light controller is reached, as the hall's settings keep it.
struct LightControllerSetup
{
    enum class Kind {
        ModbusTcp,  // a Modbus relay module on the network: address is its host
        ModbusRtu,  // a Modbus relay module on a serial line: address is the serial port
        RelayBoard, // a USB-serial relay board taking four-byte frames: address is the port
        Http,       // a network relay switched by a URL: address is the URL template
    };

    int controllerNo = 0;
    Kind kind = Kind::ModbusTcp;
    QString address;
    int port = 502;       // Modbus TCP
    int unitId = 1;       // Modbus TCP and RTU
    int baudRate = 9600;  // the serial kinds
    int timeoutMs = 1000; // how long one answer may take

    bool operator==(const LightControllerSetup&) const = default;
};

// One relay controller, which knows only its protocol. set() switches one channel (the
// controller's own numbering: a Modbus coil counts from 0, a relay board's channel from 1)
// and emits answered exactly once, when the controller has confirmed the state or has not
// within its timeout. One request at a time: the caller waits for answered before the next.
// Lives and is used on one thread, never the window's.
class LightController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void set(int channel, bool on) = 0;

signals:
    // answer: what the controller said, or why it said nothing, for the operator.
    void answered(bool ok, const QString& answer);
};

// The driver for the setup's kind.
std::unique_ptr<LightController> makeLightController(const LightControllerSetup& setup);
