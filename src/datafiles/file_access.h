#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Data files are regular files only. A pipe, a device or a directory given as a data file
// is refused before it is opened for reading (a pipe without a writer would block) or
// replaced by a save (a device node must stay what it is).
namespace k39 {

// Up to `limit` bytes of the regular file at `path`. Throws DataFileError naming the file,
// with the system's description of what went wrong and the title "K39".
QByteArray readRegularFile(const QString& path, qint64 limit);
// Opens the regular file at `path` into `file` for reading, with the same checks.
void openRegularFile(QFile& file, const QString& path);

// What a save must keep of the file it replaces.
struct SaveTarget {
    bool exists = false;
    unsigned mode = 0; // permission bits
    unsigned owner = 0;
    unsigned group = 0;
};

// Checks that `path` may be replaced by a new data file: nothing is there yet, or a regular
// file that is not read-only. Throws DataFileError naming the file otherwise.
SaveTarget checkSaveTarget(const QString& path);

// Replaces the file at `path` (or creates it) with `bytes`, after checkSaveTarget: only a
// complete new file replaces the old one, and it keeps the old one's permissions. Throws
// DataFileError naming the file, with the system's description of a failure.
void writeRegularFile(const QString& path, const QByteArray& bytes);

// True when both names lead to one existing file (the same device and inode).
bool isSameFile(const QString& a, const QString& b);

// Creates `path` holding `bytes`, only if nothing of that name exists yet (never
// replacing a file another program made meanwhile); a half-written file is removed.
// Returns false when the name is taken; throws DataFileError naming the file otherwise.
bool createNewFile(const QString& path, const QByteArray& bytes);

// Gives the file open at `handle` the permissions (and, where allowed, the owner) of the
// file it is about to replace.
void keepAttributes(int handle, const SaveTarget& target);

// The message of a failed open or save, naming the file.
QString cannotOpenMessage(const QString& path, const QString& reason);
QString cannotSaveMessage(const QString& path, const QString& reason);

} // namespace k39
