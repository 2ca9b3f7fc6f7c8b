#pragma once

#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>

#include "core/countersetup.h"

// One open line to a printer or a display: a raw network socket, a USB printer's device file
// or a serial port. Every call waits at most the time it is given, so a link is used only on
// a device's own thread, never the window's.
class DeviceLink
{
public:
    virtual ~DeviceLink() = default;
    // False with the reason when the device cannot be reached.
    virtual bool open(int timeoutMs, QString* error) = 0;
    // Everything written and handed to the device (or its driver) within the time.
    virtual bool write(const QByteArray& bytes, int timeoutMs, QString* error) = 0;
    // Up to one byte the device sent back, waiting at most timeoutMs; nothing when it sent
    // none. A link that cannot answer (a device file that is not readable) answers nothing
    // at once.
    virtual std::optional<char> readByte(int timeoutMs) = 0;
    virtual void close() = 0;
};

// The link for an address; none for an address of no device.
std::unique_ptr<DeviceLink> linkTo(const DeviceAddress& address);
