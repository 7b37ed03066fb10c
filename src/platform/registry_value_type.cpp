/*
 * Looks up the type of one registry value without fetching its data, after splitting the key path
 * into root and subkey. A root other than the two named here, or a failed query, gives false.
 */
#include "registry_value_type.h"

#include <windows.h>

namespace k39 {

bool registryValueIsTextOrNumber(const QString& keyPath, const QString& valueName)
{
    QString path = keyPath;
    while (path.startsWith(QLatin1Char('\\')))
        path.remove(0, 1);
    const int split = path.indexOf(QLatin1Char('\\'));
    // Without a backslash split is -1 and left() returns the whole path, so a bare root name still
    // matches.
    const QString rootName = path.left(split);
    const QString subKey = split < 0 ? QString() : path.mid(split + 1);
    HKEY root = nullptr;
    if (rootName == QLatin1String("HKEY_CURRENT_USER"))
        root = HKEY_CURRENT_USER;
    else if (rootName == QLatin1String("HKEY_LOCAL_MACHINE"))
        root = HKEY_LOCAL_MACHINE;
    else
        return false;
    DWORD type = REG_NONE;
    if (RegGetValueW(root, reinterpret_cast<const wchar_t*>(subKey.utf16()),
                     reinterpret_cast<const wchar_t*>(valueName.utf16()), RRF_RT_ANY | RRF_NOEXPAND,
                     &type, nullptr, nullptr) != ERROR_SUCCESS)
        return false;
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_DWORD;
}

} // namespace k39
