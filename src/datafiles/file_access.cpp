#include "file_access.h"

#include "data_file_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace k39 {

namespace {

QString notRegularReason()
{
    return DataFileText::tr("It is not a regular file (a pipe or a device).");
}

[[noreturn]] void failOpen(const QString& path, const QString& reason)
{
    throw DataFileError(cannotOpenMessage(path, reason), fileMessageTitle());
}

[[noreturn]] void failSave(const QString& path, const QString& reason)
{
    throw DataFileError(cannotSaveMessage(path, reason), fileMessageTitle());
}

#ifdef Q_OS_UNIX

// Why a file of this type is no data file; empty for a regular file.
QString notDataFileReason(mode_t mode)
{
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return qt_error_string(EISDIR);
    return notRegularReason();
}

// A save through a symbolic link replaces the link's target, and a link to a folder leads
// the save elsewhere. In a sticky, world-writable folder such as /tmp, a link another user
// planted there would let k39 replace that user's victim file: every link on the path
// that lies in such a folder is refused unless its owner is the user or the folder's
// owner, as the kernel's protected_symlinks does for opens.
bool isForeignLinkInSharedFolder(const QString& path)
{
    struct stat link {};
    if (::lstat(QFile::encodeName(path).constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return false;
    struct stat folder {};
    const QByteArray folderName = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(folderName.constData(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid;
}

void refuseForeignLinkInSharedFolder(const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (qsizetype slash = absolute.indexOf(QLatin1Char('/'), 1);;
         slash = absolute.indexOf(QLatin1Char('/'), slash + 1)) {
        const QString prefix = slash < 0 ? absolute : absolute.left(slash);
        if (isForeignLinkInSharedFolder(prefix)) {
            failSave(path, prefix == absolute
                               ? DataFileText::tr("It is a link another user made in a shared "
                                                  "folder.")
                               : DataFileText::tr("Its folder %1 is a link another user made in a "
                                                  "shared folder.")
                                     .arg(QDir::toNativeSeparators(prefix)));
        }
        if (slash < 0)
            break;
    }
}

#endif

// Unbuffered, so a short write (disk full, file size limit) shows here: a buffered
// QSaveFile can lose the tail of its buffer and still commit.
bool writeWhole(QSaveFile& file, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

void writeRegularFile(const QString& path, const QByteArray& bytes)
{
    const SaveTarget target = checkSaveTarget(path);
    // QSaveFile writes beside the target and renames over it only after a complete write.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeWhole(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        failSave(path, reason);
    }
    keepAttributes(file.handle(), target);
    if (!file.commit())
        failSave(path, file.errorString());
}

bool isSameFile(const QString& a, const QString& b)
{
#ifdef Q_OS_UNIX
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
#else
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists() &&
           first.canonicalFilePath().compare(second.canonicalFilePath(), Qt::CaseInsensitive) == 0;
#endif
}

bool createNewFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // NewOnly creates exclusively (O_EXCL): two reads in one second keep two backups.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            return false;
        failSave(path, file.errorString());
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.remove();
            failSave(path, reason);
        }
        done += written;
    }
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.remove();
        failSave(path, reason);
    }
    return true;
}

QString cannotOpenMessage(const QString& path, const QString& reason)
{
    return DataFileText::tr("Cannot open \"%1\".\n%2").arg(QDir::toNativeSeparators(path), reason);
}

QString cannotSaveMessage(const QString& path, const QString& reason)
{
    return DataFileText::tr("Cannot save \"%1\".\n%2").arg(QDir::toNativeSeparators(path), reason);
}

#ifdef Q_OS_UNIX

void openRegularFile(QFile& file, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // The type is checked before opening: opening a serial device may already switch its
    // lines, and opening a pipe waits for a writer.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        failOpen(path, qt_error_string(errno));
    if (const QString reason = notDataFileReason(status.st_mode); !reason.isEmpty())
        failOpen(path, reason);
    // Non-blocking, and checked again on the descriptor, in case the name changed meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        failOpen(path, qt_error_string(errno));
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const QString reason = notDataFileReason(status.st_mode);
        ::close(fd);
        failOpen(path, reason.isEmpty() ? qt_error_string(errno) : reason);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        failOpen(path, file.errorString());
    }
}

SaveTarget checkSaveTarget(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno == ENOENT) {
            refuseForeignLinkInSharedFolder(path); // a dangling link is followed too
            return {};
        }
        failSave(path, qt_error_string(errno));
    }
    if (const QString reason = notDataFileReason(status.st_mode); !reason.isEmpty())
        failSave(path, reason);
    // A file nobody may write (0444) stays as it is, also for the superuser, whom the
    // permission bits do not stop.
    refuseForeignLinkInSharedFolder(path);
    const bool noWriteBits = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (noWriteBits || ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        failSave(path, DataFileText::tr("The file is read-only."));
    return {true, static_cast<unsigned>(status.st_mode & 07777 & ~(S_ISUID | S_ISGID)),
            static_cast<unsigned>(status.st_uid), static_cast<unsigned>(status.st_gid)};
}

void keepAttributes(int handle, const SaveTarget& target)
{
    if (!target.exists || handle < 0)
        return;
    // Only the superuser may hand the file to another owner; for anyone else this keeps
    // the group where allowed and is otherwise a harmless no-op.
    if (::fchown(handle, target.owner, target.group) != 0)
        (void)::fchown(handle, static_cast<uid_t>(-1), target.group);
    (void)::fchmod(handle, target.mode);
}

#else

void openRegularFile(QFile& file, const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        failOpen(path, notRegularReason());
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        failOpen(path, file.errorString());
}

SaveTarget checkSaveTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        failSave(path, notRegularReason());
    if (!info.isWritable())
        failSave(path, DataFileText::tr("The file is read-only."));
    return {true, 0, 0, 0};
}

void keepAttributes(int, const SaveTarget&) {}

#endif

QByteArray readRegularFile(const QString& path, qint64 limit)
{
    QFile file;
    openRegularFile(file, path);
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        failOpen(path, file.errorString());
    return bytes;
}

} // namespace k39
