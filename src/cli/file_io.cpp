#include "file_io.h"

#include "command.h"

#include "datafiles/data_file.h"
#include "datafiles/file_access.h"

#include <QFile>

namespace k39::cli {

namespace {
// Far above any channel list or configuration document.
constexpr qint64 kMaxInputSize = 16 * 1024 * 1024;
} // namespace

QByteArray readWholeFile(const QString& path)
{
    QByteArray bytes;
    try {
        // Regular files only: a pipe or a device would hang or never end.
        bytes = readRegularFile(path, kMaxInputSize + 1);
    } catch (const DataFileError& e) {
        throw CliError(e.message()); // names the file
    }
    if (bytes.size() > kMaxInputSize)
        throw CliError(CliText::tr("%1: the file is too large.").arg(path));
    return bytes;
}

namespace {

// The bytes of the data file at `path`: a failure to read already names the file.
QByteArray dataFileBytes(const QString& path)
{
    try {
        return readDataFile(path);
    } catch (const DataFileError& e) {
        throw CliError(e.message());
    }
}

// Bytes that are no data file: the message of the window, with the file named first and
// the decoder's reason after it.
CliError refusedDataFile(const QString& path, const DataFileError& e)
{
    QString reason = e.message();
    if (!e.detail().isEmpty())
        reason += QStringLiteral(" (") + e.detail() + QLatin1Char(')');
    return CliError(cannotOpenMessage(path, reason));
}

} // namespace

void loadNamedDataFile(Document& state, const QString& path)
{
    const QByteArray bytes = dataFileBytes(path);
    try {
        loadDataFile(state, bytes);
    } catch (const DataFileError& e) {
        throw refusedDataFile(path, e);
    }
}

RadioImage readNamedDataFile(const QString& path)
{
    const QByteArray bytes = dataFileBytes(path);
    try {
        return decodeDataFile(bytes);
    } catch (const DataFileError& e) {
        throw refusedDataFile(path, e);
    }
}

void writeNamedDataFile(const Document& state, const QString& path)
{
    try {
        writeDataFile(state, path);
    } catch (const DataFileError& e) {
        throw CliError(e.message()); // names the file
    }
}

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    try {
        // As data files are saved: complete or not at all, keeping the old file's
        // permissions, never over a read-only file or a device.
        writeRegularFile(path, bytes);
    } catch (const DataFileError& e) {
        throw CliError(e.message()); // names the file
    }
}

void refuseSameFile(const QString& input, const QString& output)
{
    if (isSameFile(input, output)) {
        throw CliError(
            CliText::tr("The output %1 is the input file: give another name.").arg(output));
    }
}

} // namespace k39::cli
