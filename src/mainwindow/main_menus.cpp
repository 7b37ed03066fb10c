#include "main_menus.h"

#include "main_window.h"

#include <QToolBar>

namespace k39 {

MainMenus::MainMenus(MainWindow& window, QToolBar& toolbar)
    : QObject(&window), window_(window), toolbar_(toolbar)
{
}

void MainMenus::refreshCaptions() {}

} // namespace k39
