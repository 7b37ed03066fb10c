#pragma once

#include "cable_chips.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The serial ports the system lists, with what each one is: a programming cable's USB
// chip, another USB serial device, or a port of the machine itself.
namespace k39 {

// One port as the system describes it (the fields of QSerialPortInfo k39 uses), so that
// tests can hand in any list.
struct SerialPortEntry {
    QString name; // what the user picks and the exchange opens
    QString description; // the system's description, may be empty
    QString manufacturer;
    std::optional<UsbId> usbId;
};

// Where the list of ports comes from: the system, or a test's table.
using PortSource = std::function<std::vector<SerialPortEntry>()>;

// The system's serial ports: USB devices in the system's order, the machine's own ports
// last.
std::vector<SerialPortEntry> listSerialPorts();
QStringList serialPortNames();

ChipFamily chipFamily(const SerialPortEntry& port);
// "CH340", "PL2303", "USB serial", "on-board", or "" for a port that is none of these.
QString chipText(const SerialPortEntry& port);
// "/dev/ttyUSB0 (CH340)", or the bare name when the chip says nothing.
QString portLabel(const SerialPortEntry& port);
// The label of `portName` in `ports`, or the bare name when it is not listed.
QString portLabel(const QString& portName, const std::vector<SerialPortEntry>& ports);

// The list in the order k39 shows it: the machine's own ports after all others, the rest
// in the order given.
std::vector<SerialPortEntry> cablesFirst(std::vector<SerialPortEntry> ports);

// What changed between two lists of ports.
struct PortChanges {
    std::vector<SerialPortEntry> added;
    QStringList removed;
    // The one USB serial port that appeared, when exactly one did: a cable just plugged in.
    std::optional<SerialPortEntry> newCable() const;
};
PortChanges portChanges(const std::vector<SerialPortEntry>& before,
                        const std::vector<SerialPortEntry>& after);

} // namespace k39
