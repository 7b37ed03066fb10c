/*
 * Turns a programmed unit into one CSV line and appends it to a log that several processes may
 * share. The append makes the folder, takes the lock, opens the file, measures it and then writes;
 * a step that fails throws a DataFileError with the reason. Header and line are built separately,
 * so a column added to one must be added at the same place in the other.
 */
#include "programming_record.h"

#include "file_access.h"
#include "read_backups.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

namespace k39 {

namespace {

class ProgrammingRecordText
{
    Q_DECLARE_TR_FUNCTIONS(k39::ProgrammingRecord)
};

constexpr int kHashDigits = 12;
// Another process appends one line: waiting this long for it is plenty.
constexpr int kLockWaitMs = 10000;

// Line breaks become spaces first, so a record stays on one physical line. Quotes go only around
// text holding a comma or quote: COM3 stays as it is, while a"b,c becomes "a""b,c".
QString csvField(const QString& text)
{
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (!flat.contains(QLatin1Char(',')) && !flat.contains(QLatin1Char('"')))
        return flat;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too.
    flat.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + flat + QLatin1Char('"');
}

DataFileError recordError(const QString& path, const QString& reason)
{
    return DataFileError(cannotSaveMessage(path, reason), QStringLiteral("K39"));
}

} // namespace

QString programmingRecordPath()
{
    const QString backups = backupFolder();
    if (backups.isEmpty())
        return {};
    // path() drops the last component, so a backup folder k39/backups gives k39/programmed.csv.
    return QDir(QFileInfo(backups).path()).filePath(QStringLiteral("programmed.csv"));
}

QString shortImageHash(const QByteArray& imageBytes)
{
    const QByteArray hash = QCryptographicHash::hash(imageBytes, QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(kHashDigits));
}

QString programmingRecordHeader()
{
    return QStringLiteral("time,port,usb id,file,image hash,kept tuning,result,backup");
}

QString programmingRecordLine(const ProgrammedUnit& unit)
{
    const QStringList fields = {
        unit.time.toString(Qt::ISODate),
        csvField(unit.portName),
        csvField(unit.usbId),
        csvField(QDir::toNativeSeparators(unit.filePath)),
        unit.imageHash,
        unit.keptTuning ? QStringLiteral("yes") : QStringLiteral("no"),
        csvField(unit.result),
        csvField(QDir::toNativeSeparators(unit.backupPath)),
    };
    return fields.join(QLatin1Char(','));
}

void appendProgrammingRecord(const ProgrammedUnit& unit, const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(QFileInfo(path).absoluteFilePath()))
        throw recordError(path, ProgrammingRecordText::tr("there is no data folder"));
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw recordError(path, ProgrammingRecordText::tr("cannot make its folder"));
    // Declared before the file, so that on return or throw the file closes before the lock is
    // released.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        throw recordError(path, ProgrammingRecordText::tr("another program keeps it locked"));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw recordError(path, file.errorString());
    // Measured under the lock: two processes starting a new file cannot both see size 0 and write
    // the header twice.
    const qint64 sizeBefore = file.size();
    QByteArray bytes;
    if (sizeBefore == 0)
        bytes = programmingRecordHeader().toUtf8() + "\r\n";
    bytes += programmingRecordLine(unit).toUtf8() + "\r\n";
    // One write of the whole line; should it stop short (a full disk), the file goes back
    // to what it held, so no half line is left for the next one to follow.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    if (!written) {
        // Copied before resize(), which may change the file's error text.
        const QString reason = file.errorString();
        file.resize(sizeBefore);
        throw recordError(path, reason);
    }
}

} // namespace k39
