#include "read_backups.h"

#include "data_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace k39 {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("k39::ReadBackups", text);
}

const QString kPrefix = QStringLiteral("read-");
const QString kSuffix = QStringLiteral(".tw");

// A name not yet taken: reads within one second get "-2", "-3" and so on.
QString freshName(const QDir& dir, const QDateTime& when)
{
    const QString stem = kPrefix + when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString name = stem + kSuffix;
    for (int n = 2; dir.exists(name); ++n)
        name = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(kSuffix);
    return name;
}

void removeOldest(QDir dir, int keep)
{
    QStringList backups = dir.entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
    // By the stem: as whole names "read-...-ss-2.tw" would sort before "read-...-ss.tw",
    // '-' being below '.'.
    std::sort(backups.begin(), backups.end(), [](const QString& a, const QString& b) {
        return a.chopped(kSuffix.size()) < b.chopped(kSuffix.size());
    });
    for (qsizetype i = 0; i + keep < backups.size(); ++i)
        dir.remove(backups.at(i));
}

} // namespace

QString backupFolder()
{
    // The data location follows the program's name; k39-cli keeps its backups with k39's.
    const QString program = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("k39"));
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(program);
    return QDir(location).filePath(QStringLiteral("backups"));
}

QString saveReadBackup(const RadioImage& image, const QString& folder, const QDateTime& when, int keep)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        throw DataFileError(tr(QT_TRANSLATE_NOOP("k39::ReadBackups", "Cannot make the folder %1."))
                                .arg(QDir::toNativeSeparators(folder)),
                            QStringLiteral("K39"));
    }
    const QString path = dir.filePath(freshName(dir, when));
    QSaveFile file(path);
    const QByteArray bytes = encodeDataFile(image);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw DataFileError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()),
                            QStringLiteral("K39"));
    }
    removeOldest(dir, keep);
    return path;
}

} // namespace k39
