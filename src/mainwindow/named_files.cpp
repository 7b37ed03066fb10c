/*
 * Sends a path to one of two command objects by its suffix, in any letter case: a "csv" file goes
 * to the importer, whatever else to the file loader.
 */
#include "named_files.h"

#include "csv_commands.h"
#include "file_commands.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace k39 {

NamedFiles::NamedFiles(FileCommands& files, CsvCommands& lists) : files_(files), lists_(lists) {}

bool NamedFiles::isChannelList(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
}

QString NamedFiles::droppableFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    // Only the first URL is judged: with notes.txt ahead of radio.tw in the drag the answer is
    // empty, although the second file alone would qualify.
    const QUrl url = data->urls().first();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    const bool dataFile =
        QFileInfo(path).suffix().compare(QLatin1String("tw"), Qt::CaseInsensitive) == 0;
    return dataFile || isChannelList(path) ? path : QString();
}

void NamedFiles::openAtStartUp(const QString& path)
{
    open(path);
}

void NamedFiles::openDropped(const QString& path)
{
    if (files_.offerToSave())
        open(path);
}

void NamedFiles::open(const QString& path)
{
    if (isChannelList(path))
        lists_.importFile(path);
    else
        files_.openFile(path);
}

} // namespace k39
