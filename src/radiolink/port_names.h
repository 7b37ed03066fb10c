#pragma once

#include "port_list.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// Names of serial ports. On Windows a port is "COM" followed by a number from 1 to 255;
// elsewhere it is the device's path, such as /dev/ttyUSB0.
namespace k39 {

// A port the user typed, made into the name the exchange opens, or the reason it is
// refused. Windows: "com3" gives "COM3"; "COM0", "COM256" and other names are refused.
// Elsewhere: a path that must exist; a bare name such as "ttyUSB0" means /dev/ttyUSB0.
struct PortNameError {
    QString message;
};
// A device that is not there yet is refused too, unless `missingDevice` is Accepted (the
// command line: cables are plugged in after the program starts).
enum class MissingDevice { Refused, Accepted };
std::variant<QString, PortNameError>
portNameFromText(const QString& text, MissingDevice missingDevice = MissingDevice::Refused);

// True for a device path that does not exist (an unplugged cable); never on Windows,
// where the port's open says so.
bool portDeviceMissing(const QString& portName);

// True where ports are named "COM" plus a number (Windows).
bool portsAreComNumbers();

// Whether a port the system lists can be a programming cable: on Windows every COM port;
// elsewhere a USB serial device (ttyUSB*, ttyACM*, and the usbserial and usbmodem devices
// of macOS), not the machine's own serial ports such as /dev/ttyS0.
bool mayBeProgrammingCable(const QString& portName);

// The ports the automatic scan tries after `triedPort` stayed silent, in the system's
// order: those that can be a programming cable, without the port already tried.
QStringList scanCandidates(const QString& triedPort, const QStringList& systemPorts);

// The port an exchange opens: the chosen one, or with none chosen the first port the
// system lists; nothing when there is neither. Callers pass the scan candidates as the
// system's ports, so that a port nobody chose is a cable's.
std::optional<QString> portForExchange(const QString& chosenPort, const QStringList& systemPorts);

// The port k39 starts with: COM1 on Windows; elsewhere none, which means the first port
// the system lists when an exchange starts.
QString initialPortName();

} // namespace k39
