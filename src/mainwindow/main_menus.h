#pragma once

#include "file_commands.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QToolBar;

namespace k39 {

class MainWindow;

// The menu bar and the toolbar of the main window, and the commands behind them.
//
// Every command first commits an open grid editor
// (MainWindow::commitEditorAndFocusGrid); Write and Advanced also commit the grid and the
// panel into the image (MainWindow::commitEdits).
// Both steps are connected to the actions here, before anything else: a class that carries
// out a command connects to its action's triggered() signal (find it by object name:
// readAction, writeAction, advancedAction, portAction) and enables it. Until then the
// action stays disabled. The toolbar buttons follow their menu actions.
class MainMenus : public QObject
{
    Q_OBJECT

public:
    MainMenus(MainWindow& window, QToolBar& toolbar);

    // Captions and the language check marks in the current language.
    void refreshCaptions();

    FileCommands& files() { return files_; }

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
    void addToolbarButton(const char* objectName, const char* key, const char* caption,
                          const QString& icon, QAction* follows);
    void runToolbarKey(const QString& key);
    void connectCommand(QAction* action, std::function<void()> command);
    void exit();
    void showAbout();

    MainWindow& window_;
    QToolBar& toolbar_;
    FileCommands files_;
    std::vector<Caption> captions_;

    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* readAction_ = nullptr;
    QAction* writeAction_ = nullptr;
    QAction* advancedAction_ = nullptr;
    QAction* portAction_ = nullptr;
    QAction* chineseAction_ = nullptr;
    QAction* englishAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
};

} // namespace k39
