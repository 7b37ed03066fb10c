#include "command_host.h"

#include <QAction>

namespace k39 {

void connectCommand(QAction* action, CommandHost& host, QObject* context,
                    std::function<void()> command)
{
    QObject::connect(action, &QAction::triggered, context, [&host, command = std::move(command)] {
        host.commitEditorAndFocusGrid();
        command();
    });
}

} // namespace k39
