#pragma once

#include "locale/code_page.h"

#include <QString>
#include <QStringList>

#include <array>

namespace k39 {

// "K39 Soft Name.txt": brand label (Chinese, English), product title (Chinese, English),
// version. Searched in the given directories in order; the first file found is used.
inline const QString kSoftNamesFileName = QStringLiteral("K39 Soft Name.txt");

using SoftNames = std::array<QString, 5>;

// At most five lines are used; missing lines (or a missing file) give empty entries. The text
// is in the given code page, or UTF-8 when it starts with the UTF-8 byte order mark.
SoftNames parseSoftNames(const QByteArray& contents, const CodePage& codePage);
SoftNames readSoftNames(const QStringList& directories, const CodePage& codePage);

// Where the program looks: its own directory, then the data directory installed beside it
// (share/k39 next to bin), then the data directory of the configured installation prefix.
QStringList softNamesDirectories(const QString& appDir);

} // namespace k39
