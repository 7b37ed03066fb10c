/*
 * Lists the system's serial ports, tells what kind of port each one is and compares two lists to
 * notice a cable being plugged in. chipFamily() is the base: the labels and the display order both
 * follow from it. It goes by the USB id where there is one and by the port's name otherwise.
 * Entries are matched by name throughout.
 */
#include "port_list.h"

#include "port_names.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>

#include <algorithm>

namespace k39 {

namespace {

class PortListText
{
    Q_DECLARE_TR_FUNCTIONS(k39::PortList)
};

// Only the last part of a path is compared, so "/dev/ttyS0" matches and "/dev/ttyUSB0" does not.
bool isOnBoardName(const QString& name)
{
    static const QRegularExpression onBoard(QStringLiteral("^(ttyS|ttyAMA|ttymxc|COM)[0-9]+$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return onBoard.match(QFileInfo(name).fileName()).hasMatch();
}

bool contains(const std::vector<SerialPortEntry>& ports, const QString& name)
{
    return std::any_of(ports.begin(), ports.end(),
                       [&](const SerialPortEntry& port) { return port.name == name; });
}

} // namespace

std::vector<SerialPortEntry> listSerialPorts()
{
    std::vector<SerialPortEntry> ports;
    const QList<QSerialPortInfo> available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : available) {
        SerialPortEntry entry;
        // COM names are put in capitals, the form portNameFromText() produces too, because ports
        // are later compared by exact name.
        entry.name = portsAreComNumbers() ? info.portName().toUpper() : info.systemLocation();
        entry.description = info.description();
        entry.manufacturer = info.manufacturer();
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            entry.usbId = UsbId{info.vendorIdentifier(), info.productIdentifier()};
        ports.push_back(entry);
    }
    return cablesFirst(std::move(ports));
}

QStringList serialPortNames()
{
    QStringList names;
    for (const SerialPortEntry& entry : listSerialPorts())
        names.append(entry.name);
    return names;
}

ChipFamily chipFamily(const SerialPortEntry& port)
{
    // The USB id has to come first: a USB cable on Windows is also called COM5, and by its name
    // alone it would pass for an on-board port.
    if (port.usbId) {
        const std::optional<KnownCableChip> chip = knownCableChip(*port.usbId);
        return chip ? chip->family : ChipFamily::UsbSerial;
    }
    return isOnBoardName(port.name) ? ChipFamily::OnBoard : ChipFamily::Other;
}

QString chipText(const SerialPortEntry& port)
{
    switch (chipFamily(port)) {
    case ChipFamily::UsbSerial:
        return PortListText::tr("USB serial");
    case ChipFamily::OnBoard:
        return PortListText::tr("on-board");
    case ChipFamily::Other:
        return {};
    default:
        // Both optionals hold a value here: chipFamily() returns a family other than the three
        // above only after finding the USB id in the chip table.
        return QString::fromLatin1(knownCableChip(*port.usbId)->name);
    }
}

QString portLabel(const SerialPortEntry& port)
{
    const QString chip = chipText(port);
    return chip.isEmpty() ? port.name : QStringLiteral("%1 (%2)").arg(port.name, chip);
}

QString portLabel(const QString& portName, const std::vector<SerialPortEntry>& ports)
{
    for (const SerialPortEntry& port : ports) {
        if (port.name == portName)
            return portLabel(port);
    }
    return portName;
}

std::vector<SerialPortEntry> cablesFirst(std::vector<SerialPortEntry> ports)
{
    // The partition is stable, so ttyS0, ttyUSB0, ttyUSB1 becomes ttyUSB0, ttyUSB1, ttyS0.
    std::stable_partition(ports.begin(), ports.end(), [](const SerialPortEntry& port) {
        return chipFamily(port) != ChipFamily::OnBoard;
    });
    return ports;
}

std::optional<SerialPortEntry> PortChanges::newCable() const
{
    std::optional<SerialPortEntry> cable;
    for (const SerialPortEntry& port : added) {
        // Ports without a USB id are passed over, so one appearing together with a cable does not
        // make the choice ambiguous.
        if (!port.usbId)
            continue;
        if (cable)
            return std::nullopt; // two at once: the user has to say which
        cable = port;
    }
    return cable;
}

PortChanges portChanges(const std::vector<SerialPortEntry>& before,
                        const std::vector<SerialPortEntry>& after)
{
    PortChanges changes;
    for (const SerialPortEntry& port : after) {
        if (!contains(before, port.name))
            changes.added.push_back(port);
    }
    for (const SerialPortEntry& port : before) {
        if (!contains(after, port.name))
            changes.removed.append(port.name);
    }
    return changes;
}

} // namespace k39
