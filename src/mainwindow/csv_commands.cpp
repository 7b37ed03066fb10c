/*
 * Reads a channel list from a CSV file into the shown channels, and writes the shown channels out
 * as such a list. An import reads the file, asks for a placement when locations lie outside the
 * channels, builds both possible outcomes on copies of the table and lets the user pick one in a
 * preview. The shown channels are first written after that choice, so each earlier return leaves
 * them as they were.
 */
#include "csv_commands.h"

#include "command_host.h"
#include "file_commands.h"
#include "widgets/user_dialogs.h"

#include "datafiles/data_file_error.h"
#include "datafiles/file_access.h"
#include "exchange/channel_csv.h"
#include "exchange/channel_list_merge.h"
#include "model/document.h"
#include "model/shown_channels.h"
#include "model/bands.h"
#include "model/channel_row_values.h"

#include <QDir>
#include <QFile>

namespace k39 {

namespace {

const QString kProposedName = QStringLiteral("Untitled.csv");
const QString kTitle = QStringLiteral("K39");
// Lines of findings in the message itself; the details area holds them all.
constexpr int kLinesShown = 12;

QStringList describeAll(const QList<ExchangeIssue>& issues)
{
    QStringList lines;
    for (const ExchangeIssue& issue : issues)
        lines << describeIssueByLine(issue);
    return lines;
}

QString firstLines(const QStringList& lines)
{
    // With 13 findings the message shows 12 and an ellipsis; with exactly 12 it shows them all and
    // no ellipsis.
    QStringList shown = lines.mid(0, kLinesShown);
    if (lines.size() > kLinesShown)
        shown << QStringLiteral("…");
    return shown.join(QLatin1Char('\n'));
}

} // namespace

CsvCommands::CsvCommands(CommandHost& host, FileCommands& files) : host_(host), files_(files) {}

void CsvCommands::importList()
{
    // A false answer ends the import before a file is chosen. importFile does not ask this
    // question itself, so a caller that goes there directly has to deal with unsaved edits first.
    if (!files_.offerToSave())
        return;
    const QString path = host_.dialogs().openFileName(host_.dialogParent(), QString(),
                                                      tr("CSV Files (*.csv);;All Files (*)"));
    if (!path.isEmpty())
        importFile(path);
}

std::optional<ChannelCsvImport> CsvCommands::readList(const QString& path,
                                                      const CsvImportOptions& options)
{
    QFile file;
    try {
        openRegularFile(file, path);
    } catch (const DataFileError& e) {
        host_.dialogs().tell(host_.dialogParent(), QMessageBox::Warning, e.title(), e.message());
        return std::nullopt;
    }
    ChannelCsvImport list = readChannelCsv(file, host_.document().bandLimits, options);
    // A read error in the middle of the file does not throw; it shows in the file's state after
    // parsing. Without this check a list cut short would pass for a complete one.
    if (file.error() != QFileDevice::NoError) {
        host_.dialogs().tell(
            host_.dialogParent(), QMessageBox::Warning, kTitle,
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return std::nullopt;
    }
    return list;
}

void CsvCommands::importFile(const QString& path)
{
    UserDialogs& dialogs = host_.dialogs();
    std::optional<ChannelCsvImport> list = readList(path, {});
    if (!list)
        return;
    // A list numbered otherwise than the channels: the user says which rows to take.
    if (list->outsideLocations > 0 && (list->report.ok() || list->noChannel)) {
        const std::optional<CsvImportOptions> options = dialogs.choosePlacement(
            host_.dialogParent(), list->lowestLocation, list->highestLocation);
        if (!options)
            return;
        // The first reading already serves placement by location. Another placement needs a second
        // reading with the chosen options, and as that opens the file again, it can fail even
        // though the first one succeeded.
        if (options->placement != CsvPlacement::ByLocation)
            list = readList(path, *options);
        if (!list)
            return;
    }
    const QString name = QDir::toNativeSeparators(path);
    const QStringList details = describeAll(importFindings(*list));
    ShownChannels& shown = host_.shownChannels();
    // A copy, not a reference: the summary, the merge and the preview all start from the same
    // state.
    const ChannelTable before = shown.table();
    const QStringList summary = importSummary(*list, before);
    if (!list->report.ok()) {
        // The errors, then why rows were left out (the summary without its count, and
        // without channels to empty).
        const QStringList lines = describeAll(list->report.errors) +
                                  importSummary(*list, ChannelTable()).mid(1) + details;
        dialogs.tellWithDetails(
            host_.dialogParent(), QMessageBox::Warning, kTitle,
            tr("%1 was not imported; the channels are as they were.").arg(name) +
                QStringLiteral("\n\n") + firstLines(lines),
            lines.join(QLatin1Char('\n')));
        return;
    }
    // The merge is worked out once and used for the summary, for the offer to add and for the
    // added table, so the three agree.
    const ChannelListMerge merge = addToEmptyChannels(before, list->channels);
    ImportPreview preview{name,
                          before,
                          before,
                          before,
                          summary,
                          mergeSummary(*list, merge),
                          !merge.placed.isEmpty(),
                          details.join(QLatin1Char('\n'))};
    // The preview was given three copies of the current table; here two of them become the
    // outcomes. The one the user picks is stored as it is, so what was previewed is what arrives.
    replaceChannelList(preview.replaced, list->channels);
    applyMerge(preview.added, merge);
    const std::optional<ImportChoice> choice = dialogs.previewImport(host_.dialogParent(), preview);
    if (!choice)
        return;
    const bool adding = *choice == ImportChoice::AddToEmpty;
    // The table goes in before recordChange, which records the difference from the last undo step;
    // the other way round the import would be missing from its own step.
    shown.setTable(adding ? preview.added : preview.replaced);
    host_.recordChange([] { return tr("Import"); }); // one undo step
    host_.showChannels();
    const QStringList& done = adding ? preview.addSummary : summary;
    // A summary of one line without details gets no message; the user has just seen it in the
    // preview.
    if (done.size() > 1 || !details.isEmpty())
        dialogs.tellWithDetails(host_.dialogParent(), QMessageBox::Information, kTitle,
                                tr("%1 was imported.").arg(name) + QStringLiteral("\n\n") +
                                    done.join(QLatin1Char('\n')),
                                details.join(QLatin1Char('\n')));
}

void CsvCommands::exportList()
{
    UserDialogs& dialogs = host_.dialogs();
    const QString path = dialogs.saveFileName(host_.dialogParent(), QString(), kProposedName,
                                              tr("CSV Files (*.csv)"));
    if (path.isEmpty())
        return;
    try {
        // Reads the shown channels, not the file last imported, so edits since then are part of
        // the list.
        writeRegularFile(path, channelCsv(host_.shownChannels().table()).toUtf8());
    } catch (const DataFileError& e) {
        dialogs.tell(host_.dialogParent(), QMessageBox::Warning, e.title(), e.message());
    }
}

} // namespace k39
