#include "system_view.h"

#include <QFileInfo>

#include <windows.h>

namespace k39 {

namespace {

// Windows knows no device groups and keeps no device log the user may read; what it says
// of a port that cannot be opened is in the open's error.
class WindowsSystemView : public SystemView
{
public:
    bool deviceExists(const QString&) const override { return true; }
    bool deviceAccessible(const QString&) const override { return true; }
    QString deviceGroup(const QString&) const override { return {}; }
    QString userName() const override { return qEnvironmentVariable("USERNAME"); }
    QStringList userGroups() const override { return {}; }
    QStringList sessionGroups() const override { return {}; }
    QStringList programsUsing(const QString&) const override { return {}; }
    bool programRunning(const QString&) const override { return false; }
    bool programInstalled(const QString&) const override { return false; }
    QList<UsbDeviceEntry> usbDevices() const override { return {}; }
    QStringList kernelMessages() const override { return {}; }

    QString deviceNotFunctioningText() const override
    {
        // The text Qt shows for the open's error: the system's own, in the system's language.
        wchar_t* buffer = nullptr;
        const DWORD length =
            ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, ERROR_GEN_FAILURE, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                             reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
        QString text;
        if (length > 0 && buffer)
            text = QString::fromWCharArray(buffer, int(length)).trimmed();
        ::LocalFree(buffer);
        return text;
    }
};

} // namespace

std::unique_ptr<SystemView> systemView()
{
    return std::make_unique<WindowsSystemView>();
}

} // namespace k39
