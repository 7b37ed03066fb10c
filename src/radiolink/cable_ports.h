#pragma once

#include <QString>
#include <QStringList>

namespace k39 {

// The USB serial ports the port list takes for programming cables, in the system's order:
// what "all ports" means when many radios are written.
QStringList programmingCablePorts();

// "VID:PID" of the USB device behind the port, four hex digits each; empty when the
// system names none.
QString portUsbId(const QString& portName);

} // namespace k39
