#include "serial_port_link.h"

#include "port_names.h"

#include "platform/system_view.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace k39 {

namespace {

constexpr int kBaudRate = 9600;
constexpr int kDrainLimitMs = 2000;

// USB-serial adapters hold short answers for up to 16 ms unless told otherwise. Ports
// without the setting (pseudo-terminals, some drivers) simply keep their timing.
void askForLowLatency([[maybe_unused]] QSerialPort& port)
{
#ifdef Q_OS_LINUX
    serial_struct settings{};
    const int fd = int(port.handle());
    if (::ioctl(fd, TIOCGSERIAL, &settings) == 0 && !(settings.flags & ASYNC_LOW_LATENCY)) {
        settings.flags |= ASYNC_LOW_LATENCY;
        (void)::ioctl(fd, TIOCSSERIAL, &settings);
    }
#endif
}

// Qt reports a busy port as a permission error too; only a device the user may not open
// needs the hint about access rights.
bool accessDenied([[maybe_unused]] const QString& portName, QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::PermissionError)
        return false;
#ifdef Q_OS_UNIX
    return ::access(QFile::encodeName(portName).constData(), R_OK | W_OK) != 0 && errno == EACCES;
#else
    return true;
#endif
}

// The device's own name: Qt locks a port by the name it is given, so a second name for the
// same device (a link) would get past that lock.
QString deviceName(const QString& portName)
{
#ifdef Q_OS_UNIX
    QString canonical = QFileInfo(portName).canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
#endif
    return portName;
}

// Locks the open device itself, whatever name it was opened by; also against a process of
// the administrator, whom the port's exclusive mode does not stop. False: another k39
// holds it.
bool lockDevice([[maybe_unused]] QSerialPort& port)
{
#ifdef Q_OS_UNIX
    return ::flock(int(port.handle()), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
#else
    return true; // Windows opens a port for one program only
#endif
}

PortOpenFault openFault(QSerialPort::SerialPortError error, [[maybe_unused]] bool denied,
                        const QString& systemText)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return PortOpenFault::Missing;
    case QSerialPort::PermissionError:
#ifdef Q_OS_WIN
        return PortOpenFault::Busy; // Windows opens a port for one program only
#else
        return denied ? PortOpenFault::AccessDenied : PortOpenFault::Busy;
#endif
    default:
        break;
    }
    const QString notFunctioning = systemView()->deviceNotFunctioningText();
    if (!notFunctioning.isEmpty() && systemText.contains(notFunctioning, Qt::CaseInsensitive))
        return PortOpenFault::NotFunctioning;
    return PortOpenFault::Other;
}

bool isLoss(QSerialPort::SerialPortError error)
{
    // Modem-line and other unsupported calls fail on pseudo-terminals; they are not losses.
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
           error == QSerialPort::WriteError;
}

} // namespace

QString portOpenFailureText(const QString& portName, const QString& systemDescription,
                            bool accessDenied)
{
    QString text =
        SerialPortLink::tr("The port %1 cannot be opened: %2.").arg(portName, systemDescription);
    if (accessDenied) {
#ifdef Q_OS_LINUX
        text += QLatin1Char(' ') +
                SerialPortLink::tr("To use serial ports, add your user to the dialout group "
                                   "(sudo usermod -aG dialout $USER) and log in again.");
#else
        text += QLatin1Char(' ') +
                SerialPortLink::tr("Close any other program that uses the port, or ask the "
                                   "administrator for access to it.");
#endif
    }
    return text;
}

QString SerialPortLink::inUseText(const QString& portName)
{
    return SerialPortLink::tr("The port %1 is in use by another program. Close that "
                              "program, or choose another port.")
        .arg(portName);
}

SerialPortLink::SerialPortLink(QObject* parent) : SerialLink(parent)
{
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialPortLink::onError);
}

SerialPortLink::~SerialPortLink()
{
    close();
}

std::optional<QString> SerialPortLink::open(const QString& portName)
{
    close();
    port_.setPortName(deviceName(portName));
    port_.setBaudRate(kBaudRate);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::TwoStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        const bool denied = accessDenied(portName, port_.error());
        openFault_ = openFault(port_.error(), denied, port_.errorString());
        // Qt words a port another program holds as "Permission error while locking the
        // device"; the user needs to hear that the port is busy.
        const QString text = port_.error() == QSerialPort::PermissionError && !denied
                                 ? inUseText(portName)
                                 : portOpenFailureText(portName, port_.errorString(), denied);
        port_.clearError();
        return text;
    }
    if (!lockDevice(port_)) {
        openFault_ = PortOpenFault::Busy;
        port_.close();
        port_.clearError();
        return inUseText(portName);
    }
    askForLowLatency(port_);
    port_.clearError();
    openFault_ = PortOpenFault::None;
    return std::nullopt;
}

void SerialPortLink::close()
{
    if (port_.isOpen())
        port_.close();
    port_.clearError();
}

QIODevice* SerialPortLink::device()
{
    return port_.isOpen() ? &port_ : nullptr;
}

void SerialPortLink::push()
{
    if (port_.isOpen())
        port_.flush();
}

void SerialPortLink::discardBuffers()
{
    if (!port_.isOpen())
        return;
    port_.clear(QSerialPort::AllDirections);
    port_.readAll(); // what Qt had already taken in
}

void SerialPortLink::drain()
{
    if (!port_.isOpen())
        return;
    const QDeadlineTimer deadline(kDrainLimitMs);
    while (port_.isOpen() && port_.bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!port_.waitForBytesWritten(int(deadline.remainingTime())))
            break;
    }
#ifdef Q_OS_UNIX
    // Written means handed to the driver; tcdrain returns once the driver has sent it.
    if (port_.isOpen())
        (void)::tcdrain(int(port_.handle()));
#else
    port_.flush();
#endif
}

QStringList SerialPortLink::portNames() const
{
    // Only names the picker would accept (on Windows: COM1 to COM255).
    QStringList names;
    for (const QString& name : serialPortNames()) {
        if (std::holds_alternative<QString>(portNameFromText(name)))
            names.append(name);
    }
    return names;
}

void SerialPortLink::onError(QSerialPort::SerialPortError error)
{
    if (!port_.isOpen() || !isLoss(error))
        return;
    // A read that ends the stream is reported as a read error with a stale system text.
    const QString reason = error == QSerialPort::WriteError
                               ? port_.errorString()
                               : SerialPortLink::tr("the device hung up or was unplugged");
    close();
    Q_EMIT lost(reason);
}

} // namespace k39
