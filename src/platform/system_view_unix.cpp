#include "system_view.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace k39 {

namespace {

constexpr int kMaxGroups = 256;
constexpr int kKernelMessagesKept = 300;

QString groupName(gid_t gid)
{
    const group* entry = ::getgrgid(gid);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(gid);
}

QStringList groupNames(const gid_t* groups, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QString name = groupName(groups[i]);
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

QString readLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readLine()).trimmed();
}

QStringList processFolders()
{
    return QDir(QStringLiteral("/proc"))
        .entryList(QStringList{QStringLiteral("[0-9]*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// A USB interface's folder holds its serial port as ttyUSB0 or below tty/.
bool interfaceHasSerialPort(const QDir& interface)
{
    if (!interface.entryList({QStringLiteral("ttyUSB*")}, QDir::Dirs).isEmpty())
        return true;
    return interface.exists(QStringLiteral("tty"));
}

class UnixSystemView : public SystemView
{
public:
    bool deviceExists(const QString& path) const override { return QFileInfo::exists(path); }

    bool deviceAccessible(const QString& path) const override
    {
        return ::access(QFile::encodeName(path).constData(), R_OK | W_OK) == 0;
    }

    QString deviceGroup(const QString& path) const override
    {
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return {};
        return groupName(info.st_gid);
    }

    QString userName() const override
    {
        const passwd* entry = ::getpwuid(::geteuid());
        return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
    }

    QStringList userGroups() const override
    {
        const passwd* entry = ::getpwuid(::geteuid());
        if (!entry)
            return sessionGroups();
        std::vector<gid_t> groups(kMaxGroups);
        int count = kMaxGroups;
        if (::getgrouplist(entry->pw_name, entry->pw_gid, groups.data(), &count) < 0)
            return sessionGroups();
        return groupNames(groups.data(), count);
    }

    QStringList sessionGroups() const override
    {
        std::vector<gid_t> groups(kMaxGroups);
        const int count = ::getgroups(kMaxGroups, groups.data());
        QStringList names = groupNames(groups.data(), count < 0 ? 0 : count);
        const QString primary = groupName(::getegid());
        if (!names.contains(primary))
            names.prepend(primary);
        return names;
    }

    QStringList programsUsing(const QString& path) const override
    {
        const QString device = QFileInfo(path).canonicalFilePath();
        const QString self = QString::number(::getpid());
        QStringList programs;
        for (const QString& pid : processFolders()) {
            if (pid == self)
                continue;
            const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
            // Other users' processes cannot be looked into; those are passed over.
            for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
                if (QFile::symLinkTarget(fds.filePath(fd)) != device)
                    continue;
                const QString name = readLine(QStringLiteral("/proc/%1/comm").arg(pid));
                programs.append(QStringLiteral("%1 (%2)").arg(name, pid));
                break;
            }
        }
        return programs;
    }

    bool programRunning(const QString& name) const override
    {
        for (const QString& pid : processFolders()) {
            if (readLine(QStringLiteral("/proc/%1/comm").arg(pid)) == name)
                return true;
        }
        return false;
    }

    bool programInstalled(const QString& name) const override
    {
        const QStringList places{QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin"),
                                 QStringLiteral("/bin"), QStringLiteral("/sbin"),
                                 QStringLiteral("/usr/local/bin")};
        return !QStandardPaths::findExecutable(name, places).isEmpty();
    }

    QList<UsbDeviceEntry> usbDevices() const override
    {
        QList<UsbDeviceEntry> devices;
        const QDir bus(QStringLiteral("/sys/bus/usb/devices"));
        for (const QString& name : bus.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (name.contains(QLatin1Char(':')))
                continue; // an interface, not a device
            const QDir device(bus.filePath(name));
            bool vendorOk = false;
            bool productOk = false;
            UsbDeviceEntry entry;
            entry.vendor =
                readLine(device.filePath(QStringLiteral("idVendor"))).toUShort(&vendorOk, 16);
            entry.product =
                readLine(device.filePath(QStringLiteral("idProduct"))).toUShort(&productOk, 16);
            if (!vendorOk || !productOk)
                continue;
            for (const QString& interface :
                 device.entryList({name + QStringLiteral(":*")}, QDir::Dirs)) {
                if (interfaceHasSerialPort(QDir(device.filePath(interface))))
                    entry.hasSerialPort = true;
            }
            devices.append(entry);
        }
        return devices;
    }

    QStringList kernelMessages() const override
    {
        QStringList lines;
        const int fd = ::open("/dev/kmsg", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return lines;
        char record[8192];
        for (;;) {
            const ssize_t size = ::read(fd, record, sizeof record - 1);
            if (size < 0) {
                if (errno == EPIPE)
                    continue; // a record was overwritten while reading
                break; // EAGAIN: no more records; anything else: nothing more to read
            }
            const QString text = QString::fromUtf8(record, int(size));
            lines.append(text.section(QLatin1Char(';'), 1).section(QLatin1Char('\n'), 0, 0));
            if (lines.size() > kKernelMessagesKept)
                lines.removeFirst();
        }
        ::close(fd);
        return lines;
    }

    QString deviceNotFunctioningText() const override { return {}; }
};

} // namespace

std::unique_ptr<SystemView> systemView()
{
    return std::make_unique<UnixSystemView>();
}

} // namespace k39
