#include "soft_names.h"

#include "datafiles/data_file_error.h"
#include "datafiles/file_access.h"

#include <QDir>

#ifndef K39_DATA_DIR_FROM_PROGRAM
#define K39_DATA_DIR_FROM_PROGRAM ""
#endif
#ifndef K39_DATA_DIR
#define K39_DATA_DIR ""
#endif

namespace k39 {

namespace {
constexpr qint64 kMaxSoftNamesFileSize = 64 * 1024;
} // namespace

SoftNames parseSoftNames(const QByteArray& contents, const CodePage& codePage)
{
    SoftNames names;
    if (contents.isEmpty())
        return names;
    // A file that starts with the UTF-8 byte order mark is UTF-8 whatever the system's code
    // page: so one file serves Windows systems of every language.
    const QByteArray utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
    const bool utf8 = contents.startsWith(utf8Mark);
    const QList<QByteArray> lines = contents.mid(utf8 ? utf8Mark.size() : 0).split('\n');
    for (int i = 0; i < int(names.size()) && i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        names[i] = utf8 ? QString::fromUtf8(line) : codePage.toUnicode(line);
    }
    return names;
}

SoftNames readSoftNames(const QStringList& directories, const CodePage& codePage)
{
    for (const QString& dir : directories) {
        try {
            // A regular file only, and no more of it than names can fill: a pipe or a
            // device in its place would hang start-up or never end.
            return parseSoftNames(
                readRegularFile(QDir(dir).filePath(kSoftNamesFileName), kMaxSoftNamesFileSize),
                codePage);
        } catch (const DataFileError&) {
            continue; // absent or unusable: the next folder, as when it is missing
        }
    }
    return {};
}

QStringList softNamesDirectories(const QString& appDir)
{
    QStringList dirs{appDir};
    // The data directory as installed beside the program (any prefix, a package's too),
    // then where this build was meant to be installed.
    const QString besideProgram = QStringLiteral(K39_DATA_DIR_FROM_PROGRAM);
    if (!besideProgram.isEmpty())
        dirs << QDir::cleanPath(QDir(appDir).filePath(besideProgram));
    const QString dataDir = QStringLiteral(K39_DATA_DIR);
    if (!dataDir.isEmpty() && !dirs.contains(dataDir))
        dirs << dataDir;
    return dirs;
}

} // namespace k39
