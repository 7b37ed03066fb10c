#include "csv_commands.h"

#include "channel_grid_view.h"
#include "file_commands.h"
#include "main_window.h"
#include "user_dialogs.h"

#include "datafiles/data_file_error.h"
#include "datafiles/file_access.h"
#include "exchange/channel_csv.h"
#include "exchange/channel_paste.h"
#include "exchange/csv_text.h"
#include "model/app_state.h"
#include "model/bands.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace k39 {

namespace {

// Far above any channel list of 16 channels; a larger file is no such list.
constexpr qint64 kMaxListSize = 4 * 1024 * 1024;
const QString kProposedName = QStringLiteral("Untitled.csv");
const QString kTitle = QStringLiteral("K39");

QString describeAll(const QList<ExchangeIssue>& issues)
{
    QStringList lines;
    for (const ExchangeIssue& issue : issues)
        lines << describeIssueByLine(issue);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

CsvCommands::CsvCommands(MainWindow& window, FileCommands& files)
    : QObject(&window), window_(window), files_(files)
{
    import_ = new QAction(&window_);
    import_->setObjectName(QStringLiteral("importCsvAction"));
    export_ = new QAction(&window_);
    export_->setObjectName(QStringLiteral("exportCsvAction"));
    connect(import_, &QAction::triggered, this, [this] {
        window_.transferFocus();
        importList();
    });
    connect(export_, &QAction::triggered, this, [this] {
        window_.transferFocus();
        exportList();
    });
    placeActions();
    refreshCaptions();
}

void CsvCommands::placeActions()
{
    // After Save, between separators, before Exit.
    auto* file = window_.findChild<QMenu*>(QStringLiteral("fileMenu"));
    auto* save = window_.findChild<QAction*>(QStringLiteral("saveAction"));
    if (!file || !save)
        return;
    const QList<QAction*> entries = file->actions();
    const int after = int(entries.indexOf(save)) + 1;
    QAction* before = entries.value(after);
    file->insertSeparator(before);
    file->insertActions(before, {import_, export_});
}

void CsvCommands::refreshCaptions()
{
    import_->setText(tr("Import CSV(&I)…"));
    export_->setText(tr("Export CSV(&E)…"));
}

void CsvCommands::importList()
{
    if (!files_.offerToSave())
        return;
    const QString path = window_.dialogs().openFileName(
        &window_, QString(), tr("CSV Files (*.csv);;All Files (*)"));
    if (!path.isEmpty())
        importFile(path);
}

void CsvCommands::importFile(const QString& path)
{
    UserDialogs& dialogs = window_.dialogs();
    QByteArray bytes;
    try {
        bytes = readRegularFile(path, kMaxListSize + 1);
    } catch (const DataFileError& e) {
        dialogs.tell(&window_, QMessageBox::Warning, e.title(), e.message());
        return;
    }
    const QString name = QDir::toNativeSeparators(path);
    if (bytes.size() > kMaxListSize) {
        dialogs.tell(&window_, QMessageBox::Warning, kTitle,
                     tr("%1 is too large for a channel list; nothing was imported.").arg(name));
        return;
    }
    const QString text = csv::decode(bytes);
    AppState& state = window_.state();
    const ChannelCsvImport list = readChannelCsv(text, state.bandLimits, importPlacement(text));
    if (!list.report.ok()) {
        dialogs.tell(&window_, QMessageBox::Warning, kTitle,
                     tr("%1 was not imported; the channels are as they were.").arg(name) +
                         QStringLiteral("\n\n") + describeAll(list.report.errors));
        return;
    }
    // Like a file that is opened, the list reaches the image at once, so that the
    // question about unsaved changes sees it.
    const ChannelTable before = state.channels;
    replaceChannelList(state.channels, list.channels);
    commitChangedRows(before, state.channels, state.image);
    window_.recordChange([] { return tr("Import"); }); // one undo step
    window_.channelGrid()->refreshChannels();
    if (!list.report.notes.isEmpty())
        dialogs.tell(&window_, QMessageBox::Information, kTitle,
                     tr("%1 was imported with these changes:").arg(name) +
                         QStringLiteral("\n\n") + describeAll(list.report.notes));
}

void CsvCommands::exportList()
{
    UserDialogs& dialogs = window_.dialogs();
    const QString path =
        dialogs.saveFileName(&window_, QString(), kProposedName, tr("CSV Files (*.csv)"));
    if (path.isEmpty())
        return;
    try {
        writeRegularFile(path, channelCsv(window_.state().channels).toUtf8());
    } catch (const DataFileError& e) {
        dialogs.tell(&window_, QMessageBox::Warning, e.title(), e.message());
    }
}

} // namespace k39
