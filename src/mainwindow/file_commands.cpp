#include "file_commands.h"

#include "main_window.h"
#include "widgets/user_dialogs.h"

#include "datafiles/data_file.h"
#include "model/app_state.h"
#include "model/words.h"

#include <QCoreApplication>

namespace k39 {

namespace {

const QString kFilter = QStringLiteral("tw Files (*.tw)");
const QString kProposedName = QStringLiteral("Untitled.tw");

} // namespace

FileCommands::FileCommands(MainWindow& window) : window_(window) {}

void FileCommands::newChannels()
{
    const auto answer = window_.dialogs().ask(
        &window_, QMessageBox::Warning, words::resource(words::ResourceId::Alert),
        words::resource(words::ResourceId::AllDataCleared), QMessageBox::Ok | QMessageBox::Cancel,
        QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    clearChannelRecords(window_.state().image);
    window_.state().channels.refreshChannels(window_.state().image);
    window_.recordChange([] { return QCoreApplication::translate("k39::MainMenus", "New"); });
    window_.refreshChannels();
}

void FileCommands::open()
{
    if (!offerToSave())
        return;
    const QString path = window_.dialogs().openFileName(&window_, QString(), kFilter);
    if (!path.isEmpty())
        openFile(path);
}

bool FileCommands::offerToSave()
{
    window_.storeEdits();
    return !imageChanged(window_.state()) || askToSave();
}

bool FileCommands::offerToSaveBeforeExit()
{
    return !window_.unsavedEdits() || askToSave();
}

bool FileCommands::askToSave()
{
    const auto answer = window_.dialogs().ask(
        &window_, QMessageBox::Warning, QString(), words::resource(words::ResourceId::FileModified),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return save();
    return answer == QMessageBox::No;
}

void FileCommands::openFile(const QString& path)
{
    UserDialogs& dialogs = window_.dialogs();
    QByteArray bytes;
    try {
        bytes = readDataFile(path);
    } catch (const DataFileError& e) {
        dialogs.tell(&window_, QMessageBox::Warning, e.title(), e.message());
        return;
    }
    RadioImage image;
    try {
        image = decodeDataFile(bytes);
    } catch (const DataFileError& e) {
        dialogs.tell(&window_, QMessageBox::Critical, e.title(), e.message());
        return;
    }
    AppState& state = window_.state();
    state.image = image;
    // The snapshot holds the file as it is; the band's limits are written after it.
    window_.showLoadedImage([&state] { takeSnapshot(state); });
}

bool FileCommands::save()
{
    window_.storeEdits();
    AppState& state = window_.state();
    const QString path =
        window_.dialogs().saveFileName(&window_, QString(), kProposedName, kFilter);
    if (path.isEmpty())
        return false;
    try {
        writeDataFile(state, path);
    } catch (const DataFileError& e) {
        window_.dialogs().tell(&window_, QMessageBox::Warning, e.title(), e.message());
        return false;
    }
    state.filePath = path;
    takeSnapshot(state);
    return true;
}

} // namespace k39
