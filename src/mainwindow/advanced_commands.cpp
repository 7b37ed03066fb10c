#include "advanced_commands.h"

#include "main_window.h"
#include "settings_page.h"

#include "dialogs/message_dialog.h"
#include "dialogs/tuning_dialog.h"
#include "model/messages.h"
#include "model/words.h"
#include "locale/code_page.h"

#include <QCoreApplication>

namespace k39 {

void showTuningWindow(MainWindow& window)
{
    TuningDialog dialog(window.document(), window.dialogs(), &window);
    dialog.exec();
    window.recordChange([] { return QCoreApplication::translate("k39::TuningDialog", "Tune"); });
}

void showMessageWindow(MainWindow& window)
{
    AppState& state = window.state();
    const CodePage codePage = CodePage::radio();
    window.storeEdits(); // the window shows the custom information typed so far

    MessageDialog dialog(state.document, &window, codePage);
    dialog.exec();

    window.settingsPage()->refreshSettings(); // the custom information as the window left it
    window.recordChange([] { return words::resource(words::ResourceId::EmbeddedMessage); });
}

} // namespace k39
