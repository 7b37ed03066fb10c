/*
 * Makes a triggered action commit the open grid editor before its command runs, so the command
 * sees finished cells, and reports results in a dialog by default.
 */
#include "command_host.h"

#include "widgets/user_dialogs.h"

#include <QAction>

namespace k39 {

void CommandHost::reportResult(const QString& text)
{
    dialogs().tell(dialogParent(), QMessageBox::Information, QStringLiteral("K39"), text);
}

void connectCommand(QAction* action, CommandHost& host, QObject* context,
                    std::function<void()> command)
{
    QObject::connect(action, &QAction::triggered, context, [&host, command = std::move(command)] {
        host.commitEditorAndFocusGrid();
        command();
    });
}

} // namespace k39
