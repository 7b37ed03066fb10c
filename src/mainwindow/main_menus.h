#pragma once

#include <QObject>

class QToolBar;

namespace k39 {

class MainWindow;

// The menu bar and the toolbar of the main window, and the commands behind them.
class MainMenus : public QObject
{
    Q_OBJECT

public:
    MainMenus(MainWindow& window, QToolBar& toolbar);

    // Captions and the language check marks in the current language.
    void refreshCaptions();

private:
    MainWindow& window_;
    QToolBar& toolbar_;
};

} // namespace k39
