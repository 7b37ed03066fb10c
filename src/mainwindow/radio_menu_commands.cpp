/*
 * Binds three named actions to the radio functions, each working on the window's state and
 * dialogs; a completed read goes back to the window through a callback.
 */
#include "radio_menu_commands.h"

#include "main_window.h"

#include "dialogs/radio_commands.h"

#include <QAction>

#include <functional>

namespace k39 {

namespace {

void connectAction(MainWindow& window, const char* objectName, std::function<void()> command)
{
    auto* action = window.findChild<QAction*>(QLatin1String(objectName));
    if (!action)
        return;
    // The window is the connection's context, so the command, which refers to it, is disconnected
    // when it goes.
    QObject::connect(action, &QAction::triggered, &window, std::move(command));
    action->setEnabled(true);
}

} // namespace

void connectRadioCommands(MainWindow& window)
{
    connectAction(window, "readAction", [&window] {
        readFromRadio(&window, window.state(), window.dialogs(),
                      [&window] { window.showReadImage(); });
    });
    connectAction(window, "writeAction",
                  [&window] { writeToRadio(&window, window.state(), window.dialogs()); });
    connectAction(window, "portAction",
                  [&window] { chooseSerialPort(&window, window.state(), window.dialogs()); });
}

} // namespace k39
