#pragma once

#include "port_open_fault.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace k39 {

// The byte device an exchange runs over, opened by port name: a serial port in the
// programs, a fake radio in tests.
class SerialLink : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Opens the port with the radio's line settings. Returns the message for the user
    // when it cannot be opened.
    virtual std::optional<QString> open(const QString& portName) = 0;
    // Why the last open() failed, where the link can tell.
    virtual PortOpenFault lastOpenFault() const { return PortOpenFault::Other; }
    virtual void close() = 0;
    // The open device; nullptr while closed.
    virtual QIODevice* device() = 0;
    // Hands what was written to the device's driver now rather than on the next turn of
    // the event loop.
    virtual void push() {}
    // Drops everything waiting in the receive and send buffers.
    virtual void discardBuffers() = 0;
    // Returns once everything written is on the wire (or the device is gone).
    virtual void drain() = 0;
    // The ports the automatic scan tries, in the system's order.
    virtual QStringList portNames() const = 0;

Q_SIGNALS:
    // The device failed while open (unplugged, read or write error); `reason` is the
    // system's description.
    void lost(const QString& reason);
};

} // namespace k39
