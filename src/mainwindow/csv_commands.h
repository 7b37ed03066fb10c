#pragma once

#include "exchange/channel_csv.h"

#include <QObject>

#include <optional>

namespace k39 {

class FileCommands;
class CommandHost;

// "Import CSV…" and "Export CSV…" of the File menu: the channels as a channel list of the
// spreadsheet column set, through the core's reader and writer. An import, after the question
// about unsaved changes that Open asks, shows what it would do and replaces the channel list
// or fills its empty channels, as the user chooses, as one undo step.
// The menus own the actions and caption them with this class's texts.
class CsvCommands : public QObject
{
    Q_OBJECT

public:
    CsvCommands(CommandHost& host, FileCommands& files);

    // The question about unsaved changes, the open dialog, then the import.
    void importList();
    // The import of the list at `path`; failures are shown and change nothing.
    void importFile(const QString& path);
    // The save dialog, then the channels as a list.
    void exportList();

private:
    // The list read with `options`; failures to read the file are shown, giving nothing.
    std::optional<ChannelCsvImport> readList(const QString& path, const CsvImportOptions& options);

    CommandHost& host_;
    FileCommands& files_;
};

} // namespace k39
