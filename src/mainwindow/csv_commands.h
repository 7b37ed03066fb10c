#pragma once

#include "exchange/channel_csv.h"

#include <QObject>

#include <optional>

class QAction;

namespace k39 {

class FileCommands;
class MainWindow;

// "Import CSV…" and "Export CSV…" of the File menu: the channels as a channel list of the
// spreadsheet column set, through the core's reader and writer. An import replaces the
// channel list, after the question about unsaved changes that Open asks, as one undo step.
class CsvCommands : public QObject
{
    Q_OBJECT

public:
    CsvCommands(MainWindow& window, FileCommands& files);

    // Captions in the current language.
    void refreshCaptions();

    // The question about unsaved changes, the open dialog, then the import.
    void importList();
    // The import of the list at `path`; failures are shown and change nothing.
    void importFile(const QString& path);
    // The save dialog, then the channels as a list.
    void exportList();

private:
    void placeActions();
    // The list read with `options`; failures to read the file are shown, giving nothing.
    std::optional<ChannelCsvImport> readList(const QString& path, const CsvImportOptions& options);

    MainWindow& window_;
    FileCommands& files_;
    QAction* import_;
    QAction* export_;
};

} // namespace k39
