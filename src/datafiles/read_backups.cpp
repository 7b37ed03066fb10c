#include "read_backups.h"

#include "data_file.h"
#include "file_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>

namespace k39 {

namespace {

class ReadBackupsText
{
    Q_DECLARE_TR_FUNCTIONS(k39::ReadBackups)
};

const QString kPrefix = QStringLiteral("read-");
const QString kSuffix = QStringLiteral(".tw");

constexpr int kNamesPerSecond = 1000;

// The n-th name of a second: reads within one second get "-2", "-3" and so on.
QString backupName(const QDateTime& when, int n)
{
    const QString stem = kPrefix + when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    return n == 1 ? stem + kSuffix : QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(kSuffix);
}

// Without an absolute home (HOME unset) Qt's data folder would be below "/", and a
// relative XDG_DATA_HOME below the current folder; the XDG rules ignore the latter.
QString dataLocation()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home))
        return {};
    const QString xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdgDataHome.isEmpty() && !QDir::isAbsolutePath(xdgDataHome))
        return QDir(home).filePath(QStringLiteral(".local/share/k39"));
#endif
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Removes the oldest backups beyond `keep`, by the time they were written: names may sort
// otherwise (a clock set back, names from the future). Only regular files named exactly as
// backupName() names them are counted or removed, never `justMade` and never a link.
void removeOldest(const QDir& dir, int keep, const QString& justMade)
{
    static const QRegularExpression kBackupName(QRegularExpression::anchoredPattern(
        QStringLiteral(R"(read-\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d(-[1-9]\d{0,3})?\.tw)")));
    QFileInfoList backups;
    const QFileInfoList entries =
        dir.entryInfoList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (kBackupName.match(entry.fileName()).hasMatch() && !entry.isSymLink())
            backups.append(entry);
    }
    std::sort(backups.begin(), backups.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime aTime = a.fileTime(QFileDevice::FileModificationTime);
        const QDateTime bTime = b.fileTime(QFileDevice::FileModificationTime);
        return aTime != bTime ? aTime < bTime : a.completeBaseName() < b.completeBaseName();
    });
    qsizetype excess = backups.size() - keep;
    for (const QFileInfo& backup : backups) {
        if (excess <= 0)
            break;
        if (backup.fileName() == justMade)
            continue;
        QFile::remove(backup.filePath());
        --excess;
    }
}

} // namespace

QString backupFolder()
{
    // The data location follows the program's name; k39-cli keeps its backups with k39's.
    const QString program = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("k39"));
    const QString location = dataLocation();
    QCoreApplication::setApplicationName(program);
    return location.isEmpty() ? QString() : QDir(location).filePath(QStringLiteral("backups"));
}

QString saveReadBackup(const RadioImage& image, const QString& folder, const QDateTime& when,
                       int keep)
{
    if (!QDir::isAbsolutePath(folder)) {
        throw DataFileError(ReadBackupsText::tr("There is no data folder to keep it in (HOME is "
                                                "not set to an absolute path)."),
                            QStringLiteral("K39"));
    }
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        throw DataFileError(
            ReadBackupsText::tr("Cannot make the folder %1.").arg(QDir::toNativeSeparators(folder)),
            QStringLiteral("K39"));
    }
    const QByteArray bytes = encodeDataFile(image);
    for (int n = 1; n <= kNamesPerSecond; ++n) {
        QString path = dir.filePath(backupName(when, n));
        if (createNewFile(path, bytes)) {
            removeOldest(dir, keep, backupName(when, n));
            return path;
        }
    }
    throw DataFileError(
        cannotSaveMessage(dir.filePath(backupName(when, 1)), qt_error_string(EEXIST)),
        QStringLiteral("K39"));
}

} // namespace k39
