#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

namespace k39 {

// A USB device the system has, as far as a connection check needs it.
struct UsbDeviceEntry {
    quint16 vendor = 0;
    quint16 product = 0;
    bool hasSerialPort = false; // a serial driver made a port of it
};

// What the system says about a serial device, its owner and its users: the facts the
// connection check reasons over. The program uses systemView(); tests hand in their own.
class SystemView
{
public:
    virtual ~SystemView() = default;

    virtual bool deviceExists(const QString& path) const = 0;
    // The user may open the device for reading and writing.
    virtual bool deviceAccessible(const QString& path) const = 0;
    // The group owning the device, e.g. "dialout"; empty where devices have none.
    virtual QString deviceGroup(const QString& path) const = 0;
    virtual QString userName() const = 0;
    // The user's groups as the system's group database lists them now.
    virtual QStringList userGroups() const = 0;
    // The groups this program runs with: those of the login it was started from.
    virtual QStringList sessionGroups() const = 0;
    // Programs that have the device open, by name, as far as the system shows them.
    virtual QStringList programsUsing(const QString& path) const = 0;
    virtual bool programRunning(const QString& name) const = 0;
    virtual bool programInstalled(const QString& name) const = 0;
    virtual QList<UsbDeviceEntry> usbDevices() const = 0;
    // The kernel's recent messages, where the user may read them.
    virtual QStringList kernelMessages() const = 0;
    // The system's words for a device that is listed but does not work (Windows: a
    // driver that refuses the chip); empty where there is no such error.
    virtual QString deviceNotFunctioningText() const = 0;
};

// The running system.
std::unique_ptr<SystemView> systemView();

} // namespace k39
