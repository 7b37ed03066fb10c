#include "advanced_commands.h"

#include "main_window.h"
#include "settings_page.h"

#include "dialogs/message_dialog.h"
#include "dialogs/tuning_dialog.h"
#include "model/messages.h"
#include "platform/code_page.h"

namespace k39 {

void openTuningWindow(MainWindow& window)
{
    window.transferFocus();
    window.commitEdits();
    TuningDialog dialog(window.state(), window.dialogs(), &window);
    dialog.exec();
}

void openMessageWindow(MainWindow& window)
{
    window.transferFocus();
    AppState& state = window.state();
    const CodePage codePage = CodePage::ansi();
    window.settingsPage()->storeSettings();
    encodeCustomInfo(state.image, state.settings.customInfo, codePage);

    MessageDialog dialog(state, &window, codePage);
    dialog.exec();

    state.settings.customInfo = decodeCustomInfo(state.image, codePage);
    window.settingsPage()->refreshSettings();
}

} // namespace k39
