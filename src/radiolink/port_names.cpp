/*
 * Turns what the user typed into a port name the system understands, and picks ports by name for
 * an exchange or a scan. portsAreComNumbers() splits nearly all of it in two: COM numbers on
 * Windows, device paths elsewhere. Text that cannot be used comes back as a PortNameError with a
 * message for the user.
 */
#include "port_names.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace k39 {

namespace {

class PortNamesText
{
    Q_DECLARE_TR_FUNCTIONS(k39::PortNames)
};

constexpr int kLowestComNumber = 1;
constexpr int kHighestComNumber = 255;

// Leading zeros are dropped and the case does not matter: "com007" becomes "COM7". Text that does
// not match counts as number 0 and so fails the range check, just as "COM0" and "COM300" do.
std::variant<QString, PortNameError> comPortName(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^COM0*([0-9]{1,3})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    const int number = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (number < kLowestComNumber || number > kHighestComNumber) {
        return PortNameError{
            PortNamesText::tr(
                "\"%1\" is not a serial port: give COM followed by a number from 1 to 255.")
                .arg(text)};
    }
    return QStringLiteral("COM%1").arg(number);
}

std::variant<QString, PortNameError> devicePath(const QString& text, MissingDevice missingDevice)
{
    // "ttyUSB0" becomes "/dev/ttyUSB0"; a text starting with a slash is kept as it is.
    const QString path = text.startsWith(QLatin1Char('/')) ? text : QStringLiteral("/dev/") + text;
    if (missingDevice == MissingDevice::Refused && !QFileInfo::exists(path)) {
        return PortNameError{PortNamesText::tr("There is no device %1.").arg(path)};
    }
    return path;
}

} // namespace

std::variant<QString, PortNameError> portNameFromText(const QString& text,
                                                      MissingDevice missingDevice)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return PortNameError{PortNamesText::tr("No serial port is given.")};
    return portsAreComNumbers() ? comPortName(trimmed) : devicePath(trimmed, missingDevice);
}

bool portDeviceMissing(const QString& portName)
{
    // A COM name has no file to look for, so it is never reported missing here, and neither is an
    // empty name.
    return !portsAreComNumbers() && !portName.isEmpty() && !QFileInfo::exists(portName);
}

bool portsAreComNumbers()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

bool mayBeProgrammingCable(const QString& portName)
{
    // A COM name does not tell what is behind it, so none is ruled out.
    if (portsAreComNumbers())
        return true;
    static const QRegularExpression cable(
        QStringLiteral("^(ttyUSB|ttyACM|cu\\.usbserial|cu\\.usbmodem|tty\\.usbserial|"
                       "tty\\.usbmodem)"));
    return cable.match(QFileInfo(portName).fileName()).hasMatch();
}

QStringList scanCandidates(const QString& triedPort, const QStringList& systemPorts)
{
    QStringList candidates;
    for (const QString& port : systemPorts) {
        if (port != triedPort && mayBeProgrammingCable(port))
            candidates.append(port);
    }
    return candidates;
}

std::optional<QString> portForExchange(const QString& chosenPort, const QStringList& systemPorts)
{
    // The user's choice wins even when the system does not list it.
    if (!chosenPort.isEmpty())
        return chosenPort;
    if (!systemPorts.isEmpty())
        return systemPorts.first();
    return std::nullopt;
}

QString initialPortName()
{
    return portsAreComNumbers() ? QStringLiteral("COM1") : QString();
}

} // namespace k39
