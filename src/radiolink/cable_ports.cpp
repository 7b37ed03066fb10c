#include "cable_ports.h"

#include "port_list.h"
#include "port_names.h"

namespace k39 {

QStringList programmingCablePorts()
{
    QStringList ports;
    for (const SerialPortEntry& port : listSerialPorts()) {
        if (port.usbId && mayBeProgrammingCable(port.name))
            ports.append(port.name);
    }
    return ports;
}

QString portUsbId(const QString& portName)
{
    for (const SerialPortEntry& port : listSerialPorts()) {
        if (port.name == portName)
            return port.usbId ? usbIdText(*port.usbId) : QString();
    }
    return {};
}

} // namespace k39
