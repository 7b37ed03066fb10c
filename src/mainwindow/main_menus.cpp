/*
 * Creates the actions behind the menu bar and the toolbar, and links each command to the object
 * that carries it out: files, lists, prints, the radio functions or the window. Menus and toolbar
 * share the same QAction objects, so the menus are built first and the toolbar only dresses
 * existing actions with an icon, a short caption and a tip. Captions are kept as untranslated keys
 * in lists; refreshCaptions turns them into text and has to run after construction and again after
 * a change of language.
 */
#include "main_menus.h"

#include "about_box.h"
#include "advanced_commands.h"
#include "licence_region_menu.h"
#include "main_window.h"
#include "status_bar.h"
#include "set_commands.h"
#include "widgets/png_pair_icon.h"
#include "widgets/window_look.h"

#include "dialogs/radio_commands.h"
#include "app/app_state.h"
#include "model/words.h"

#include <QActionGroup>
#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>

namespace k39 {

namespace {

constexpr QSize kToolbarIconSize{24, 24};

} // namespace

MainMenus::MainMenus(MainWindow& window, QToolBar& toolbar)
    : QObject(&window), window_(window), toolbar_(toolbar), files_(window), lists_(window, files_),
      prints_(window)
{
    // The toolbar takes over actions that buildMenus creates, so this order is fixed.
    buildMenus();
    buildToolbar();
}

// The action has no text yet; its key goes into captions_ for refreshCaptions to translate.
// `caption` is kept as a pointer, so it must be a string that lasts, such as a literal.
QAction* MainMenus::newAction(const char* objectName, const char* caption)
{
    auto* action = new QAction(&window_);
    action->setObjectName(QLatin1String(objectName));
    captions_.push_back({action, caption});
    return action;
}

QMenu* MainMenus::newMenu(const char* objectName, const char* caption)
{
    QMenu* menu = window_.menuBar()->addMenu(QString());
    menu->setObjectName(QLatin1String(objectName));
    look::paintMenu(menu);
    // The text of a menu's own action is the menu's title, so menus and commands can share one
    // list of captions.
    captions_.push_back({menu->menuAction(), caption});
    return menu;
}

void MainMenus::connectCommand(QAction* action, std::function<void()> command)
{
    // The qualification is needed: inside the class the plain name finds this method, which hides
    // the free function.
    k39::connectCommand(action, window_, this, std::move(command));
}

void MainMenus::buildMenus()
{
    buildFileMenu();
    buildProgrammingMenu();
    buildOtherMenus();
    // Last, because the connections need the actions made by all three builders.
    connectCommands();
}

void MainMenus::buildFileMenu()
{
    // QT_TR_NOOP only marks the literal for the translation tools and returns it unchanged; tr
    // looks it up later in refreshCaptions.
    QMenu* file = newMenu("fileMenu", QT_TR_NOOP("File(&F)"));
    newAction_ = newAction("newAction", QT_TR_NOOP("New(&N)"));
    openAction_ = newAction("openAction", QT_TR_NOOP("Open(&O)"));
    saveAction_ = newAction("saveAction", QT_TR_NOOP("Save(&S)"));
    exitAction_ = newAction("exitAction", QT_TR_NOOP("Exit(&Q)"));
    // Captioned with the list commands' own texts (refreshCaptions).
    importCsvAction_ = new QAction(&window_);
    importCsvAction_->setObjectName(QStringLiteral("importCsvAction"));
    exportCsvAction_ = new QAction(&window_);
    exportCsvAction_->setObjectName(QStringLiteral("exportCsvAction"));
    // Captioned with the sheet commands' own texts (refreshCaptions).
    printAction_ = new QAction(&window_);
    printAction_->setObjectName(QStringLiteral("printAction"));
    printAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    printAction_->setShortcutContext(Qt::WindowShortcut);
    exportPdfAction_ = new QAction(&window_);
    exportPdfAction_->setObjectName(QStringLiteral("exportPdfAction"));
    // The desktop's usual keys, reaching the window from any of its widgets.
    newAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    openAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    saveAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    for (QAction* action : {newAction_, openAction_, saveAction_})
        action->setShortcutContext(Qt::WindowShortcut);
    // Created before the menu is filled, as its submenu takes the place between New and Open.
    sets_ = new SetCommands(window_, files_, window_, window_.state().appDir);
    file->addAction(newAction_);
    file->addMenu(sets_->menu());
    file->addActions({openAction_, saveAction_});
    file->addSeparator();
    file->addActions({importCsvAction_, exportCsvAction_});
    file->addSeparator();
    file->addActions({printAction_, exportPdfAction_});
    file->addSeparator();
    file->addAction(exitAction_);
}

void MainMenus::buildProgrammingMenu()
{
    QMenu* programming = newMenu("programmingMenu", QT_TR_NOOP("Programming(&P)"));
    readAction_ = newAction("readAction", QT_TR_NOOP("Read From Radio(&R)"));
    writeAction_ = newAction("writeAction", QT_TR_NOOP("Write To Radio(&W)"));
    advancedAction_ = newAction("advancedAction", QT_TR_NOOP("Advanded"));
    // The shortcuts reach the window from any of its widgets, grid editors included.
    readAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    writeAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    readAction_->setShortcutContext(Qt::WindowShortcut);
    writeAction_->setShortcutContext(Qt::WindowShortcut);
    manyRadiosAction_ = newAction("manyRadiosAction", QT_TR_NOOP("Program Many Radios…"));
    programming->addActions({readAction_, writeAction_, manyRadiosAction_});
    programming->addSeparator();
    programming->addAction(advancedAction_);

    // The port choice is a command of the menu bar itself, without a menu.
    portAction_ = newAction("portAction", QT_TR_NOOP("Communication Port(&V)"));
    // Menus appear in the order they are added, so the port command stands between Programming and
    // Languages.
    window_.menuBar()->addAction(portAction_);
}

void MainMenus::buildOtherMenus()
{
    QMenu* languages = newMenu("languageMenu", QT_TR_NOOP("Languages(&L)"));
    chineseAction_ = newAction("chineseAction", QT_TR_NOOP("Chinese"));
    englishAction_ = newAction("englishAction", QT_TR_NOOP("English)"));
    // An action group is exclusive by default: checking one language unchecks the other.
    auto* languageGroup = new QActionGroup(this);
    for (QAction* action : {chineseAction_, englishAction_}) {
        action->setCheckable(true);
        languageGroup->addAction(action);
    }
    languages->addActions({chineseAction_, englishAction_});

    QMenu* help = newMenu("helpMenu", QT_TR_NOOP("Help(&H)"));
    aboutAction_ = newAction("aboutAction", QT_TR_NOOP("About"));
    help->addAction(aboutAction_);
    // Needs the Help menu's action as its anchor, so it comes after Help is made; View then stands
    // between Languages and Help.
    regionMenu_ = new LicenceRegionMenu(window_, help->menuAction());

    // The embedded-message window has a command of its own that is never shown.
    embeddedMessageAction_ =
        new QAction(words::resource(words::ResourceId::EmbeddedMessage), &window_);
    embeddedMessageAction_->setObjectName(QStringLiteral("embeddedMessageAction"));
    embeddedMessageAction_->setVisible(false);
    window_.addAction(embeddedMessageAction_);
}

void MainMenus::connectCommands()
{
    connectCommand(newAction_, [this] { files_.newChannels(); });
    connectCommand(openAction_, [this] { files_.open(); });
    connectCommand(saveAction_, [this] { files_.save(); });
    connectCommand(importCsvAction_, [this] { lists_.importList(); });
    connectCommand(exportCsvAction_, [this] { lists_.exportList(); });
    connectCommand(printAction_, [this] { prints_.print(); });
    connectCommand(exportPdfAction_, [this] { prints_.exportPdf(); });
    connectCommand(exitAction_, [this] { exit(); });
    connectCommand(aboutAction_, [this] { showAbout(); });
    connectCommand(readAction_, [this] {
        readFromRadio(&window_, window_.state(), window_.dialogs(), [this](const QString& backup) {
            window_.showReadImage(backup);
            // Told to the print commands only in the callback of a read, after the window has been
            // given the image; opening a file does not come through here.
            prints_.noteReadFromRadio();
        });
    });
    // The image leaves with what is still being typed; it still counts as unsaved, as only
    // a written file is saved.
    connectCommand(writeAction_, [this] {
        window_.storeEdits();
        writeToRadio(&window_, window_.state(), window_.dialogs());
        window_.windowStatusBar()->refreshPlace(); // the port that answered
    });
    // Every radio gets the image as it is when the run starts.
    connectCommand(manyRadiosAction_, [this] {
        window_.storeEdits();
        programManyRadios(&window_, window_.state(), window_.dialogs());
    });
    connectCommand(advancedAction_, [this] {
        // Stored first, so that what is still being typed is in the document when the tuning
        // window opens.
        window_.storeEdits();
        showTuningWindow(window_);
    });
    connectCommand(portAction_, [this] {
        chooseSerialPort(&window_, window_.state(), window_.dialogs());
        window_.windowStatusBar()->refreshPlace(); // the chosen port
    });
    // Unlike the advanced command, this one opens its window without storing the edits first.
    connectCommand(embeddedMessageAction_, [this] { showMessageWindow(window_); });
    // The language switch commits an open grid editor itself.
    connect(chineseAction_, &QAction::triggered, this,
            [this] { window_.switchLanguage(kChinese); });
    connect(englishAction_, &QAction::triggered, this,
            [this] { window_.switchLanguage(kEnglish); });
}

bool MainMenus::eventFilter(QObject* watched, QEvent* event)
{
    // The toolbar is one flat colour, without the style's gradient.
    if (watched == &toolbar_ && event->type() == QEvent::Paint) {
        QPainter painter(&toolbar_);
        painter.fillRect(toolbar_.rect(), look::kMenuAndToolbar);
        // True ends the handling of this paint event, so the style draws nothing over the fill.
        // The buttons are widgets with paint events of their own and are not affected.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void MainMenus::buildToolbar()
{
    toolbar_.setIconSize(kToolbarIconSize);
    // Without the filter the toolbar's events never reach eventFilter above.
    toolbar_.installEventFilter(this);
    // Ten positions: 1, 5 and 9 are gaps; 8 is keyed "Tunning" and has no command, so it
    // is not shown.
    toolbar_.addSeparator();
    addToolbarButton(newAction_, "newButton", QT_TR_NOOP("New"), QStringLiteral(":/icons/new"),
                     QT_TR_NOOP("Empty all 16 channels"));
    addToolbarButton(openAction_, "openButton", QT_TR_NOOP("Open"), QStringLiteral(":/icons/open"),
                     QT_TR_NOOP("Open a data file"));
    addToolbarButton(saveAction_, "saveButton", QT_TR_NOOP("Save"), QStringLiteral(":/icons/save"),
                     QT_TR_NOOP("Save to a data file"));
    toolbar_.addSeparator();
    addToolbarButton(readAction_, "readButton", QT_TR_NOOP("Read"), QStringLiteral(":/icons/read"),
                     QT_TR_NOOP("Read the channels and settings from the radio"));
    addToolbarButton(writeAction_, "writeButton", QT_TR_NOOP("Write"),
                     QStringLiteral(":/icons/write"),
                     QT_TR_NOOP("Write the channels and settings to the radio"));
    auto* tunning = new QAction(&toolbar_);
    tunning->setObjectName(QStringLiteral("tunningButton"));
    tunning->setVisible(false);
    toolbar_.addAction(tunning);
    toolbar_.addSeparator();
    addToolbarButton(aboutAction_, "aboutButton", QT_TR_NOOP("About"),
                     QStringLiteral(":/icons/about"), QT_TR_NOOP("The program's name and version"));
}

void MainMenus::addToolbarButton(QAction* command, const char* buttonName, const char* caption,
                                 const QString& icon, const char* toolTip)
{
    // Kept as a key like the captions, because the finished tip also depends on the language and
    // on the shortcut.
    toolTips_.push_back({command, toolTip});
    command->setIcon(pngPairIcon(icon));
    command->setIconVisibleInMenu(false); // the menus stay without icons
    // Goes into a list of its own, because one action carries two captions: the menu shows its
    // text, such as "Open(&O)", the button its icon text, "Open".
    toolbarCaptions_.push_back({command, caption});
    toolbar_.addAction(command);
    // The toolbar makes the button while adding the action; before that widgetForAction would
    // return null.
    toolbar_.widgetForAction(command)->setObjectName(QLatin1String(buttonName));
}

// Can be called any number of times: it sets texts and check marks and creates nothing. Qt derives
// the icon text and the tip from an action's text unless they are set, so the toolbar's actions
// get all three explicitly.
void MainMenus::refreshCaptions()
{
    for (const Caption& caption : captions_)
        caption.action->setText(tr(caption.text));
    for (const Caption& caption : toolbarCaptions_)
        caption.action->setIconText(tr(caption.text));
    for (const Caption& tip : toolTips_)
        tip.action->setToolTip(toolTipText(*tip.action, tip.text));
    // Translations are looked up by class, so these two texts are fetched through CsvCommands
    // rather than with this class's own tr.
    importCsvAction_->setText(CsvCommands::tr("Import CSV(&I)…"));
    exportCsvAction_->setText(CsvCommands::tr("Export CSV(&E)…"));
    sets_->refreshCaptions();
    printAction_->setText(PrintCommands::printCaption());
    exportPdfAction_->setText(PrintCommands::exportPdfCaption());
    const bool chinese = window_.state().language == kChinese;
    // setChecked does not emit triggered, so marking the current language does not switch it
    // again. Any language other than kChinese shows as English.
    chineseAction_->setChecked(chinese);
    englishAction_->setChecked(!chinese);
    regionMenu_->refreshCaptions();
}

QString MainMenus::toolTipText(const QAction& command, const char* toolTip)
{
    const QKeySequence key = command.shortcut();
    if (key.isEmpty())
        return tr(toolTip);
    // Open gives "Open a data file (Ctrl+O)" where the native key text is Ctrl+O; About has no
    // shortcut and keeps the bare tip. Both arguments go in with one arg call, so a percent sign
    // in the first is not taken for a place marker.
    return tr("%1 (%2)").arg(tr(toolTip), key.toString(QKeySequence::NativeText));
}

// close only sends the window a close event, which can be refused, so the program may still be
// running when this returns.
void MainMenus::exit()
{
    // Closing asks about unsaved edits, then stores the preferences.
    window_.close();
}

void MainMenus::showAbout()
{
    AboutBox box(window_.state(), &window_);
    // exec blocks until the box is closed, so the box can live on the stack.
    box.exec();
}

} // namespace k39
