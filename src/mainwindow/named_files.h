#pragma once

#include <QString>

class QMimeData;

namespace k39 {

class CsvCommands;
class FileCommands;

// Files opened by name rather than through a dialog: given on the command line, or dropped
// on the window. A channel list (".csv") is imported; any other file is opened as a data
// file, whose loader refuses what is none.
class NamedFiles
{
public:
    NamedFiles(FileCommands& files, CsvCommands& lists);

    // The local file a drag carries (the first one), or an empty text when it carries
    // none that can be opened (a data file or a channel list by its suffix).
    static QString droppableFile(const QMimeData* data);

    // At start-up nothing has been edited yet: the file is opened without a question.
    void openAtStartUp(const QString& path);
    // A dropped file: the question about unsaved changes that Open asks, then the file.
    void openDropped(const QString& path);

private:
    static bool isChannelList(const QString& path);
    void open(const QString& path);

    FileCommands& files_;
    CsvCommands& lists_;
};

} // namespace k39
