#include "cable_ports.h"

#include "port_names.h"

#include <QSerialPortInfo>

namespace k39 {

namespace {

bool isUsbDevice(const QSerialPortInfo& info)
{
    return info.hasVendorIdentifier() && info.hasProductIdentifier();
}

// The port's name as the exchange opens it: the device path on Linux, "COM3" on Windows.
QString openedName(const QSerialPortInfo& info)
{
    return portsAreComNumbers() ? info.portName() : info.systemLocation();
}

} // namespace

QStringList programmingCablePorts()
{
    QStringList ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QString name = openedName(info);
        if (isUsbDevice(info) && mayBeProgrammingCable(name))
            ports.append(name);
    }
    return ports;
}

QString portUsbId(const QString& portName)
{
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (openedName(info) != portName)
            continue;
        if (!isUsbDevice(info))
            return {};
        return QStringLiteral("%1:%2")
            .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
            .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
    }
    return {};
}

} // namespace k39
