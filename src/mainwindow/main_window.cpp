/*
 * Builds the K39 main window around one shared AppState and keeps its two pages, menus, undo
 * history, title and status bar in step with the document's image. The constructor makes the parts
 * in a fixed order, as later ones use earlier ones. Edits in the grid or the settings page go
 * through recordChange into the history, whose index change refreshes the title and status bar.
 * Images from a file, the radio or an undo go the other way: band, channels and settings are shown
 * from the document again. Before a comparison or a save, text still being typed must be stored
 * with storeEdits.
 */
#include "main_window.h"

#include "channel_grid_view.h"
#include "channel_table_model.h"
#include "edit_commands.h"
#include "edit_history.h"
#include "main_menus.h"
#include "named_files.h"
#include "recent_files.h"
#include "settings_page.h"
#include "status_bar.h"
#include "widgets/user_dialogs.h"
#include "widgets/window_look.h"

#include "model/bands.h"
#include "model/shown_channels.h"
#include "model/function_settings.h"
#include "app/startup.h"
#include "locale/language.h"
#include "platform/preferences.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSessionManager>
#include <QTabWidget>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace k39 {

namespace {
constexpr double kWindowPoints = 9;
constexpr double kBrandPoints = 10.5;

// The key under which the folder is kept between runs: changing it loses the remembered folder.
const QString kLastFolderPreference = QStringLiteral("LastFolder");
const QString kUntitledPath = QStringLiteral("Untitled"); // the file path before a first save

} // namespace

MainWindow::MainWindow(AppState& state, PreferenceStore& preferences, LanguageSwitch& language,
                       UserDialogs& dialogs, QString programDir,
                       SettingsPageControls settingsControls, QWidget* parent)
    : QMainWindow(parent), state_(state), preferences_(preferences), language_(language),
      dialogs_(dialogs), programDir_(std::move(programDir))
{
    setObjectName(QStringLiteral("mainWindow"));
    load(settingsControls);
}

// The stack's indexChanged handler uses the title and the status bar, so it must be cut off while
// the window's own members still exist.
MainWindow::~MainWindow()
{
    // The history's stack empties itself as it goes, after the status bar is gone.
    if (history_)
        history_->stack()->disconnect(this);
}

// The order matters: startUp fills the state the rest reads, the chrome gives buildPages the
// status bar's height and MainMenus its toolbar, and the menus must exist before refreshAll and
// buildFileAdditions use them.
void MainWindow::load(SettingsPageControls settingsControls)
{
    // The result is held back until the end, so that the message about missing texts appears over
    // a finished window.
    const bool textsLoaded = startUp(state_, preferences_, language_, programDir_);
    // The window's font before anything measures a text: the application's default font is
    // then never loaded for the window.
    showLanguageFonts();
    buildChrome();
    setWindowTitle(QString());
    buildPages(settingsControls);
    menus_ = new MainMenus(*this, *toolbar_);
    // The edit commands, the recent files and the history are still null here; refreshAll passes
    // over them.
    refreshAll();
    settingsPage_->selectCurrentBand();
    refreshChannels();
    settingsPage_->refreshSettings();
    // Made only after the pages were first filled: until history_ is set, recordChange drops its
    // calls, so the filling does not become an undo step.
    buildEditHistory();
    buildFileAdditions();
    buildPageKeys();
    refreshTitle();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &MainWindow::commitSessionData);
    channelGrid_->setFocus();
    if (!textsLoaded)
        reportMissingTexts();
}

void MainWindow::buildFileAdditions()
{
    // NamedFiles works with the menus' own file and list commands, so menus_ must already be
    // built.
    namedFiles_ = std::make_unique<NamedFiles>(menus_->files(), menus_->lists());
    setAcceptDrops(true);

    // File > Recent Files, after Save.
    auto* fileMenu = menuBar()->findChild<QMenu*>(QStringLiteral("fileMenu"));
    auto* recentMenu = new QMenu(this);
    look::paintMenu(recentMenu);
    recentFiles_ = new RecentFiles(
        preferences_, *recentMenu,
        [this](const QString& path) {
            // The open cell is committed before the question, so that a value just typed counts as
            // an unsaved edit; the file is opened only if the answer allows it.
            commitEditorAndFocusGrid();
            if (menus_->files().offerToSave())
                menus_->files().openFile(path);
        },
        this);
    // The list is inserted before the action that follows Save. With Save at index 2, afterSave is
    // 3. If Save is last, value(3) gives null and Qt appends the menu; if Save is not found, -1 +
    // 1 = 0 puts it first.
    const QList<QAction*> fileActions = fileMenu->actions();
    const int afterSave =
        fileActions.indexOf(findChild<QAction*>(QStringLiteral("saveAction"))) + 1;
    fileMenu->insertMenu(fileActions.value(afterSave), recentMenu);
    // The folder stored by noteDataFile or closeEvent in an earlier run.
    dialogs_.setStartFolder(preferences_.value(kLastFolderPreference));
}

