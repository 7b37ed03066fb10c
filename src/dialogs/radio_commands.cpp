/*
 * Opens the modal windows of the radio commands: each function builds its dialog on the stack,
 * runs it and returns once it closes. Reading and writing share one helper and one link, while the
 * many-radios window gets a function that makes a new link on each call.
 */
#include "radio_commands.h"

#include "clone_dialog.h"
#include "many_radios_dialog.h"
#include "port_dialog.h"

#include "app/app_state.h"
#include "radiolink/serial_port_link.h"

namespace k39 {

namespace {

void showCloneDialog(QWidget* parent, AppState& state, UserDialogs& dialogs,
                     clone::Direction direction,
                     const std::function<void(const QString&)>& afterRead)
{
    // Declared before the dialog, so it is destroyed after the dialog that uses it.
    SerialPortLink link;
    const CloneDialog* shown = nullptr;
    // The dialog's constructor needs this callback before the dialog exists, so it reaches the
    // dialog through `shown`, which is set before exec() runs. Without `afterRead` it stays empty.
    std::function<void()> showRead;
    if (afterRead)
        showRead = [&afterRead, &shown] { afterRead(shown->readBackupPath()); };
    CloneDialog dialog(state, dialogs, link, direction, showRead, parent);
    shown = &dialog;
    dialog.exec();
}

} // namespace

void readFromRadio(QWidget* parent, AppState& state, UserDialogs& dialogs,
                   const std::function<void(const QString& backupPath)>& showReadImage)
{
    showCloneDialog(parent, state, dialogs, clone::Direction::Read, showReadImage);
}

void writeToRadio(QWidget* parent, AppState& state, UserDialogs& dialogs)
{
    showCloneDialog(parent, state, dialogs, clone::Direction::Write, {});
}

void programManyRadios(QWidget* parent, AppState& state, UserDialogs& dialogs)
{
    ManyRadiosDialog dialog(
        state, dialogs, listSerialPorts,
        [](const QString&) { return std::make_unique<SerialPortLink>(); }, parent);
    dialog.exec();
}

void chooseSerialPort(QWidget* parent, AppState& state, UserDialogs& dialogs)
{
    PortDialog dialog(state, dialogs, parent);
    dialog.exec();
}

} // namespace k39
