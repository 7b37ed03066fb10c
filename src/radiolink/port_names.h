#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// Names of serial ports. On Windows a port is "COM" followed by a number from 1 to 255;
// elsewhere it is the device's path, such as /dev/ttyUSB0.
namespace k39 {

struct SerialPortEntry {
    QString name;        // what the user picks and the exchange opens
    QString description; // the system's description, may be empty
};

// The system's serial ports in the order the system gives them.
std::vector<SerialPortEntry> listSerialPorts();
QStringList serialPortNames();

// A port the user typed, made into the name the exchange opens, or the reason it is
// refused. Windows: "com3" gives "COM3"; "COM0", "COM256" and other names are refused.
// Elsewhere: a path that must exist; a bare name such as "ttyUSB0" means /dev/ttyUSB0.
struct PortNameError {
    QString message;
};
std::variant<QString, PortNameError> portNameFromText(const QString& text);

// True where ports are named "COM" plus a number (Windows).
bool portsAreComNumbers();

// The port an exchange opens: the chosen one, or with none chosen the first port the
// system lists; nothing when there is neither.
std::optional<QString> portForExchange(const QString& chosenPort, const QStringList& systemPorts);

// The port k39 starts with: COM1 on Windows; elsewhere none, which means the first port
// the system lists when an exchange starts.
QString initialPortName();

} // namespace k39