namespace {

// The keys go on where the user can type: the page's first control that takes Tab, not the
// page itself (a page keeps the focus without doing anything with the keys).
void focusFirstControl(QWidget* page)
{
    // The focus chain is a ring through the whole window, so the walk ends when it comes back to
    // the page.
    for (QWidget* widget = page->nextInFocusChain(); widget != page;
         widget = widget->nextInFocusChain()) {
        // The ancestor test leaves out the tab bar, the toolbar and the other page. The mask tests
        // one bit: StrongFocus (11) & TabFocus (1) is 1 and passes, ClickFocus (2) & 1 is 0 and
        // does not.
        if (page->isAncestorOf(widget) && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            // The Tab reason makes the control behave as if reached by Tab; a line edit, for
            // example, selects its text.
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // Reached when no control of the page qualifies; the page then takes the focus itself.
    page->setFocus();
}

} // namespace

void MainWindow::buildPageKeys()
{
    // The keys of tabbed windows everywhere, reaching the window from any of its widgets
    // (the grid would take them as cursor moves).
    const auto addPageKey = [this](const QList<QKeySequence>& keys, int step) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, step] {
            commitEditorAndFocusGrid();
            // Adding count() keeps the left side from going negative, as % in C++ keeps the sign.
            // With two pages, back from page 0 is (0 - 1 + 2) % 2 = 1, and forward from page 1 is
            // (1 + 1 + 2) % 2 = 0.
            tabs_->setCurrentIndex((tabs_->currentIndex() + step + tabs_->count()) %
                                   tabs_->count());
            // Must follow the page change: focusFirstControl takes only visible widgets, and those
            // of a page behind another are not visible.
            focusFirstControl(tabs_->currentWidget());
        });
        // A shortcut works only once its action belongs to a widget; being the action's parent is
        // not enough.
        addAction(action);
    };
    addPageKey({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
               1);
    // Qt usually reports Shift+Tab as Backtab, so both forms are listed for the same step.
    addPageKey({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
               -1);
}

int MainWindow::currentPage() const
{
    return tabs_->currentIndex();
}

void MainWindow::buildEditHistory()
{
    // Every change of the image is a step: the grid's commits (named after their column),
    // the settings, and what the commands record under their own names before they
    // redraw the grid (New, a band change, a paste, an import, the tuning and message
    // windows).
    history_ = new EditHistory(state_.document, this);
    // The name is taken from the top left cell of the change: row 4 alone gives "Channel 5" and
    // the column's name, while a change over several rows is just "Channels". The numbers are
    // copied out, so the name function does not depend on the signal's indexes.
    connect(channelGrid_->channelModel(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                const bool oneChannel = from.row() == to.row();
                const int column = from.column();
                const int channel = from.row() + 1;
                recordChange([oneChannel, column, channel] {
                    return oneChannel ? tr("Channel %1 %2")
                                            .arg(channel)
                                            .arg(ChannelTableModel::columnName(column))
                                      : tr("Channels");
                });
            });
    // The stored value differs from the typed one, so the user is told. The three texts go into
    // one arg call: a "%1" inside the typed text is then not taken for a place to fill.
    connect(channelGrid_->channelModel(), &ChannelTableModel::frequencyClamped, this,
            [this](const QString& typed, const QString& stored) {
                statusBar_->report(
                    tr("%1 is outside %2: set to %3")
                        .arg(typed.trimmed(), WindowStatusBar::bandText(state_), stored));
            });
    connect(settingsPage_, &SettingsPage::edited, this, &MainWindow::recordChange);
    // After an undo or redo the image has changed behind the pages, so the channels are decoded
    // again, not just redrawn.
    connect(history_, &EditHistory::restored, this, [this](bool bandChanged) {
        if (bandChanged)
            settingsPage_->selectCurrentBand();
        refreshChannels();
        settingsPage_->refreshSettings();
    });
    editCommands_ = new EditCommands(*this, *history_, *channelGrid_, *menuBar());
    // The channel commands of the Edit menu act only while the channels show.
    connect(tabs_, &QTabWidget::currentChanged, editCommands_,
            [this](int page) { editCommands_->setChannelCommandsEnabled(page == 0); });
    // Recording, undo and redo all move the index, so the unsaved mark is worked out anew after
    // each of them.
    connect(history_->stack(), &QUndoStack::indexChanged, this, [this] {
        refreshTitle();
        statusBar_->refreshPlace();
    });
}

void MainWindow::recordChange(const std::function<QString()>& name)
{
    // Calls that come before buildEditHistory are dropped.
    if (history_)
        history_->recordChange(name);
}

void MainWindow::buildChrome()
{
    look::paintBackground(this, look::kWindowBackground);
    look::paintBackground(menuBar(), look::kMenuAndToolbar);

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("actionsToolbar"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    look::paintBackground(toolbar_, look::kMenuAndToolbar);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    // Must exist before buildPages, which adds its height to the window's fixed size.
    statusBar_ = new WindowStatusBar(state_, this);
    // A fixed height, added once to the window's fixed size below.
    statusBar_->setFixedHeight(statusBar_->sizeHint().height());
    setStatusBar(statusBar_);
}

void MainWindow::buildPages(SettingsPageControls settingsControls)
{
    auto* central = new QWidget(this);
    look::paintBackground(central, look::kWindowBackground);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* strip = new QFrame(central);
    // A twip is a twentieth of a point: 60 twips are 3 points, or 4 pixels at 96 dots per inch.
    strip->setFixedHeight(look::twipsToPixels(this, 60));
    look::paintBackground(strip, look::kDecorativeStrip);
    column->addWidget(strip);

    auto* frame = new QFrame(central);
    look::paintBackground(frame, look::kDecorativeStrip);
    auto* inside = new QVBoxLayout(frame);
    tabs_ = new QTabWidget(frame);
    tabs_->setObjectName(QStringLiteral("pages"));
    auto* gridPage = new QWidget(tabs_);
    look::paintBackground(gridPage, look::kPageFrame);
    auto* gridLayout = new QVBoxLayout(gridPage);
    gridLayout->setContentsMargins(0, 0, 0, 0); // the grid's 16 rows fill the page
    channelGrid_ = new ChannelGridView(state_, gridPage);
    gridLayout->addWidget(channelGrid_, 0, Qt::AlignCenter);
    // Added without a title, which refreshCaptions sets by index. The channels must stay page 0:
    // the captions and the enabling of the channel commands rely on it.
    tabs_->addTab(gridPage, QString());
    // The settings page shares the ShownChannels of the grid's model, so the grid has to be made
    // first.
    settingsPage_ = new SettingsPage(state_, shownChannels(), dialogs_, tabs_);
    if (settingsControls == SettingsPageControls::AtOnce)
        settingsPage_->buildControls();
    look::paintBackground(settingsPage_, look::kPageFrame);
    tabs_->addTab(settingsPage_, QString());
    // Both pages work on the same ShownChannels, so the grid is only redrawn here, without
    // decoding the image again.
    connect(settingsPage_, &SettingsPage::channelsCleared, this, [this] { showChannels(); });
    inside->addWidget(tabs_, 1);

    brandLabel_ = new QLabel(frame);
    brandLabel_->setObjectName(QStringLiteral("brandLabel"));
    brandLabel_->setFont(look::windowFont(kBrandPoints, state_.language));
    brandLabel_->setAlignment(Qt::AlignCenter);
    brandLabel_->setFixedWidth(look::twipsToPixels(this, look::kBrandLabelWidthTwips));
    QPalette text = brandLabel_->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    brandLabel_->setPalette(text);
    inside->addWidget(brandLabel_, 0, Qt::AlignHCenter);
    column->addWidget(frame, 1);
    setCentralWidget(central);

    // A fixed single border without maximise: the client area has the designed size.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The status bar comes below the designed client area, which keeps its size.
    const QSize client(look::twipsToPixels(this, look::kMainWidthTwips),
                       look::twipsToPixels(this, look::kMainHeightTwips) +
                           statusBar_->sizeHint().height());
    setFixedSize(client);
    // Subtracting the window's own centre turns the screen's centre into a top left corner: on a
    // free area of 1920 x 1040 at the origin, an 800 x 600 window goes to (959 - 399, 519 - 299) =
    // (560, 220).
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::commitEditorAndFocusGrid()
{
    channelGrid_->commitEditorAndFocusGrid();
}

void MainWindow::storeEdits()
{
    // The grid comes first: its commit is recorded under the cell's name through dataChanged,
    // which leaves the custom information for the step recorded below.
    channelGrid_->commitOpenEditor();
    settingsPage_->storeCustomInfo();
    recordChange(&SettingsPage::customInfoName);
}

ShownChannels& MainWindow::shownChannels()
{
    return channelGrid_->channelModel()->shownChannels();
}

void MainWindow::commitEdits()
{
    storeEdits();
    // Taken after storeEdits, so that the text just stored belongs to the saved state.
    state_.document.markSaved();
}

bool MainWindow::unsavedEdits()
{
    storeEdits();
    return state_.document.hasUnsavedEdits();
}

bool MainWindow::offerToSave()
{
    return menus_->files().offerToSaveBeforeExit();
}

void MainWindow::showLoadedImage(const std::function<void()>& beforeRefresh)
{
    // The band comes first, because the pages below are shown according to it.
    adoptImageBand(state_.document, beforeRefresh);
    settingsPage_->selectCurrentBand();
    refreshChannels();
    refreshSettings();
    history_->reset(); // no undo leads back past a whole new image
    statusBar_->refreshPlace();
    refreshTitle();
}

void MainWindow::showReadImage(const QString& backupPath)
{
    adoptImageBand(state_.document, {});
    // The pages take the read image first, so that the step holds the bytes they store;
    // then the step, before the grid's redraw could name it otherwise.
    shownChannels().refresh();
    settingsPage_->refreshSettings();
    recordChange([] { return tr("Read From Radio"); });
    settingsPage_->selectCurrentBand();
    // The channels were already decoded above, so a redraw is enough.
    showChannels();
    statusBar_->refreshPlace();
    refreshTitle();
    statusBar_->report(backupPath.isEmpty()
                           ? tr("Read from %1").arg(state_.comPort)
                           : tr("Read from %1; backup: %2")
                                 .arg(state_.comPort, QDir::toNativeSeparators(backupPath)));
}

void MainWindow::noteDataFile(const QString& path, FileUse use)
{
    recentFiles_->add(path);
    // The folder goes to the dialogs for this run and to the preferences for the next.
    // "/data/one.dat" gives the folder "/data" and the name "one.dat".
    const QString folder = QFileInfo(path).absolutePath();
    dialogs_.setStartFolder(folder);
    preferences_.setValue(kLastFolderPreference, folder);
    const QString name = QFileInfo(path).fileName();
    statusBar_->report(use == FileUse::Saved ? tr("Saved %1").arg(name)
                                             : tr("Opened %1").arg(name));
    refreshTitle();
}

void MainWindow::reportResult(const QString& text)
{
    statusBar_->report(text);
}

void MainWindow::noteUnreadableFile(const QString& path)
{
    // Only a file that is gone leaves the list; one that exists but could not be read stays, so
    // that it can be tried again.
    if (!QFileInfo::exists(path))
        recentFiles_->remove(path);
}

bool MainWindow::showsUnsavedEdits() const
{
    return state_.document.hasUnsavedEdits();
}

void MainWindow::refreshTitle()
{
    // The stored path is a fixed marker, compared as it is; only the shown word is translated.
    const QString file = state_.document.filePath == kUntitledPath
                             ? tr("Untitled")
                             : QFileInfo(state_.document.filePath).fileName();
    const QString product = appTitle(state_);
    // "[*]" is where Qt shows the unsaved mark.
    setWindowTitle(product.isEmpty() ? file + QStringLiteral("[*]")
                                     : QStringLiteral("%1[*] \u2014 %2").arg(file, product));
    // Follows the title, as Qt warns when a window is marked modified while its title has no
    // "[*]".
    setWindowModified(showsUnsavedEdits());
}

void MainWindow::refreshChannels()
{
    // Decoding comes before the redraw, or the grid would show the channels of the old image.
    shownChannels().refresh();
    channelGrid_->refreshChannels();
}

void MainWindow::showChannels()
{
    channelGrid_->refreshChannels();
}

void MainWindow::refreshSettings()
{
    settingsPage_->refreshSettings();
}

void MainWindow::switchLanguage(UiLanguage language)
{
    commitEditorAndFocusGrid();
    // Set before apply: a LanguageChange event arriving meanwhile runs refreshAll, which picks
    // texts by this value.
    state_.language = language;
    // A failure is reported but does not stop the switch: fonts and captions are still refreshed
    // for the chosen language.
    if (!language_.apply(language))
        reportMissingTexts();
    showLanguageFonts();
    refreshAll();
    showChannels();
}

void MainWindow::showLanguageFonts()
{
    setFont(look::windowFont(kWindowPoints, state_.language));
    // The label is null at the first call from load; buildPages then gives it this font itself. It
    // needs its own call because its size differs from the window's.
    if (brandLabel_)
        brandLabel_->setFont(look::windowFont(kBrandPoints, state_.language));
}

void MainWindow::refreshCaptions()
{
    brandLabel_->setText(state_.language == kChinese ? state_.softNames.brandChinese
                                                     : state_.softNames.brandEnglish);
    tabs_->setTabText(0, tr("Channel Edit"));
    tabs_->setTabText(1, tr("Optional"));
    settingsPage_->refreshCaptions();
}

void MainWindow::refreshAll()
{
    refreshCaptions();
    channelGrid_->refreshHeader();
    menus_->refreshCaptions();
    if (editCommands_)
        editCommands_->refreshCaptions();
    if (recentFiles_)
        recentFiles_->refreshCaptions();
    // The plain product title serves until the history exists; after that, refreshTitle below
    // replaces it with the file's name and mark.
    setWindowTitle(appTitle(state_));
    if (statusBar_)
        statusBar_->refreshPlace();
    if (history_)
        refreshTitle();
}

// The check for an active modal widget covers dialogs opened over dialogs: while one is still
// open, the window does not take the activation. The event goes on to QMainWindow in either case.
bool MainWindow::event(QEvent* event)
{
    // When a modal window closes, the keyboard comes back here, so that a user can go on
    // with the keys (Ctrl+R, the grid) without reaching for the mouse; the window system
    // does not always hand the focus back on its own.
    if (event->type() == QEvent::WindowUnblocked && isVisible() &&
        !QApplication::activeModalWidget())
        activateWindow();
    return QMainWindow::event(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    // A language change during load can come before the pages and menus exist, and refreshAll uses
    // them unchecked; menus_ is the last of them to be set.
    if (event->type() == QEvent::LanguageChange && menus_)
        refreshAll();
    QMainWindow::changeEvent(event);
}

void MainWindow::openAtStartUp(const QString& path)
{
    namedFiles_->openAtStartUp(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // An empty path means nothing here can be opened; the event is then left unaccepted.
    if (!NamedFiles::droppableFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    // The same test as on entering, so that the answer stays the same while the pointer moves.
    if (!NamedFiles::droppableFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = NamedFiles::droppableFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The open cell is committed first, so that its value is in the image when the dropped file is
    // handled.
    commitEditorAndFocusGrid();
    namedFiles_->openDropped(path);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Unsaved edits are not dropped without the user's word: the question of Open.
    if (!exitAnswered_ && !offerToSave()) {
        // Ignoring the event keeps the window open, and nothing is stored.
        event->ignore();
        return;
    }
    // The start folder may differ from the one noteDataFile stored; an empty one does not
    // overwrite the stored folder.
    if (!dialogs_.startFolder().isEmpty())
        preferences_.setValue(kLastFolderPreference, dialogs_.startFolder());
    // A failure here is only reported: the window closes all the same.
    if (!storePreferences(state_, preferences_)) {
        dialogs_.tell(this, QMessageBox::Warning, tr("K39"),
                      tr("The band and the language could not be stored in %1.")
                          .arg(preferences_.location()));
    }
    event->accept();
}

void MainWindow::commitSessionData(QSessionManager& manager)
{
    // When this returns true, the session manager lets the program ask the user, until release is
    // called.
    if (!manager.allowsInteraction()) {
        storeEdits(); // nothing can be asked; the window's close asks nothing more
        return;
    }
    // False means the user cancelled or the save did not succeed, and the log-out is then called
    // off.
    if (offerToSave())
        exitAnswered_ = true; // the window's close at log-out does not ask again
    else
        manager.cancel();
    // Gives the right to ask back to the session manager, whatever the answer was, so that other
    // programs can have their turn.
    manager.release();
}

void MainWindow::reportMissingTexts()
{
    if (missingTextsReported_)
        return;
    // Set before the message is shown, so that a second call arriving while it is open returns at
    // once.
    missingTextsReported_ = true;
    dialogs_.tell(
        this, QMessageBox::Warning, tr("K39"),
        tr("The Chinese texts could not be loaded; the windows show their English texts."));
}

} // namespace k39
