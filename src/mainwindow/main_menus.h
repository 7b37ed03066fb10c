#pragma once

#include "csv_commands.h"
#include "file_commands.h"
#include "print_commands.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QToolBar;

namespace k39 {

class LicenceRegionMenu;
class MainWindow;
class SetCommands;

// The menu bar and the toolbar of the main window, and the commands behind them. Each
// action is connected here, once, to one handler: the commit of an open grid editor
// (CommandHost::commitEditorAndFocusGrid, see connectCommand), for Write and Advanced what is
// still being typed into the image (MainWindow::storeEdits), then the command's own function. The
// toolbar buttons follow their menu actions. The Edit menu is EditCommands' own.
class MainMenus : public QObject
{
    Q_OBJECT

public:
    MainMenus(MainWindow& window, QToolBar& toolbar);

    // Captions and the language check marks in the current language.
    void refreshCaptions();

    FileCommands& files() { return files_; }
    CsvCommands& lists() { return lists_; }
    PrintCommands& prints() { return prints_; }
    SetCommands& sets() { return *sets_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Caption {
        QAction* action;
        const char* text;
    };

    QAction* newAction(const char* objectName, const char* caption);
    QMenu* newMenu(const char* objectName, const char* caption);
    void buildMenus();
    void buildToolbar();
    // Puts a menu command on the toolbar as it is, with an icon and a short caption of its
    // own; `buttonName` names the button, `icon` the pixmaps without ".png" and "@2x.png".
    void addToolbarButton(QAction* command, const char* buttonName, const char* caption,
                          const QString& icon, const char* toolTip);
    // The button's tip: what it does, and its key.
    static QString toolTipText(const QAction& command, const char* toolTip);
    void buildFileMenu();
    void buildProgrammingMenu();
    void buildOtherMenus();
    void connectCommands();
    void connectCommand(QAction* action, std::function<void()> command);
    void exit();
    void showAbout();

    MainWindow& window_;
    QToolBar& toolbar_;
    FileCommands files_;
    CsvCommands lists_;
    PrintCommands prints_;
    SetCommands* sets_ = nullptr;
    std::vector<Caption> captions_;
    std::vector<Caption> toolbarCaptions_;
    std::vector<Caption> toolTips_;

    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* importCsvAction_ = nullptr;
    QAction* exportCsvAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* exportPdfAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* readAction_ = nullptr;
    QAction* writeAction_ = nullptr;
    QAction* manyRadiosAction_ = nullptr;
    QAction* advancedAction_ = nullptr;
    QAction* portAction_ = nullptr;
    QAction* chineseAction_ = nullptr;
    QAction* englishAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* embeddedMessageAction_ = nullptr;
    LicenceRegionMenu* regionMenu_ = nullptr;
};

} // namespace k39
