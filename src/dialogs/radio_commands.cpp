#include "radio_commands.h"

#include "clone_dialog.h"
#include "port_dialog.h"

#include "model/app_state.h"
#include "radiolink/serial_port_link.h"

namespace k39 {

namespace {

void showCloneDialog(QWidget* parent, AppState& state, UserDialogs& dialogs,
                     const std::function<void()>& afterRead)
{
    SerialPortLink link;
    CloneDialog dialog(state, dialogs, link, afterRead, parent);
    dialog.exec();
}

} // namespace

void readFromRadio(QWidget* parent, AppState& state, UserDialogs& dialogs,
                   const std::function<void()>& showReadImage)
{
    state.cloneDirection = 0;
    showCloneDialog(parent, state, dialogs, showReadImage);
}

void writeToRadio(QWidget* parent, AppState& state, UserDialogs& dialogs)
{
    state.cloneDirection = 1;
    showCloneDialog(parent, state, dialogs, {});
}

void chooseSerialPort(QWidget* parent, AppState& state, UserDialogs& dialogs)
{
    PortDialog dialog(state, dialogs, parent);
    dialog.exec();
}

} // namespace k39
