/*
 * Creates a pseudo-terminal and keeps both of its ends open: bytes pass through the master, while
 * the slave serves to set and read the terminal settings. open() has to succeed before the other
 * methods give anything useful. If it fails halfway, the descriptors it already has stay in the
 * members, and hangUp(), which the destructor calls, closes them.
 */
#include "pty_line.h"

#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace k39::sim {

namespace {

// Reads errno, so it must be called right after the failed call, before another one can overwrite
// it.
QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

// The B constants are codes, not necessarily the rates themselves, hence the table. A speed
// outside it is shown as -1.
int speedOf(speed_t speed)
{
    switch (speed) {
    case B1200:
        return 1200;
    case B2400:
        return 2400;
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    default:
        return -1;
    }
}

// The size is a field of several bits, so it is masked and compared whole; testing single bits
// would mix up the sizes. CS8 falls to the default.
int dataBitsOf(tcflag_t flags)
{
    switch (flags & CSIZE) {
    case CS5:
        return 5;
    case CS6:
        return 6;
    case CS7:
        return 7;
    default:
        return 8;
    }
}

} // namespace

PtyLine::PtyLine() = default;

PtyLine::~PtyLine()
{
    hangUp();
}

QString PtyLine::open()
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0)
        return systemError("posix_openpt");
    // Both calls have to come before the slave is opened, which fails while it is locked.
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        return systemError("grantpt/unlockpt");
    const char* name = ::ptsname(master_);
    if (!name)
        return systemError("ptsname");
    devicePath_ = QString::fromLocal8Bit(name);
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0)
        return systemError("open");
    // A new terminal echoes its input and holds it until a line ends. Raw mode stops both, so
    // binary bytes pass unchanged even before the other program applies its own settings.
    termios raw{};
    if (::tcgetattr(slave_, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(slave_, TCSANOW, &raw);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    return QString();
}

QString PtyLine::lineSettings() const
{
    termios line{};
    if (::tcgetattr(slave_, &line) != 0)
        return systemError("tcgetattr");
    QStringList words;
    words << QStringLiteral("speed %1").arg(speedOf(::cfgetospeed(&line)));
    words << QStringLiteral("%1 data bits").arg(dataBitsOf(line.c_cflag));
    // PARODD means something only while PARENB is set, so it is tested second.
    words << ((line.c_cflag & PARENB) ? ((line.c_cflag & PARODD) ? QStringLiteral("odd parity")
                                                                 : QStringLiteral("even parity"))
                                      : QStringLiteral("no parity"));
    words << ((line.c_cflag & CSTOPB) ? QStringLiteral("2 stop bits")
                                      : QStringLiteral("1 stop bit"));
    words << ((line.c_cflag & CRTSCTS) ? QStringLiteral("RTS/CTS") : QStringLiteral("no RTS/CTS"));
    words << ((line.c_iflag & (IXON | IXOFF)) ? QStringLiteral("XON/XOFF")
                                              : QStringLiteral("no XON/XOFF"));
    words << ((line.c_lflag & (ICANON | ECHO)) ? QStringLiteral("cooked") : QStringLiteral("raw"));
    return words.join(QStringLiteral(", "));
}

// Resetting to -1 lets this run twice, as when the destructor follows an explicit call, without
// closing a descriptor number that has since been reused.
void PtyLine::hangUp()
{
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    slave_ = master_ = -1;
}

} // namespace k39::sim
