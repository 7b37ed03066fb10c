#pragma once

#include "app/app_state.h"
#include "command_host.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QSessionManager;
class QTabWidget;
class QToolBar;

namespace k39 {

class ChannelGridView;
class EditCommands;
class FileCommands;
class EditHistory;
class LanguageSwitch;
class MainMenus;
class NamedFiles;
class PreferenceStore;
class RecentFiles;
class WindowStatusBar;
class SettingsPage;
class UserDialogs;

// When the settings page makes its controls: at once (a window driven by a program, which
// may look for them before anything is shown), or when the page is first shown, as the
// program itself starts (see SettingsPage).
enum class SettingsPageControls : quint8 { AtOnce, WhenFirstShown };

// The program's only top-level window: a thin view over AppState. The start-up work and
// every rule of the radio live in the core; the pages, the menus and the commands are
// their own classes, and meet here, the commands through the host interface.
class MainWindow : public QMainWindow, public CommandHost
{
    Q_OBJECT

public:
    MainWindow(AppState& state, PreferenceStore& preferences, LanguageSwitch& language,
               UserDialogs& dialogs, QString programDir,
               SettingsPageControls settingsControls = SettingsPageControls::AtOnce,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() { return state_; }
    Document& document() override { return state_.document; }
    ShownChannels& shownChannels() override;
    UserDialogs& dialogs() override { return dialogs_; }
    QWidget* dialogParent() override { return this; }
    PreferenceStore& preferences() { return preferences_; }
    ChannelGridView* channelGrid() const { return channelGrid_; }
    SettingsPage* settingsPage() const { return settingsPage_; }
    QToolBar* toolbar() const { return toolbar_; }
    EditHistory* editHistory() const { return history_; }

    // Every command runs this first: an open grid editor is committed into its cell and
    // the grid gets the focus back.
    void commitEditorAndFocusGrid() override;
    // An open grid editor and the custom information typed so far into the image (the
    // custom information becoming an undo step); the snapshot stays. Runs before every
    // comparison with the snapshot and before the image leaves the program.
    void storeEdits() override;
    // storeEdits, then the snapshot.
    void commitEdits();
    // After storeEdits: whether the image holds edits that were not saved (see
    // Document::hasUnsavedEdits).
    bool unsavedEdits() override;
    // The question of Open and Exit about unsaved edits; Yes saves first. False when the
    // command must stop: Cancel, or a save that was cancelled or failed.
    bool offerToSave();
    // Records what changed since the last undo step as a step named `name`.
    void recordChange(const std::function<QString()>& name) override;
    // After a whole image arrived (a file, the radio): adopt its band, then show the
    // grid and the panel from it. `beforeRefresh` runs once the band is known.
    void showLoadedImage(const std::function<void()>& beforeRefresh) override;
    // After a read from the radio: shown as a loaded image, but as one undo step, so that
    // unsaved edits the read replaced can be had back. The status bar says where the
    // read's backup went (`backupPath`, empty when none was kept).
    void showReadImage(const QString& backupPath = QString());
    void noteDataFile(const QString& path, FileUse use) override;
    void noteUnreadableFile(const QString& path) override;
    void reportResult(const QString& text) override;
    // The file's name, the unsaved mark and the product title.
    void refreshTitle();
    WindowStatusBar* windowStatusBar() const { return statusBar_; }
    RecentFiles* recentFiles() const { return recentFiles_; }
    // Index of the page showing (0: the channels).
    int currentPage() const;
    // The grid's channels decoded from the image again, and redrawn.
    void refreshChannels();
    void showChannels() override;
    // The settings panel from the image.
    void refreshSettings();
    // Commits an open editor in the old language's words, then switches every text.
    void switchLanguage(UiLanguage language);
    // Captions in the current language, then the title.
    void refreshAll();
    // A file named on the command line: a data file is opened, a channel list (".csv")
    // imported, without the question about unsaved changes.
    void openAtStartUp(const QString& path);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A data file or a channel list dropped on the window is opened or imported.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void load(SettingsPageControls settingsControls);
    void buildChrome();
    void buildPages(SettingsPageControls settingsControls);
    void buildEditHistory();
    void buildFileAdditions();
    void buildPageKeys();
    void refreshCaptions();
    // The window's faces for the current language (see look::windowFont).
    void showLanguageFonts();
    // Whether the pages hold edits the last load or save does not, without storing them.
    bool showsUnsavedEdits() const;
    // Tells the user once that the Chinese texts are missing.
    void reportMissingTexts();
    // At log-out the desktop asks whether k39 may end: the question about unsaved edits.
    void commitSessionData(QSessionManager& manager);

    AppState& state_;
    PreferenceStore& preferences_;
    LanguageSwitch& language_;
    UserDialogs& dialogs_;
    QString programDir_;

    QToolBar* toolbar_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLabel* brandLabel_ = nullptr;
    ChannelGridView* channelGrid_ = nullptr;
    SettingsPage* settingsPage_ = nullptr;
    MainMenus* menus_ = nullptr;
    EditHistory* history_ = nullptr;
    EditCommands* editCommands_ = nullptr;
    WindowStatusBar* statusBar_ = nullptr;
    RecentFiles* recentFiles_ = nullptr;
    std::unique_ptr<NamedFiles> namedFiles_;
    bool missingTextsReported_ = false;
    bool exitAnswered_ = false; // at log-out the question came before the close
};

} // namespace k39
