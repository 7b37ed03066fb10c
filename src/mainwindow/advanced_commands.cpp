#include "advanced_commands.h"

#include "main_window.h"
#include "settings_page.h"

#include "dialogs/message_dialog.h"
#include "dialogs/tuning_dialog.h"
#include "model/messages.h"
#include "model/words.h"
#include "platform/code_page.h"

#include <QAction>
#include <QCoreApplication>

namespace k39 {

void connectAdvancedCommands(MainWindow& window)
{
    if (auto* advanced = window.findChild<QAction*>(QStringLiteral("advancedAction"))) {
        QObject::connect(advanced, &QAction::triggered, &window,
                         [&window] { showTuningWindow(window); });
        advanced->setEnabled(true);
    }

    auto* messages = new QAction(words::resource(words::ResourceId::EmbeddedMessage), &window);
    messages->setObjectName(QStringLiteral("embeddedMessageAction"));
    messages->setVisible(false);
    QObject::connect(messages, &QAction::triggered, &window, [&window] {
        window.commitEditorAndFocusGrid();
        showMessageWindow(window);
    });
    window.addAction(messages);
}

void showTuningWindow(MainWindow& window)
{
    TuningDialog dialog(window.state(), window.dialogs(), &window);
    dialog.exec();
    window.recordChange([] { return QCoreApplication::translate("k39::TuningDialog", "Tune"); });
}

void showMessageWindow(MainWindow& window)
{
    AppState& state = window.state();
    const CodePage codePage = CodePage::radio();
    window.storeEdits(); // the window shows the custom information typed so far

    MessageDialog dialog(state, &window, codePage);
    dialog.exec();

    state.settings.customInfo = decodeCustomInfo(state.image, codePage);
    window.settingsPage()->refreshSettings();
    window.recordChange([] { return words::resource(words::ResourceId::EmbeddedMessage); });
}

} // namespace k39
