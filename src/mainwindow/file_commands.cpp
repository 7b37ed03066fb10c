/*
 * Runs New, Open and Save on the document of a host, which also supplies the dialogs and the views
 * to refresh. Open passes through offerToSave to openFile, which reads and decodes into locals and
 * touches the document only once both have succeeded. Save stores pending edits, completes the
 * typed name and writes; the path and the saved mark follow only after the write. The boolean
 * results chain, so a save that fails or is cancelled also stops the Open that asked for it.
 */
#include "file_commands.h"

#include "command_host.h"
#include "widgets/user_dialogs.h"

#include "datafiles/data_file.h"
#include "model/document.h"
#include "model/shown_channels.h"
#include "model/words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace k39 {

namespace {

const QString kFilter = QStringLiteral("tw Files (*.tw)");
const QString kProposedName = QStringLiteral("Untitled.tw");
const QString kSuffix = QStringLiteral("tw");

} // namespace

FileCommands::FileCommands(CommandHost& host) : host_(host) {}

QString FileCommands::openFilter()
{
    return kFilter + QStringLiteral(";;") +
           QCoreApplication::translate("k39::FileCommands", "All files (*)");
}

QString FileCommands::saveFilter()
{
    return kFilter;
}

// "radio" becomes "radio.tw", while "radio.v2" already has a suffix and stays. The empty path of a
// cancelled dialog comes back empty, which save relies on to stop.
QString FileCommands::withDataFileSuffix(const QString& path)
{
    // What exists under the typed name (a file the dialog asked to replace, a folder) is
    // meant as it is.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty() || QFileInfo::exists(path))
        return path;
    return path + QLatin1Char('.') + kSuffix;
}

void FileCommands::newChannels()
{
    const auto answer = host_.dialogs().ask(
        host_.dialogParent(), QMessageBox::Warning, words::resource(words::ResourceId::Alert),
        words::resource(words::ResourceId::AllDataCleared), QMessageBox::Ok | QMessageBox::Cancel,
        QMessageBox::Cancel);
    // Cancel is the default button; the records are cleared on an explicit OK and on no other
    // answer.
    if (answer != QMessageBox::Ok)
        return;
    Document& document = host_.document();
    clearChannelRecords(document.image);
    host_.shownChannels().refresh();
    host_.recordChange([] { return QCoreApplication::translate("k39::MainMenus", "New"); });
    host_.showChannels();
}

void FileCommands::open()
{
    if (!offerToSave())
        return;
    const QString path =
        host_.dialogs().openFileName(host_.dialogParent(), QString(), openFilter());
    if (!path.isEmpty())
        openFile(path);
}

bool FileCommands::offerToSave()
{
    // Stored before the test, so that isModified also sees what was still only in the grid or the
    // panel.
    host_.storeEdits();
    return !host_.document().isModified() || askToSave();
}

bool FileCommands::offerToSaveBeforeExit()
{
    // Nothing is stored here, the host is asked instead; if the answer is Yes, save stores the
    // edits itself.
    return !host_.unsavedEdits() || askToSave();
}

bool FileCommands::askToSave()
{
    const auto answer = host_.dialogs().ask(
        host_.dialogParent(), QMessageBox::Warning, QString(),
        words::resource(words::ResourceId::FileModified),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return save();
    // Only No lets the caller go on without saving; Cancel gives false.
    return answer == QMessageBox::No;
}

bool FileCommands::openFile(const QString& path)
{
    UserDialogs& dialogs = host_.dialogs();
    QByteArray bytes;
    try {
        bytes = readDataFile(path);
    } catch (const DataFileError& e) {
        dialogs.tell(host_.dialogParent(), QMessageBox::Warning, e.title(), e.message());
        // Only a file that cannot be read is noted with the host; one that reads but does not
        // decode is just reported.
        host_.noteUnreadableFile(path);
        return false;
    }
    RadioImage image;
    try {
        image = decodeDataFile(bytes);
    } catch (const DataFileError& e) {
        // The refusal's own sentence says nothing of which file it was.
        dialogs.tell(host_.dialogParent(), QMessageBox::Critical, e.title(),
                     e.message() + QLatin1Char('\n') + QDir::toNativeSeparators(path));
        return false;
    }
    Document& document = host_.document();
    document.image = image;
    // The title names the file shown, so the path follows the open as well as the save.
    document.filePath = path;
    // The snapshot holds the file as it is; the band's limits are written after it.
    host_.showLoadedImage([&document] { document.markSaved(); });
    host_.noteDataFile(path, CommandHost::FileUse::Opened);
    return true;
}

bool FileCommands::save()
{
    host_.storeEdits();
    Document& document = host_.document();
    const QString typed =
        host_.dialogs().saveFileName(host_.dialogParent(), QString(), kProposedName, kFilter);
    const QString path = withDataFileSuffix(typed);
    // The paths differ only when the suffix was added: for "radio" the dialog never asked about
    // "radio.tw", so mayReplace does.
    if (path.isEmpty() || (path != typed && !mayReplace(path)))
        return false;
    try {
        writeDataFile(document, path);
    } catch (const DataFileError& e) {
        host_.dialogs().tell(host_.dialogParent(), QMessageBox::Warning, e.title(), e.message());
        return false;
    }
    // Reached only after a complete write; a failed one leaves the former path and the modified
    // state as they were.
    document.filePath = path;
    document.markSaved();
    host_.noteDataFile(path, CommandHost::FileUse::Saved);
    return true;
}

bool FileCommands::mayReplace(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    const auto answer = host_.dialogs().ask(
        host_.dialogParent(), QMessageBox::Warning, QStringLiteral("K39"),
        QCoreApplication::translate("k39::FileCommands", "%1 already exists. Replace it?")
            .arg(QDir::toNativeSeparators(path)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

} // namespace k39
