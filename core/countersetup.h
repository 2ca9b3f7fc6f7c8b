#pragma once

#include <optional>

#include <QString>

class Database;

// Where a printer or a display of the counter is reached: nowhere, a network printer's raw
// port, a USB printer's device file, or a serial port.
struct DeviceAddress
{
    enum class Kind { None, Network, UsbDevice, Serial };
    static constexpr int kRawPrintPort = 9100;
    static constexpr int kDefaultBaud = 9600;

    Kind kind = Kind::None;
    QString target; // the host, the device file or the serial port
    int port = kRawPrintPort;
    int baud = kDefaultBaud;

    bool isSet() const { return kind != Kind::None; }
    bool operator==(const DeviceAddress&) const = default;
};

// The stored form: "" (none), "tcp:host:port", "usb:/dev/usb/lp0", "serial:/dev/ttyS0:9600".
QString addressText(const DeviceAddress& address);
// The stored form read back; nothing when it is not one (a hand-edited row).
std::optional<DeviceAddress> readAddressText(const QString& text);
// For the operator: "10.0.0.5 port 9100", "/dev/usb/lp0", "/dev/ttyS0 at 9600 baud".
QString addressShown(const DeviceAddress& address);

// What this workstation's counter is wired to, kept per workstation (tblWorkstationDevice):
// the receipt printer with the cash drawer on it, the customer display and how a scanned
// code is taken.
struct CounterSetup
{
    DeviceAddress receiptPrinter;
    int paperWidth = 80;   // millimetres: 58 or 80
    int codePageTable = 0; // the printer's character table (ESC t n)
    bool tillReportOnReceiptPrinter = false;
    DeviceAddress customerDisplay; // a serial port, or none
    bool scanAddsOne = false;      // a code and Enter adds one at once

    bool operator==(const CounterSetup&) const = default;
};

// The characters across a line of a roll of that width in the printer's normal font.
int receiptColumns(int paperWidth);

// This workstation's setup; the defaults (nothing attached) when it has none stored. Throws
// DbError.
CounterSetup readCounterSetup(Database& db);
// Stores this workstation's setup; call inside the settings' transaction. Throws DbError.
void storeCounterSetup(Database& db, const CounterSetup& setup);
// What changed, for the audit trail ("receipt printer "" -> "tcp:10.0.0.5:9100"; ..."); empty
// when nothing did.
QString counterSetupChanges(const CounterSetup& before, const CounterSetup& after);
