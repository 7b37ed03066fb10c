#pragma once

#include <QString>

namespace k39 {

// Windows only: true when the registry value `valueName` under `keyPath` (as QSettings names
// it, "\HKEY_CURRENT_USER\..." with backslashes) is a string (REG_SZ, REG_EXPAND_SZ) or a
// 32-bit number (REG_DWORD), the only types the preference store reads. Qt reads binary and
// other types as text too, so the store asks the registry itself.
bool registryValueIsTextOrNumber(const QString& keyPath, const QString& valueName);

} // namespace k39
